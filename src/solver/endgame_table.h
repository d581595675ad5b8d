// The positions of a fixed number of marbles, up to symmetry, that can still end with one marble
// somewhere: found by playing backwards from the single marbles (a jump backwards on a position is
// a jump forwards on its complement). A search that comes down to that many marbles asks here and
// stops, with an exact answer.
//
// No jump changes a position's class, and a symmetry maps the classes onto each other in three
// families: the centre's class, and two of four classes each. Each family has a table of its own,
// made at the first question about it (never before): for 12 marbles read from the positions built
// into the game (solver/endgame_data.h), in a few tens of milliseconds; for another number (the
// tests') built from the single marbles of its classes.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "solver/board_bits.h"
#include "solver/endgame_data.h"

class EndgameTable {
 public:
  // 12 marbles: 229,614 positions for the centre's family, 1,718,599 and 1,523,148 for the others
  // (8.8 MB for all three with their indexes); the largest would take two to three seconds to
  // build, and is read from the built-in positions instead.
  static constexpr int kDefaultMarbles = 12;

  explicit EndgameTable(int marbles = kDefaultMarbles) : marbles_(marbles) {}

  int marbles() const { return marbles_; }
  // Whether a position of marbles() marbles, given as its least image (Canonical), can end with
  // one marble; nothing when stopped while building its family's table (reading the built-in
  // positions is not stopped).
  std::optional<bool> CanEndWithOneMarble(Bits canonical, const std::atomic<bool>& stop);
  std::size_t MemoryBytes() const;

  // Which family (0..2) a class belongs to, or -1 for a class no single marble has.
  static int FamilyOf(int positionClass);
  // The least images of the positions of `marbles` marbles of a family that can end with one
  // marble, sorted; nothing when stopped.
  static std::optional<std::vector<Bits>> Build(int family, int marbles,
                                                const std::atomic<bool>& stop);

 private:
  // A family's positions, found in one or two cache lines. Each position's number among those of
  // as many marbles (CombinationRank), below 2^bits, is scrambled by a one-to-one mixing of its
  // bits, which spreads the numbers evenly; its top bits choose a bucket, about eight positions,
  // and the bucket keeps only the low bits, at most 16 of them. An index tells where each bucket
  // starts. So a position takes a little over two bytes.
  struct Family {
    Family(const std::vector<std::uint32_t>& numbers, int marbles);
    bool Holds(std::uint32_t number) const;
    std::size_t MemoryBytes() const;
    std::uint32_t Scrambled(std::uint32_t number) const;

    int bits;
    int lowBits;
    std::vector<std::uint16_t> lows;
    std::vector<std::uint32_t> starts;
  };
  // A family's positions as their numbers, increasing; nothing when stopped.
  std::optional<std::vector<std::uint32_t>> Numbers(int family,
                                                    const std::atomic<bool>& stop) const;

  int marbles_;
  std::array<std::optional<Family>, EndgameData::kFamilies> families_;
};
