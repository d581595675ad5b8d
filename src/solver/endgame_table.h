// The positions of a fixed number of marbles, up to symmetry, that can still end with one marble
// somewhere: found by playing backwards from the single marbles (a jump backwards on a position is
// a jump forwards on its complement). A search that comes down to that many marbles asks here and
// stops, with an exact answer.
//
// No jump changes a position's class, and a symmetry maps the classes onto each other in three
// families: the centre's class, and two of four classes each. Each family has a table of its own,
// built at the first question about it (never before), from the single marbles of its classes.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "solver/board_bits.h"

class EndgameTable {
 public:
  // 12 marbles: 229,614 positions for the centre's family, 1,718,599 and 1,523,148 for the others
  // (28.6 MB for all three with their indexes); the largest takes two to three seconds to build.
  static constexpr int kDefaultMarbles = 12;

  explicit EndgameTable(int marbles = kDefaultMarbles) : marbles_(marbles) {}

  int marbles() const { return marbles_; }
  // Whether a position of marbles() marbles, given as its least image (Canonical), can end with
  // one marble; nothing when stopped while building its family's table.
  std::optional<bool> CanEndWithOneMarble(Bits canonical, const std::atomic<bool>& stop);
  std::size_t MemoryBytes() const;

  // Which family (0..2) a class belongs to, or -1 for a class no single marble has.
  static int FamilyOf(int positionClass);
  // The least images of the positions of `marbles` marbles of a family that can end with one
  // marble, sorted; nothing when stopped.
  static std::optional<std::vector<Bits>> Build(int family, int marbles,
                                                const std::atomic<bool>& stop);

 private:
  // A family's positions, found in one or two cache lines: each multiplied by an odd number
  // (which keeps them apart and spreads them evenly), sorted, and reached through the index of
  // where each value of their top bits starts, about eight positions apart.
  struct Family {
    static constexpr Bits kScramble = 0x9E3779B97F4A7C15ULL;
    explicit Family(std::vector<Bits> positions);
    bool Holds(Bits position) const;
    std::size_t MemoryBytes() const;

    int shift;
    std::vector<Bits> scrambled;
    std::vector<std::uint32_t> starts;
  };
  static constexpr int kFamilies = 3;
  int marbles_;
  std::array<std::optional<Family>, kFamilies> families_;
};
