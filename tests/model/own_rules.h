// The rules written out again by the tests, apart from the program's: the starting position and
// others the tests meet often, as pictures, and the jump rule. The tests compare the game with
// them and pick random moves by them.
#pragma once

#include <ostream>
#include <random>
#include <vector>

#include "board_picture.h"
#include "rules/jump.h"

inline Position StartPicture() {
  return Picture({
      "  ooo  ",
      "  ooo  ",
      "ooooooo",
      "ooo.ooo",
      "ooooooo",
      "  ooo  ",
      "  ooo  ",
  });
}

// Every playable cell holds a marble.
inline Position FullPicture() {
  return Picture({
      "  ooo  ",
      "  ooo  ",
      "ooooooo",
      "ooooooo",
      "ooooooo",
      "  ooo  ",
      "  ooo  ",
  });
}

// The start after its first move, 10 over 17 into the centre.
inline Position AfterFirstMovePicture() {
  return Picture({
      "  ooo  ",
      "  o.o  ",
      "ooo.ooo",
      "ooooooo",
      "ooooooo",
      "  ooo  ",
      "  ooo  ",
  });
}

// A solved board: one marble, on the centre.
inline Position SolvedPicture() {
  return Picture({
      "  ...  ",
      "  ...  ",
      ".......",
      "...o...",
      ".......",
      "  ...  ",
      "  ...  ",
  });
}

inline void PrintTo(const Move& move, std::ostream* out) {
  *out << move.from << " -> " << move.to;
}

// Every jump on the position: a marble, a marble next to it along a row or a column, and an empty
// playable cell beyond.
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

// Each playable cell holds a marble with the given chance.
inline Position RandomPosition(std::mt19937& random, double fill = 0.5) {
  std::bernoulli_distribution marble(fill);
  Position position = Position::Empty();
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (IsPlayable(cell) && marble(random)) {
      position.Place(cell);
    }
  }
  return position;
}
