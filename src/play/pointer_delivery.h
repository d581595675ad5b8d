// The mouse as a desktop toolkit delivers it to the window's parts, interpreted as the actions the
// player asks of the game. It keeps only what the mouse holds (the part that took a press and keeps
// the mouse, a drag's button, the window's move by its background) and writes nothing of the
// game's:
// - a left press on a shown marble starts a drag while marbles follow drags: the marble is
//   lifted, and the release drops it on the cell under the pointer, or ends the drag outside when
//   the pointer is outside the window or its shape;
// - any other press goes to the part under the pointer, which then holds the mouse: its moves
//   and releases reach it until the last button is up, also outside the window;
// - with no button held, moves reach the part under the pointer.
// The background moves the window and has the three shortcuts: Shift+press redoes, Ctrl+press
// undoes, a right press opens the game menu. In custom setup a left press on a hole places a
// marble and a right press on a marble removes it.
#pragma once

#include <variant>
#include <vector>

#include "play/action.h"
#include "play/command.h"
#include "rules/cell.h"

// What the game shows, which decides where an event goes.
struct PointerScene {
  bool draggedMarbleLifted = false;  // the marble the last drag lifted is still off the board
  bool marbleUnderPointer = false;   // the event's cell shows a marble, which covers its hole
  bool marblesFollowDrags = false;
};

class PointerDelivery {
 public:
  Actions Press(const PointerEvent& event, const PointerScene& scene);
  Actions Move(const PointerEvent& event, const PointerScene& scene);
  Actions Release(const PointerEvent& event, const PointerScene& scene);

  bool movingWindow() const { return movingWindow_; }
  // A drag is under way: its marble is lifted and the left button that lifted it still held.
  bool Dragging(const PointerScene& scene) const {
    return scene.draggedMarbleLifted && dragButtonHeld_;
  }

 private:
  // The part of the window that takes a press and holds the mouse until its last button is up.
  enum class MouseHolder { Sky, Marble, Hole };
  static MouseHolder HolderAt(const PointerEvent& event, const PointerScene& scene);
  Actions DeliverPress(const PointerEvent& event);
  Actions PressSky(const PointerEvent& event);
  void EndLostHold();

  bool held_ = false;
  MouseHolder holder_ = MouseHolder::Sky;
  CellIndex holderCell_ = kNoCell;
  bool dragButtonHeld_ = false;  // the left button of the last drag, still down
  bool movingWindow_ = false;
  // Where the press that started the window's move was, and where the window was then.
  ScreenPoint pressAt_;
  ScreenPoint windowAtPress_;
};
