// The main window's two shapes. Coordinates are pixels from the window's outer top-left corner.
#pragma once

#include "platform/window_region.h"

struct Game;

// The circle 426 pixels across, centred on the board.
WindowRegion RoundRegion();
// Two crossed bars, each wider than the board's middle three rows or columns.
WindowRegion CrossRegion();

void RoundForm(Game& game);
void CrossForm(Game& game);

// Commands of the Round window and Cross-shaped window entries.
void RoundMenuClick(Game& game);
void CrossMenuClick(Game& game);
