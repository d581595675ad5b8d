// The file system as the About dialog's launcher asks it: whether a path names a plain file, and
// the separator that joins a folder and a file name.
#pragma once

#include <string>

// The path, UTF-8 text, names an existing file that is neither a folder nor hidden nor a system
// file.
bool IsPlainFile(const std::string& path);

char PathSeparator();
