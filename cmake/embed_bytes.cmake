# Writes a C++ source that holds a file's bytes and returns them from a function, so data made by
# our own tools is built into the program with no file to find at run time. The bytes are one
# string literal of escapes, which a compiler reads many times faster than a list of numbers.
#   cmake -DINPUT=<file> -DOUTPUT=<source> -DHEADER=<include> -DFUNCTION=<name> -P embed_bytes.cmake
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${hex}")
# 64 bytes a line: each escape is four characters, and no escape runs into the next, as each
# starts with its own backslash.
string(REPEAT "." 256 line)
string(REGEX REPLACE "(${line})" "\\1\"\n    \"" escaped "${escaped}")
get_filename_component(name "${INPUT}" NAME)
file(WRITE "${OUTPUT}.new" "// Made from ${name} by embed_bytes.cmake.
#include \"${HEADER}\"

#pragma GCC diagnostic ignored \"-Woverlength-strings\"

namespace {
// The literal's own closing zero is not part of the data.
constexpr char kBytes[] =
    \"${escaped}\";
}  // namespace

std::span<const std::uint8_t> ${FUNCTION}() {
  return {reinterpret_cast<const std::uint8_t*>(kBytes), sizeof kBytes - 1};
}
")
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
