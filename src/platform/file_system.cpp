/*
 * Asks the standard library; with an error_code, a failed lookup gives false instead of throwing.
 */
#include "platform/file_system.h"

#include <filesystem>
#include <system_error>

bool IsPlainFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(std::filesystem::path(path), error);
}

char PathSeparator() {
  return '/';
}
