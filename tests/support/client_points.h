// Points of the main window's client area, in client pixels, where tests press, move and release
// the mouse.
#pragma once

#include <QPoint>

#include "main_window/board_geometry.h"

// The middle of a cell's image (of any grid cell, corner cells included).
inline QPoint CellMiddle(int cell) {
  return CellImagePosition(cell) + QPoint(kCellImageSize / 2, kCellImageSize / 2);
}

// A point of the sky between the cells, inside both window shapes.
inline constexpr QPoint kBackground(215, 185);
