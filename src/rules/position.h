// Which playable cells hold a marble. Nothing else: no pixels, no lifted marble, no count kept
// beside it.
#pragma once

#include <bitset>

#include "rules/cell.h"

class Position {
 public:
  // Every playable cell but the centre holds a marble.
  static Position Start();
  static Position Empty() { return {}; }

  bool HasMarble(int cell) const { return IsPlayable(cell) && marbles_.test(Bit(cell)); }
  // Cells off the board are ignored.
  void Place(int cell);
  void Remove(int cell);
  int MarbleCount() const { return static_cast<int>(marbles_.count()); }

  friend bool operator==(const Position&, const Position&) = default;

 private:
  static std::size_t Bit(int cell) { return static_cast<std::size_t>(cell); }
  std::bitset<kCellCount> marbles_;
};
