// Prints the first icon group of a Windows program as the system reads it: the group's name, then
// one line for each image, "icon WIDTHxHEIGHT bits=N bytes=HEX" with the image's data as it is
// stored (a bitmap with its mask, or a PNG). The Windows program test checks tolvaro.exe with it.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "utf8_text.h"

#include <cstdio>
#include <string>

namespace {

// The layout of an RT_GROUP_ICON resource: a directory of the images, each naming its RT_ICON.
#pragma pack(push, 2)
struct GroupEntry {
  BYTE width;  // 0 stands for 256
  BYTE height;
  BYTE colours;
  BYTE reserved;
  WORD planes;
  WORD bitsPerPixel;
  DWORD bytes;
  WORD id;
};
struct GroupDirectory {
  WORD reserved;
  WORD type;
  WORD count;
  GroupEntry entries[1];
};
#pragma pack(pop)

BOOL CALLBACK TakeFirst(HMODULE /*module*/, LPCWSTR /*type*/, LPWSTR name, LONG_PTR found) {
  auto* first = reinterpret_cast<std::wstring*>(found);
  *first = IS_INTRESOURCE(name) ? L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name))
                                : std::wstring(name);
  return FALSE;
}

// The resource's bytes, or an empty view when it is missing.
std::string Bytes(HMODULE module, LPCWSTR name, LPCWSTR type) {
  HRSRC resource = FindResourceW(module, name, type);
  HGLOBAL loaded = resource != nullptr ? LoadResource(module, resource) : nullptr;
  const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
  return data != nullptr
             ? std::string(static_cast<const char*>(data), SizeofResource(module, resource))
             : std::string();
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
  if (argc != 2) {
    std::fputs("usage: icon_info PROGRAM\n", stderr);
    return 2;
  }
  HMODULE module =
      LoadLibraryExW(argv[1], nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (module == nullptr) {
    std::fputs("the program cannot be read\n", stderr);
    return 1;
  }
  std::wstring group;
  EnumResourceNamesW(module, MAKEINTRESOURCEW(14) /* RT_GROUP_ICON */, TakeFirst,
                     reinterpret_cast<LONG_PTR>(&group));
  if (group.empty()) {
    std::fputs("no icon group\n", stderr);
    return 1;
  }
  std::printf("group=%s\n", Utf8(group.c_str()).c_str());
  const LPCWSTR groupName =
      group[0] == L'#' ? MAKEINTRESOURCEW(std::stoi(group.substr(1))) : group.c_str();
  const std::string directory = Bytes(module, groupName, MAKEINTRESOURCEW(14));
  const auto* icons = reinterpret_cast<const GroupDirectory*>(directory.data());
  if (directory.size() < 6 || directory.size() < 6 + sizeof(GroupEntry) * icons->count) {
    std::fputs("the icon group is cut short\n", stderr);
    return 1;
  }
  for (WORD index = 0; index < icons->count; ++index) {
    const GroupEntry& entry = icons->entries[index];
    const std::string image = Bytes(module, MAKEINTRESOURCEW(entry.id), MAKEINTRESOURCEW(3));
    std::printf("icon %dx%d bits=%d bytes=", entry.width == 0 ? 256 : entry.width,
                entry.height == 0 ? 256 : entry.height, entry.bitsPerPixel);
    for (const char byte : image) {
      std::printf("%02x", static_cast<unsigned char>(byte));
    }
    std::printf("\n");
  }
  FreeLibrary(module);
  return 0;
}
