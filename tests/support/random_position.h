// A composed position for the tests and the benchmark's samples: a random number of marbles, from
// `fewest` to `most`, on playable cells chosen at random.
#pragma once

#include <algorithm>
#include <random>
#include <vector>

#include "rules/position.h"

template <typename Random>
Position RandomPosition(Random& random, int fewest, int most) {
  std::vector<int> cells;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (IsPlayable(cell)) {
      cells.push_back(cell);
    }
  }
  std::shuffle(cells.begin(), cells.end(), random);
  const int marbles = std::uniform_int_distribution<int>(fewest, most)(random);
  Position position = Position::Empty();
  for (int n = 0; n < marbles; ++n) {
    position.Place(cells[static_cast<std::size_t>(n)]);
  }
  return position;
}
