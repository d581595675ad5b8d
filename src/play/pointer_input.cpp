#include "play/pointer_input.h"

#include "play/game.h"

using Kind = PointerHold::Kind;

namespace {

// The shortcuts on the background take one modifier key alone.
constexpr ModifierKeys kShiftAlone{.shift = true};
constexpr ModifierKeys kCtrlAlone{.ctrl = true};

}  // namespace

PointerInput::Control PointerInput::ControlAt(CellIndex cell) const {
  if (cell == kNoCell) {
    return {};
  }
  // A shown marble covers its hole.
  return {game_.MarbleShownOn(cell) ? Kind::Marble : Kind::Hole, cell};
}

Effects PointerInput::Press(const PointerEvent& event) {
  if (game_.Dragging()) {
    return {};  // other buttons do nothing while a marble is dragged
  }
  // A marble released outside the window goes home before the press can change the board or
  // lift another one. A mouse player does not need the keyboard's cursor.
  game_.PutLiftedBack();
  if (event.overWindow) {
    game_.ShowCursor(false);
  }
  if (!event.otherButtonsHeld || !hold_.captured) {
    EndLostCapture();
    if (!event.overWindow) {
      return {};
    }
    const Control target = ControlAt(event.cell);
    if (target.kind == Kind::Marble && event.button == MouseButton::Left &&
        game_.MarblesDraggable()) {
      game_.Lift(target.cell, LiftedBy::Drag);
      return {};
    }
    hold_.captured = true;
    hold_.capture = target.kind;
    hold_.captureCell = target.cell;
  }
  return DeliverPress({hold_.capture, hold_.captureCell}, event);
}

Effects PointerInput::DeliverPress(const Control& target, const PointerEvent& event) {
  switch (target.kind) {
    case Kind::Background:
      return PressBackground(event);
    case Kind::Marble:
      if (event.button == MouseButton::Right) {
        game_.RemoveMarble(target.cell);
      }
      break;
    case Kind::Hole:
      if (event.button == MouseButton::Left) {
        game_.PlaceMarble(target.cell);
      }
      break;
  }
  return {};
}

// Four independent tests: Shift+right-click, say, both redoes and opens the menu.
Effects PointerInput::PressBackground(const PointerEvent& event) {
  Effects effects;
  if (event.button == MouseButton::Left) {
    hold_.movingWindow = true;
    hold_.pressAt = event.screen;
    hold_.windowAtPress = event.window;
  }
  if (event.modifiers == kShiftAlone) {
    effects += game_.Redo();
  }
  if (event.modifiers == kCtrlAlone) {
    effects += game_.Undo();
  }
  if (event.button == MouseButton::Right) {
    effects.openMenu = true;
  }
  return effects;
}

Effects PointerInput::Move(const PointerEvent& event) {
  if (game_.Dragging()) {
    return {};
  }
  if (!event.otherButtonsHeld) {
    EndLostCapture();
  }
  const bool toBackground = hold_.captured ? hold_.capture == Kind::Background
                                           : event.overWindow && event.cell == kNoCell;
  return toBackground ? MoveOverBackground(event.screen) : Effects{};
}

// Every move over the sky brings home a marble whose drag ended outside the window; a marble
// lifted by keys is not the mouse's to put back.
Effects PointerInput::MoveOverBackground(ScreenPoint at) {
  if (game_.liftedBy() == LiftedBy::Drag) {
    game_.PutLiftedBack();
  }
  if (!hold_.movingWindow) {
    return {};
  }
  // Measured from the press in whole screen pixels: the window keeps the offset to the pointer
  // that it had at the press, with no rounding that could add up over the moves.
  return Effects::MoveWindowTo({hold_.windowAtPress.x + (at.x - hold_.pressAt.x),
                                hold_.windowAtPress.y + (at.y - hold_.pressAt.y)});
}

Effects PointerInput::Release(const PointerEvent& event) {
  Effects effects;
  if (game_.Dragging()) {
    if (event.button == MouseButton::Left) {
      Drop(event, effects);
    }
    return effects;
  }
  if (hold_.captured && hold_.capture == Kind::Background) {
    hold_.movingWindow = false;
  }
  if (!event.otherButtonsHeld) {
    hold_.captured = false;
  }
  return effects;
}

// A popup menu opened by a press takes the mouse, and with it the release that ends the press.
// When the mouse comes back with no button held, the captured control gets that release, so that
// the window does not go on following a cursor whose button is up.
void PointerInput::EndLostCapture() {
  if (hold_.captured && hold_.capture == Kind::Background) {
    hold_.movingWindow = false;
  }
  hold_.captured = false;
}

void PointerInput::Drop(const PointerEvent& event, Effects& effects) {
  if (!event.overWindow) {
    game_.EndDragOutside();  // no drop: the marble stays lifted
    return;
  }
  if (ControlAt(event.cell).kind == Kind::Hole) {
    effects += game_.DropOnHole(event.cell);
  } else {
    game_.PutLiftedBack();
  }
}
