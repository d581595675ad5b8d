// Where the board's images stand in the client area, in pixels, and which cell lies under a point.
#pragma once

#include <QPoint>

#include "rules/cell.h"

constexpr int kCellPitch = 50;
constexpr int kCellImageSize = 32;
constexpr int kBoardLeft = 74;
constexpr int kBoardTop = 44;

// Top-left corner of a cell's marble and hole images.
constexpr QPoint CellImagePosition(int cell) {
  return {CellColumn(cell) * kCellPitch + kBoardLeft, CellRow(cell) * kCellPitch + kBoardTop};
}

// The count label, and where it stands on a cell: 7 right of and 9 below the cell's image.
constexpr int kCountLabelSize = 17;
constexpr QPoint CountLabelPositionOn(int cell) {
  return CellImagePosition(cell) + QPoint(7, 9);
}

// The playable cell whose image square holds the point, or kNoCell over the sky.
constexpr CellIndex CellAtPoint(QPoint point) {
  for (int cell = 0; cell < kCellCount; ++cell) {
    const QPoint corner = CellImagePosition(cell);
    if (IsPlayable(cell) && point.x() >= corner.x() && point.x() < corner.x() + kCellImageSize &&
        point.y() >= corner.y() && point.y() < corner.y() + kCellImageSize) {
      return static_cast<CellIndex>(cell);
    }
  }
  return kNoCell;
}
