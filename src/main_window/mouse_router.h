// Turns the raw mouse of the client area into the game's events, the way a desktop toolkit
// delivers them to the window's controls:
// - a left press on a marble in automatic drag mode starts a drag; while it lasts the marble
//   under the pointer gets drag-over events, and the release drops the marble on the control under
//   the pointer, or nowhere when the pointer is outside the window or its shape;
// - any other press goes to the control under the pointer, which then captures the mouse: its
//   moves and releases reach it until the last button is up, also outside the window;
// - with no button held, moves reach the control under the pointer.
// Only the background handles moves and releases; images handle presses and drops.
#pragma once

#include <cstdint>

#include "main_window/hit_test.h"
#include "platform/platform.h"

struct Game;

struct MouseEvent {
  PixelPoint client;  // in client-area pixels; may lie outside the window
  // The point is inside the client area and inside the window's shape, where the window
  // receives the mouse.
  bool overWindow = false;
  std::int16_t button =
      0;                   // the button pressed or released (1 left, 2 right, 4 middle), 0 on moves
  std::int16_t shift = 0;  // 1 Shift, 2 Ctrl, 4 Alt
  bool otherButtonsHeld = false;  // any button held besides the one pressed or released
  ScreenPoint screen;             // the same point on the screen, in screen pixels
};

class MouseRouter {
 public:
  explicit MouseRouter(Game& game) : game_(game) {}

  void Press(const MouseEvent& event);
  void Move(const MouseEvent& event);
  void Release(const MouseEvent& event);

  // A drag lasts while its marble is lifted: a command that puts the marble back ends it, and its
  // release then drops nothing.
  bool Dragging() const;

 private:
  void DeliverPress(const Control& target, const MouseEvent& event);
  void Drop(const MouseEvent& event);
  void EndLostCapture();

  Game& game_;
  CellIndex dragSource_ = kNoCell;
  bool captured_ = false;
  Control capture_;
};
