// The main window's two shapes, in pixels from the window's outer top-left corner.
#pragma once

#include "platform/window_region.h"
#include "play/game.h"

// The circle 426 pixels across, centred on the board.
WindowRegion RoundRegion();
// Two crossed bars, each wider than the board's middle three rows or columns.
WindowRegion CrossRegion();

inline WindowRegion RegionOf(WindowShape shape) {
  return shape == WindowShape::Round ? RoundRegion() : CrossRegion();
}
