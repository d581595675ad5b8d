// The plain answer to "how many undos lead back to a position that can still win": the line's
// positions walked back one undo at a time from its end, which itself cannot.
#pragma once

#include <optional>
#include <vector>

#include "rules/jump.h"
#include "rules/position.h"

template <typename CanWin>
std::optional<int> FewestUndosBack(Position end, const std::vector<Move>& line, CanWin canWin) {
  for (int undos = 1; undos <= static_cast<int>(line.size()); ++undos) {
    TakeBack(end, line[line.size() - static_cast<std::size_t>(undos)]);
    if (canWin(end)) {
      return undos;
    }
  }
  return std::nullopt;
}
