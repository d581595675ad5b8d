// The endgame table's positions as a file, built into the game from assets/endgame_table.bin
// (made by bench/endgame_check --write), so that no program builds them at run time.
//
// A position is its number among the positions of as many marbles (CombinationRank). The file:
// "TEG1", the number of marbles, then for each of the three families the number of its positions
// and the length in bytes of its part (4 bytes each, little-endian); then the families' parts in
// turn. A part holds its positions' numbers in increasing order, each as the gap from the one
// before less one (the first: the number itself), Rice coded in blocks of 256: a block starts with
// its parameter k (5 bits), and each gap in it is its quotient by 2^k in unary (that many 1 bits,
// then a 0) followed by its k low bits. Every field lowest bit first; bits fill each byte from its
// lowest, and a part's last byte is padded with 0 bits. The parameter of each block follows how
// densely the positions lie there: about 6 bits a position for the two large families, 9 for the
// centre's.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "solver/board_bits.h"

class EndgameData {
 public:
  // The endgame table's families of classes (endgame_table.h), a part of the file each.
  static constexpr int kFamilies = 3;

  // The file built into the game.
  static std::span<const std::uint8_t> BuiltIn();

  // The file for each family's positions of `marbles` marbles, given as least images.
  static std::vector<std::uint8_t> Encode(int marbles,
                                          const std::array<std::vector<Bits>, kFamilies>& families);
  // The number of marbles of the file's positions; nothing if its header is not whole.
  static std::optional<int> Marbles(std::span<const std::uint8_t> bytes);
  // A family's numbers, increasing; nothing if the header or the family's part is not whole and
  // consistent.
  static std::optional<std::vector<std::uint32_t>> Decode(std::span<const std::uint8_t> bytes,
                                                          int family);
};
