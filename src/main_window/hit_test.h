// Which of the main window's controls lies under a point of the client area. A shown marble
// image covers its hole; the count label takes no mouse input; everything else is background.
#pragma once

#include "rules/cell.h"

struct Game;

struct Control {
  enum class Kind { Background, Marble, Hole };
  Kind kind = Kind::Background;
  CellIndex cell = kNoCell;
  friend bool operator==(const Control&, const Control&) = default;
};

Control ControlAt(const Game& game, PixelPoint point);
