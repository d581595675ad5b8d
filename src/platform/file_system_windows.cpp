/*
 * Judges a path by the attributes Windows reports for it.
 */
#include "platform/file_system.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

bool IsPlainFile(const std::string& path) {
  // The path is UTF-8 text; the system takes it in UTF-16.
  const int length = static_cast<int>(path.size());
  // With no buffer this call only measures the UTF-16 length, which sizes the string for the
  // second call. An empty path gives 0 and ends as false.
  const int wideLength = MultiByteToWideChar(CP_UTF8, 0, path.data(), length, nullptr, 0);
  std::wstring widePath(static_cast<std::size_t>(wideLength), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, path.data(), length, widePath.data(), wideLength);
  const DWORD attributes = GetFileAttributesW(widePath.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes &
          (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) == 0;
}

char PathSeparator() {
  return '\\';
}
