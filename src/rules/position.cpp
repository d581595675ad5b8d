#include "rules/position.h"

Position Position::Start() {
  Position start;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (cell != kCentreCell) {
      start.Place(cell);
    }
  }
  return start;
}

void Position::Place(int cell) {
  if (IsPlayable(cell)) {
    marbles_.set(Bit(cell));
  }
}

void Position::Remove(int cell) {
  if (IsPlayable(cell)) {
    marbles_.reset(Bit(cell));
  }
}
