// Builds the endgame table's three families backwards from the single marbles, as a program
// without the built-in positions would, and compares the file they make with the one built into
// the game (assets/endgame_table.bin) byte for byte, or writes that file anew. Reports how long
// each family takes to build, and to read from the built-in file into the table a search uses.
//
//   endgame_check [--write FILE]
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "solver/endgame_data.h"
#include "solver/endgame_table.h"

namespace {

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

}  // namespace

int main(int argc, char** argv) {
  std::string write;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--write") == 0) {
      write = argv[i + 1];
    }
  }
  const std::atomic<bool> never{false};
  constexpr int kMarbles = EndgameTable::kDefaultMarbles;
  std::array<std::vector<Bits>, EndgameData::kFamilies> families;
  for (int family = 0; family < EndgameData::kFamilies; ++family) {
    const auto start = std::chrono::steady_clock::now();
    families[static_cast<std::size_t>(family)] = *EndgameTable::Build(family, kMarbles, never);
    std::printf("endgame family %d: %zu positions of %d marbles, built in %.0f ms\n", family,
                families[static_cast<std::size_t>(family)].size(), kMarbles,
                MillisecondsSince(start));
  }
  const std::vector<std::uint8_t> file = EndgameData::Encode(kMarbles, families);
  const std::span<const std::uint8_t> builtIn = EndgameData::BuiltIn();
  const bool same = std::equal(file.begin(), file.end(), builtIn.begin(), builtIn.end());
  std::printf("endgame file: %zu bytes; %s\n", file.size(),
              same ? "the same as the one built in" : "DIFFERS from the one built in");
  if (!write.empty()) {
    std::ofstream(write, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()),
               static_cast<std::streamsize>(file.size()));
    std::printf("written to %s\n", write.c_str());
  }
  // Each family read from the built-in file by a table of its own, as a fresh program's first
  // search of that family does: the first question pays for the reading.
  for (int family = 0; family < EndgameData::kFamilies && same; ++family) {
    EndgameTable table;
    const Bits position = families[static_cast<std::size_t>(family)].front();
    const auto start = std::chrono::steady_clock::now();
    const std::optional<bool> held = table.CanEndWithOneMarble(position, never);
    std::printf("endgame family %d read from the built-in file in %.1f ms (%.1f MB)%s\n", family,
                MillisecondsSince(start), static_cast<double>(table.MemoryBytes()) / (1 << 20),
                held == true ? "" : "; its first position is NOT held");
  }
  return same || !write.empty() ? 0 : 1;
}
