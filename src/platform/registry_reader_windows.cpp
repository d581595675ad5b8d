#include "platform/registry_reader.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

// The predefined roots are sign-extended 32-bit handle values, as windows.h defines them.
HKEY RootHkey(registry::Root root) {
  return reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG>(root)));
}

HKEY KeyHkey(registry::Key key) {
  return reinterpret_cast<HKEY>(key);
}

class WindowsRegistryReader final : public RegistryReader {
 public:
  registry::Status OpenKey(registry::Root root, const std::string& subKey, std::uint32_t options,
                           std::uint32_t accessRights, registry::Key& key) override {
    HKEY opened = nullptr;
    const LSTATUS status = RegOpenKeyExA(RootHkey(root), subKey.c_str(), options,
                                         static_cast<REGSAM>(accessRights), &opened);
    key = status == ERROR_SUCCESS ? reinterpret_cast<registry::Key>(opened) : registry::kNoKey;
    return status;
  }

  registry::Status QueryValue(registry::Key key, const std::string& valueName, std::uint32_t& type,
                              unsigned char* data, std::uint32_t& dataSize) override {
    DWORD valueType = REG_NONE;
    DWORD size = dataSize;
    const LSTATUS status =
        RegQueryValueExA(KeyHkey(key), valueName.c_str(), nullptr, &valueType, data, &size);
    type = valueType;
    dataSize = size;
    return status;
  }

  registry::Status CloseKey(registry::Key key) override { return RegCloseKey(KeyHkey(key)); }

  std::string TextFromSystem(const std::string& systemText) override {
    if (systemText.empty()) {
      return systemText;
    }
    const int length = static_cast<int>(systemText.size());
    const int wideLength = MultiByteToWideChar(CP_ACP, 0, systemText.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    MultiByteToWideChar(CP_ACP, 0, systemText.data(), length, wide.data(), wideLength);
    const int utf8Length =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(utf8Length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, utf8.data(), utf8Length, nullptr,
                        nullptr);
    return utf8;
  }
};

}  // namespace

std::unique_ptr<RegistryReader> MakeSystemRegistryReader() {
  return std::make_unique<WindowsRegistryReader>();
}
