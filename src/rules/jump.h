// The jump rule: a marble moves two cells along its row or column over a marble next to it into
// an empty playable cell, and the marble jumped over leaves the board.
#pragma once

#include <optional>

#include "rules/cell.h"
#include "rules/position.h"

struct Move {
  CellIndex from = kNoCell;
  CellIndex to = kNoCell;
  // The cell between from and to (a move's two cells are 2 or 14 apart, so the sum is even).
  CellIndex Jumped() const { return static_cast<CellIndex>((from + to) / 2); }
  friend bool operator==(const Move&, const Move&) = default;
};

// The move from one cell to another if the rule allows it on the position, or nothing.
std::optional<Move> CheckJump(const Position& position, CellIndex from, CellIndex to);

// Makes a move the rule allowed, or takes it back.
void Apply(Position& position, const Move& move);
void TakeBack(Position& position, const Move& move);
