// The positions reachable from the start that can still end with one marble on the centre: a
// table made once by the recount benchmark (bench/recount --write) and built into the game from
// assets/reachable_wins.bin, so a hint along a line of play from the start is a few lookups.
//
// A position of k marbles can end on the centre exactly when its complement (33 - k marbles) is
// reachable from the start: a jump on a position is a jump backwards on its complement. So a
// reachable position is in the set exactly when its complement is, and the table holds only the
// positions of 17 marbles or more, each as its least image under the board's symmetries; one of
// fewer marbles is looked up by its complement. 839,536 positions, half of the 1,679,072 (up to
// symmetry) that the set counts.
//
// The file: "TRW2", the number of positions and the number of blocks of up to 32 of them (4 bytes
// each, little-endian), an index with each block's first position (5 bytes) and where its other
// positions begin in the rest (4 bytes), then those other positions. A position is its 33
// playable cells in cell order packed into a number, and the blocks hold them in increasing order,
// each after the first written as the difference from the one before in 7-bit groups, lowest
// first, the high bit marking that more follow. A lookup halves the index and reads one block, so
// the table is used where it lies, with nothing decoded beforehand.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "solver/board_bits.h"

class ReachableWins {
 public:
  // The table built into the game; the same for every thread.
  static const ReachableWins& BuiltIn();

  // The table in a file's bytes, which must outlive it; nothing if the bytes are not a whole and
  // consistent file as above, or, when only the header and index are read, if those are not.
  enum class Reading { Whole, HeaderAndIndex };
  static std::optional<ReachableWins> Open(std::span<const std::uint8_t> bytes,
                                           Reading reading = Reading::Whole);
  // The file for a set of positions of 17 marbles or more, given as least images.
  static std::vector<std::uint8_t> Encode(std::vector<Bits> leastImages);

  // Whether the position is reachable from the start and can still end on the centre.
  bool Contains(Bits position) const;
  std::size_t size() const { return count_; }

  // The fewest marbles of a position the table holds as itself.
  static constexpr int kFewestMarbles = 17;

 private:
  std::uint64_t FirstOfBlock(std::size_t block) const;
  std::size_t StartOfBlock(std::size_t block) const;
  std::size_t EndOfBlock(std::size_t block) const;

  std::size_t count_ = 0;
  std::size_t blocks_ = 0;
  std::span<const std::uint8_t> index_;
  std::span<const std::uint8_t> rest_;
};
