// What the mouse holds apart from a dragged marble (the game's lifted marble says that): the
// control that took a press, and the moving of the window by its background. The game keeps it
// between pointer commands; pointer_input.cpp reads and changes it.
#pragma once

#include "play/effects.h"
#include "rules/cell.h"

struct PointerHold {
  enum class Kind { Background, Marble, Hole };
  bool captured = false;
  Kind capture = Kind::Background;
  CellIndex captureCell = kNoCell;
  bool movingWindow = false;
  // Where the press that started the window's move was, and where the window was then.
  ScreenPoint pressAt;
  ScreenPoint windowAtPress;
};
