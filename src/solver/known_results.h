// What the search has already found, kept between hints: for a position up to symmetry and a goal,
// whether the goal can be reached. A fixed table of 2^22 words (32 MB), taken only at the first
// search; when three quarters are used it is emptied and fills again, so it never grows.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "solver/board_bits.h"

class KnownResults {
 public:
  std::optional<bool> Find(Bits canonical, int goal) const;
  void Store(Bits canonical, int goal, bool reachable);
  std::size_t MemoryBytes() const { return slots_.capacity() * sizeof(Bits); }

 private:
  static constexpr std::size_t kSlots = std::size_t{1} << 22;
  static Bits Key(Bits canonical, int goal);
  static std::size_t Slot(Bits key);

  // Each slot: the key in the low 62 bits, bit 62 the answer, 0 for an empty slot.
  std::vector<Bits> slots_;
  std::size_t used_ = 0;
};
