// Reads one numeric field (in kB, or a count) of a /proc/<pid>/status file.
#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

// The field's number, or -1 when the file or the field is missing.
inline long ProcStatusField(const std::string& statusPath, const char* name) {
  std::ifstream in(statusPath);
  std::string line;
  const std::string prefix = std::string(name) + ":";
  while (std::getline(in, line)) {
    if (line.rfind(prefix, 0) == 0) {
      return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
    }
  }
  return -1;
}
