#include "play/pointer_input.h"

#include "play/game.h"

PointerInput::Control PointerInput::ControlAt(CellIndex cell) const {
  if (cell == kNoCell) {
    return {};
  }
  // A shown marble covers its hole.
  return {game_.MarbleShownOn(cell) ? Control::Kind::Marble : Control::Kind::Hole, cell};
}

bool PointerInput::Dragging() const {
  return dragSource_ != kNoCell && game_.lifted() == dragSource_;
}

Effects PointerInput::Press(const PointerEvent& event) {
  if (Dragging()) {
    return {};  // other buttons do nothing while a marble is dragged
  }
  // A marble released outside the window goes home before the press can change the board or
  // lift another one. A mouse player does not need the keyboard's cursor.
  game_.PutLiftedBack();
  if (event.overWindow) {
    game_.ShowCursor(false);
  }
  if (!event.otherButtonsHeld || !captured_) {
    EndLostCapture();
    if (!event.overWindow) {
      return {};
    }
    const Control target = ControlAt(event.cell);
    if (target.kind == Control::Kind::Marble && event.button == kLeftButton &&
        game_.MarblesDraggable()) {
      dragSource_ = target.cell;
      game_.Lift(target.cell);
      return {};
    }
    capture_ = target;
    captured_ = true;
  }
  return DeliverPress(capture_, event);
}

Effects PointerInput::DeliverPress(const Control& target, const PointerEvent& event) {
  switch (target.kind) {
    case Control::Kind::Background:
      return PressBackground(event);
    case Control::Kind::Marble:
      if (event.button == kRightButton) {
        game_.RemoveMarble(target.cell);
      }
      break;
    case Control::Kind::Hole:
      if (event.button == kLeftButton) {
        game_.PlaceMarble(target.cell);
      }
      break;
  }
  return {};
}

// Four independent tests: Shift+right-click, say, both redoes and opens the menu.
Effects PointerInput::PressBackground(const PointerEvent& event) {
  Effects effects;
  if (event.button == kLeftButton) {
    movingWindow_ = true;
    pressAt_ = event.screen;
    windowAtPress_ = event.window;
  }
  if (event.shift == kShiftKey) {
    effects += game_.Redo();
  }
  if (event.shift == kCtrlKey) {
    effects += game_.Undo();
  }
  if (event.button == kRightButton) {
    effects.openMenu = true;
  }
  return effects;
}

Effects PointerInput::Move(const PointerEvent& event) {
  if (Dragging()) {
    return {};
  }
  if (!event.otherButtonsHeld) {
    EndLostCapture();
  }
  const bool toBackground = captured_ ? capture_.kind == Control::Kind::Background
                                      : event.overWindow && event.cell == kNoCell;
  return toBackground ? MoveOverBackground(event.screen) : Effects{};
}

// Every move over the sky brings home a marble whose drag ended outside the window.
Effects PointerInput::MoveOverBackground(ScreenPoint at) {
  game_.PutLiftedBack();
  if (!movingWindow_) {
    return {};
  }
  // Measured from the press in whole screen pixels: the window keeps the offset to the pointer
  // that it had at the press, with no rounding that could add up over the moves.
  return Effects::MoveWindowTo(
      {windowAtPress_.x + (at.x - pressAt_.x), windowAtPress_.y + (at.y - pressAt_.y)});
}

Effects PointerInput::Release(const PointerEvent& event) {
  Effects effects;
  if (Dragging()) {
    if (event.button == kLeftButton) {
      Drop(event, effects);
      dragSource_ = kNoCell;
    }
    return effects;
  }
  if (captured_ && capture_.kind == Control::Kind::Background) {
    movingWindow_ = false;
  }
  if (!event.otherButtonsHeld) {
    captured_ = false;
  }
  return effects;
}

// A popup menu opened by a press takes the mouse, and with it the release that ends the press.
// When the mouse comes back with no button held, the captured control gets that release, so that
// the window does not go on following a cursor whose button is up.
void PointerInput::EndLostCapture() {
  if (captured_ && capture_.kind == Control::Kind::Background) {
    movingWindow_ = false;
  }
  captured_ = false;
}

void PointerInput::Drop(const PointerEvent& event, Effects& effects) {
  if (!event.overWindow) {
    return;  // released outside the window: no drop, the marble stays lifted
  }
  if (ControlAt(event.cell).kind == Control::Kind::Hole) {
    effects += game_.DropOnHole(event.cell);
  } else {
    game_.PutLiftedBack();
  }
}
