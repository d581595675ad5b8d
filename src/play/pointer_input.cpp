// Turns the mouse over the board into the game's steps, the way a desktop toolkit delivers it
// to the window's controls:
// - a left press on a marble starts a drag while marbles follow drags: the marble is lifted, and
//   the release drops it on the cell under the pointer, or nowhere when the pointer is outside
//   the window or its shape (the marble then stays lifted until the pointer passes over the sky);
// - any other press goes to the control under the pointer, which then keeps the mouse: its moves
//   and releases reach it until the last button is up, also outside the window;
// - with no button held, moves reach the control under the pointer.
// The background moves the window and has the three shortcuts: Shift+press redoes, Ctrl+press
// undoes, a right press opens the game menu.
#include "play/game.h"

using Kind = PointerHold::Kind;

namespace {

// The shortcuts on the background take one modifier key alone.
constexpr ModifierKeys kShiftAlone{.shift = true};
constexpr ModifierKeys kCtrlAlone{.ctrl = true};

}  // namespace

class Game::PointerInput {
 public:
  explicit PointerInput(Game& game) : game_(game), hold_(game.pointer_) {}

  Effects Press(const PointerEvent& event);
  Effects Move(const PointerEvent& event);
  Effects Release(const PointerEvent& event);

 private:
  struct Control {
    Kind kind = Kind::Background;
    CellIndex cell = kNoCell;
  };
  Control ControlAt(CellIndex cell) const;

  Effects DeliverPress(const Control& target, const PointerEvent& event);
  Effects PressBackground(const PointerEvent& event);
  Effects MoveOverBackground(ScreenPoint at);
  void EndLostCapture();

  Game& game_;
  PointerHold& hold_;
};

Effects Game::Run(const PointerPress& press) {
  return PointerInput(*this).Press(press.event);
}

Effects Game::Run(const PointerMove& move) {
  return PointerInput(*this).Move(move.event);
}

Effects Game::Run(const PointerRelease& release) {
  return PointerInput(*this).Release(release.event);
}

Game::PointerInput::Control Game::PointerInput::ControlAt(CellIndex cell) const {
  if (cell == kNoCell) {
    return {};
  }
  // A shown marble covers its hole.
  return {game_.MarbleShownOn(cell) ? Kind::Marble : Kind::Hole, cell};
}

Effects Game::PointerInput::Press(const PointerEvent& event) {
  if (game_.Dragging()) {
    return {};  // other buttons do nothing while a marble is dragged
  }
  // A mouse player does not need the keyboard's cursor.
  if (event.overWindow) {
    game_.cursorShown_ = false;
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

Effects Game::PointerInput::DeliverPress(const Control& target, const PointerEvent& event) {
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
Effects Game::PointerInput::PressBackground(const PointerEvent& event) {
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

Effects Game::PointerInput::Move(const PointerEvent& event) {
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

// Measured from the press in whole screen pixels: the window keeps the offset to the pointer
// that it had at the press, with no rounding that could add up over the moves.
Effects Game::PointerInput::MoveOverBackground(ScreenPoint at) {
  if (!hold_.movingWindow) {
    return {};
  }
  return Effects::MoveWindowTo({hold_.windowAtPress.x + (at.x - hold_.pressAt.x),
                                hold_.windowAtPress.y + (at.y - hold_.pressAt.y)});
}

// The drag's release drops its marble on the cell under the pointer. Released where the window
// does not get the mouse, the marble stays lifted.
Effects Game::PointerInput::Release(const PointerEvent& event) {
  if (game_.Dragging()) {
    if (event.button != MouseButton::Left) {
      return {};
    }
    if (!event.overWindow) {
      game_.EndDragOutside();
      return {};
    }
    return game_.DropOn(event.cell);
  }
  if (hold_.captured && hold_.capture == Kind::Background) {
    hold_.movingWindow = false;
  }
  if (!event.otherButtonsHeld) {
    hold_.captured = false;
  }
  return {};
}

// A popup menu opened by a press takes the mouse, and with it the release that ends the press.
// When the mouse comes back with no button held, the captured control gets that release, so that
// the window does not go on following a cursor whose button is up.
void Game::PointerInput::EndLostCapture() {
  if (hold_.captured && hold_.capture == Kind::Background) {
    hold_.movingWindow = false;
  }
  hold_.captured = false;
}
