// The jump rule written out again apart from the program's, for the tests to check the program
// against and for random play to pick moves from: every jump on the position, a marble, a marble
// next to it along a row or a column, and an empty playable cell beyond.
#pragma once

#include <vector>

#include "rules/jump.h"

inline std::vector<Move> LegalJumps(const Position& position) {
  std::vector<Move> jumps;
  constexpr int kSteps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (int from = 0; from < kCellCount; ++from) {
    if (!IsPlayable(from) || !position.HasMarble(from)) {
      continue;
    }
    for (const auto& step : kSteps) {
      const int row = CellRow(from) + 2 * step[0];
      const int column = CellColumn(from) + 2 * step[1];
      if (row < 0 || row >= kGridSize || column < 0 || column >= kGridSize) {
        continue;
      }
      const int to = CellAt(row, column);
      const int over = CellAt(CellRow(from) + step[0], CellColumn(from) + step[1]);
      if (IsPlayable(to) && !position.HasMarble(to) && position.HasMarble(over)) {
        jumps.push_back({static_cast<CellIndex>(from), static_cast<CellIndex>(to)});
      }
    }
  }
  return jumps;
}
