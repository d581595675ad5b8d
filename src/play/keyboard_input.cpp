// The board played from the keyboard: the arrows move the cursor from cell to cell, Space or
// Enter lifts the marble under it and then drops it on the cursor's cell (through the same jump
// rule as a drag), Escape puts a lifted marble back (Handle's rule does that). In custom setup
// Space or Enter places or removes a marble; during a demonstration the board keys do nothing.
// The shortcuts for Undo, Redo and the menu work as the menu's own entries. The hint key asks for
// a hint while playing only.
#include "play/game.h"

Effects Game::Run(BoardKey key) {
  switch (key) {
    case BoardKey::Undo:
      return Run(MenuEntryId::Undo);
    case BoardKey::Redo:
      return Run(MenuEntryId::Redo);
    case BoardKey::Menu: {
      Effects menu;
      menu.openMenu = true;
      menu.menuAtCell = cursor_;
      return menu;
    }
    case BoardKey::Hint:
      return mode_ == Mode::Playing ? AskHint() : Effects{};
    default:
      break;
  }
  // The board keys: none works under the demonstration's script.
  if (mode_ == Mode::Demonstration) {
    return {};
  }
  cursorShown_ = true;
  switch (key) {
    case BoardKey::Left:
      MoveCursor(0, -1);
      break;
    case BoardKey::Right:
      MoveCursor(0, 1);
      break;
    case BoardKey::Up:
      MoveCursor(-1, 0);
      break;
    case BoardKey::Down:
      MoveCursor(1, 0);
      break;
    case BoardKey::Activate:
      return ActivateCursorCell();
    default:
      break;
  }
  return {};
}

Effects Game::ActivateCursorCell() {
  if (mode_ == Mode::CustomSetup) {
    if (board_.HasMarble(cursor_)) {
      RemoveMarble(cursor_);
    } else {
      PlaceMarble(cursor_);
    }
    return {};
  }
  if (lifted_.cell == kNoCell) {
    Lift(cursor_, LiftedBy::Keys);
    return {};
  }
  // With a marble lifted, the cursor's cell is where it goes: a hole takes the jump the rule
  // allows (the lifted marble's own cell shows one too), a marble sends it home.
  return DropOn(cursor_);
}
