// The version text the About dialog shows, from the program's version record.
#pragma once

#include <string>

// "Version " and the major, minor and patch numbers of this build in plain decimal, separated by
// dots; all three are always shown, zeros included.
std::string VersionText();
