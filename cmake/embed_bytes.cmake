# Writes a C++ source that holds a file's bytes and returns them from a function, so data made by
# our own tools is built into the program with no file to find at run time.
#   cmake -DINPUT=<file> -DOUTPUT=<source> -DHEADER=<include> -DFUNCTION=<name> -P embed_bytes.cmake
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
get_filename_component(name "${INPUT}" NAME)
file(WRITE "${OUTPUT}.new" "// Made from ${name} by embed_bytes.cmake.
#include \"${HEADER}\"

namespace {
const std::uint8_t kBytes[] = {${bytes}};
}  // namespace

std::span<const std::uint8_t> ${FUNCTION}() {
  return kBytes;
}
")
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
