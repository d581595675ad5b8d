// Each command interpreted as the actions it asks of the game, in one place: the mouse through
// its delivery, the board's keys, the shortcuts, the menu's entries, the clocks, the search's
// answer and the texts. Nothing here changes the game but the mouse's own delivery.
#pragma once

#include "play/action.h"
#include "play/command.h"
#include "play/interface_state.h"
#include "play/line_of_play.h"
#include "play/pointer_delivery.h"

class Interpreter {
 public:
  // What the game shows decides where a pointer event goes.
  Actions Interpret(const Command& command, const LineOfPlay& line, const InterfaceState& state);

  bool movingWindow() const { return pointer_.movingWindow(); }
  bool Dragging(const LineOfPlay& line, const InterfaceState& state) const {
    return pointer_.Dragging(SceneFor(kNoCell, line, state));
  }

 private:
  static PointerScene SceneFor(CellIndex cell, const LineOfPlay& line, const InterfaceState& state);

  PointerDelivery pointer_;
};
