// Turns the mouse over the board into the game's commands, the way a desktop toolkit delivers it
// to the window's controls:
// - a left press on a marble starts a drag while marbles follow drags: the marble is lifted, and
//   the release drops it on the control under the pointer, or nowhere when the pointer is outside
//   the window or its shape (the marble then stays lifted until the pointer passes over the sky);
// - any other press goes to the control under the pointer, which then keeps the mouse: its moves
//   and releases reach it until the last button is up, also outside the window;
// - with no button held, moves reach the control under the pointer.
// The background moves the window and has the three shortcuts: Shift+press redoes, Ctrl+press
// undoes, a right press opens the game menu.
#pragma once

#include <cstdint>

#include "play/effects.h"
#include "rules/cell.h"

class Game;

// Button codes and the Shift sum, as the mouse events report them.
enum MouseButtonCode : std::int16_t { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
enum ShiftCode : std::int16_t { kShiftKey = 1, kCtrlKey = 2, kAltKey = 4 };

struct PointerEvent {
  CellIndex cell = kNoCell;  // the cell whose image lies under the pointer; none over the sky
  // The point is inside the window and its shape, and no other window covers it.
  bool overWindow = false;
  std::int16_t button =
      0;                   // the button pressed or released (1 left, 2 right, 4 middle), 0 on moves
  std::int16_t shift = 0;  // 1 Shift, 2 Ctrl, 4 Alt
  bool otherButtonsHeld = false;  // any button held besides the one pressed or released
  ScreenPoint screen;             // where the event happened on the screen
  ScreenPoint window;             // on a press: the window's top-left corner at that moment
};

class PointerInput {
 public:
  explicit PointerInput(Game& game) : game_(game) {}

  Effects Press(const PointerEvent& event);
  Effects Move(const PointerEvent& event);
  Effects Release(const PointerEvent& event);

  // A drag lasts while its marble is lifted: a command that puts the marble back ends it, and its
  // release then drops nothing.
  bool Dragging() const;
  bool MovingWindow() const { return movingWindow_; }

 private:
  struct Control {
    enum class Kind { Background, Marble, Hole };
    Kind kind = Kind::Background;
    CellIndex cell = kNoCell;
  };
  Control ControlAt(CellIndex cell) const;

  Effects DeliverPress(const Control& target, const PointerEvent& event);
  Effects PressBackground(const PointerEvent& event);
  Effects MoveOverBackground(ScreenPoint at);
  void Drop(const PointerEvent& event, Effects& effects);
  void EndLostCapture();

  Game& game_;
  CellIndex dragSource_ = kNoCell;
  bool captured_ = false;
  Control capture_;
  // Moving the window by its background: where the press was, and where the window was then.
  bool movingWindow_ = false;
  ScreenPoint pressAt_;
  ScreenPoint windowAtPress_;
};
