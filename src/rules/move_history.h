// The move table: entries numbered 1..35, each a (from, to) pair. The entry after the last move
// of the current line holds (0, 0) as end marker; undone moves wait between the two for redo.
#pragma once

#include <array>

#include "rules/cell.h"

struct RecordedMove {
  CellIndex from = kNoCell;
  CellIndex to = kNoCell;
  // The cell between from and to; the sum of the two is always even for a recorded move.
  CellIndex Jumped() const { return static_cast<CellIndex>((from + to) / 2); }
  friend bool operator==(const RecordedMove&, const RecordedMove&) = default;
};

class MoveHistory {
 public:
  static constexpr int kEntries = 35;

  // Entry n, 1-based. Numbers outside 1..35 read as an empty entry, so no caller can read
  // outside the table.
  RecordedMove Entry(int n) const {
    return InRange(n) ? entries_[static_cast<std::size_t>(n - 1)] : RecordedMove{};
  }
  // Writes entry n; a number outside 1..35 is ignored. The move step makes sure it never asks.
  void SetEntry(int n, RecordedMove move) {
    if (InRange(n)) {
      entries_[static_cast<std::size_t>(n - 1)] = move;
    }
  }
  void Clear() { entries_.fill(RecordedMove{}); }

  static constexpr bool InRange(int n) { return n >= 1 && n <= kEntries; }

 private:
  std::array<RecordedMove, kEntries> entries_{};
};
