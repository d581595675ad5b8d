// Turns the mouse over the board into the game's commands, the way a desktop toolkit delivers it
// to the window's controls:
// - a left press on a marble starts a drag while marbles follow drags: the marble is lifted, and
//   the release drops it on the control under the pointer, or nowhere when the pointer is outside
//   the window or its shape (the marble then stays lifted until the pointer passes over the sky);
// - any other press goes to the control under the pointer, which then keeps the mouse: its moves
//   and releases reach it until the last button is up, also outside the window;
// - with no button held, moves reach the control under the pointer.
// The background moves the window and has the three shortcuts: Shift+press redoes, Ctrl+press
// undoes, a right press opens the game menu. Reached through Game::Handle.
#pragma once

#include "play/command.h"

class Game;

// What the mouse holds apart from a dragged marble (the game's lifted marble says that): the
// control that took a press, and the moving of the window by its background.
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

class PointerInput {
 public:
  PointerInput(Game& game, PointerHold& hold) : game_(game), hold_(hold) {}

  Effects Press(const PointerEvent& event);
  Effects Move(const PointerEvent& event);
  Effects Release(const PointerEvent& event);

 private:
  struct Control {
    PointerHold::Kind kind = PointerHold::Kind::Background;
    CellIndex cell = kNoCell;
  };
  Control ControlAt(CellIndex cell) const;

  Effects DeliverPress(const Control& target, const PointerEvent& event);
  Effects PressBackground(const PointerEvent& event);
  Effects MoveOverBackground(ScreenPoint at);
  void Drop(const PointerEvent& event, Effects& effects);
  void EndLostCapture();

  Game& game_;
  PointerHold& hold_;
};
