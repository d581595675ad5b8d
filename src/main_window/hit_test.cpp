#include "main_window/hit_test.h"

#include "rules/game.h"

namespace {

bool InsideCellImage(CellIndex cell, PixelPoint point) {
  const PixelPoint corner = CellImagePosition(cell);
  return point.x >= corner.x && point.x < corner.x + kCellImageSize && point.y >= corner.y &&
         point.y < corner.y + kCellImageSize;
}

}  // namespace

Control ControlAt(const Game& game, PixelPoint point) {
  // Element 0 of each array is a hidden template off the board, so the walk starts at 1.
  for (CellIndex cell = 1; cell <= kHighestCell; ++cell) {
    if (!game.imgHole[cell].exists || !InsideCellImage(cell, point)) {
      continue;
    }
    if (game.imgMarble[cell].visible) {
      return {Control::Kind::Marble, cell};
    }
    if (game.imgHole[cell].visible) {
      return {Control::Kind::Hole, cell};
    }
  }
  return {};
}
