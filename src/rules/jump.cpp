#include "rules/jump.h"

#include <cstdlib>

namespace {

bool IsJumpShape(CellIndex from, CellIndex to) {
  const int rows = std::abs(CellRow(to) - CellRow(from));
  const int columns = std::abs(CellColumn(to) - CellColumn(from));
  return (rows == 2 && columns == 0) || (columns == 2 && rows == 0);
}

}  // namespace

std::optional<Move> CheckJump(const Position& position, CellIndex from, CellIndex to) {
  const Move move{from, to};
  if (!IsPlayable(from) || !IsPlayable(to) || !IsJumpShape(from, to) || !position.HasMarble(from) ||
      !position.HasMarble(move.Jumped()) || position.HasMarble(to)) {
    return std::nullopt;
  }
  return move;
}

void Apply(Position& position, const Move& move) {
  position.Remove(move.from);
  position.Remove(move.Jumped());
  position.Place(move.to);
}

void TakeBack(Position& position, const Move& move) {
  position.Remove(move.to);
  position.Place(move.Jumped());
  position.Place(move.from);
}
