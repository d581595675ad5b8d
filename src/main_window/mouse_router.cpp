#include "main_window/mouse_router.h"

#include "main_window/background_mouse.h"
#include "main_window/drag_steps.h"
#include "modes/custom_setup.h"
#include "rules/game.h"
#include "rules/jump.h"

bool MouseRouter::Dragging() const {
  return dragSource_ != kNoCell && game_.draggedMarble == dragSource_;
}

void MouseRouter::Press(const MouseEvent& event) {
  if (Dragging()) {
    return;  // other buttons do nothing while a marble is dragged
  }
  // A marble released outside the window goes home before the press can change the board or
  // lift another one.
  ReturnDraggedMarble(game_);
  if (!event.otherButtonsHeld || !captured_) {
    EndLostCapture();
    if (!event.overWindow) {
      return;
    }
    const Control target = ControlAt(game_, event.client);
    if (target.kind == Control::Kind::Marble && event.button == kLeftButton &&
        game_.imgMarble[target.cell].dragMode == DragMode::Automatic) {
      dragSource_ = target.cell;
      captured_ = false;
      // The drag starts over the marble itself, which lifts it off its cell at once.
      MarbleDragOver(game_, dragSource_);
      return;
    }
    capture_ = target;
    captured_ = true;
  }
  DeliverPress(capture_, event);
}

void MouseRouter::DeliverPress(const Control& target, const MouseEvent& event) {
  switch (target.kind) {
    case Control::Kind::Background:
      FormMouseDown(game_, event.button, event.shift, event.screen);
      break;
    case Control::Kind::Marble:
      MarbleMouseDown(game_, target.cell, event.button);
      break;
    case Control::Kind::Hole:
      HoleMouseDown(game_, target.cell, event.button);
      break;
  }
}

void MouseRouter::Move(const MouseEvent& event) {
  if (Dragging()) {
    if (event.overWindow) {
      const Control target = ControlAt(game_, event.client);
      if (target.kind == Control::Kind::Marble) {
        MarbleDragOver(game_, dragSource_);
      }
    }
    return;
  }
  if (!event.otherButtonsHeld) {
    EndLostCapture();
  }
  const bool toBackground = captured_
                                ? capture_.kind == Control::Kind::Background
                                : event.overWindow && ControlAt(game_, event.client) == Control{};
  if (toBackground) {
    FormMouseMove(game_, event.screen);
  }
}

void MouseRouter::Release(const MouseEvent& event) {
  if (Dragging()) {
    if (event.button == kLeftButton) {
      Drop(event);
      dragSource_ = kNoCell;
    }
    return;
  }
  if (captured_ && capture_.kind == Control::Kind::Background) {
    FormMouseUp(game_);
  }
  if (!event.otherButtonsHeld) {
    captured_ = false;
  }
}

// A popup menu opened by a press takes the mouse, and with it the release that ends the press.
// When the mouse comes back with no button held, the captured control gets that release, so that
// the window does not go on following a cursor whose button is up.
void MouseRouter::EndLostCapture() {
  if (captured_ && capture_.kind == Control::Kind::Background) {
    FormMouseUp(game_);
  }
  captured_ = false;
}

void MouseRouter::Drop(const MouseEvent& event) {
  if (!event.overWindow) {
    return;  // released outside the window: no drop, the marble stays lifted
  }
  const Control target = ControlAt(game_, event.client);
  switch (target.kind) {
    case Control::Kind::Background:
      FormDragDrop(game_, dragSource_);
      break;
    case Control::Kind::Marble:
      MarbleDragDrop(game_, dragSource_);
      break;
    case Control::Kind::Hole:
      HoleDragDrop(game_, target.cell, dragSource_);
      break;
  }
}
