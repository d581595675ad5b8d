// A stand-in for the system information program: started, it writes its own command line into
// started.txt beside itself (UTF-8) and ends. The Windows program test names it in the registry
// and checks that System Info started it.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>

int main() {
  wchar_t modulePath[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameW(nullptr, modulePath, MAX_PATH);
  std::wstring folder(modulePath, length);
  folder.erase(folder.find_last_of(L'\\') + 1);

  const wchar_t* commandLine = GetCommandLineW();
  const int wideLength = static_cast<int>(std::wstring(commandLine).size());
  const int utf8Length =
      WideCharToMultiByte(CP_UTF8, 0, commandLine, wideLength, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(utf8Length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, commandLine, wideLength, utf8.data(), utf8Length, nullptr,
                      nullptr);
  utf8 += '\n';

  const HANDLE file = CreateFileW((folder + L"started.txt").c_str(), FILE_APPEND_DATA, 0, nullptr,
                                  OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    return 1;
  }
  DWORD written = 0;
  WriteFile(file, utf8.data(), static_cast<DWORD>(utf8.size()), &written, nullptr);
  CloseHandle(file);
  return 0;
}
