#include "play/keyboard_input.h"

#include "play/game.h"
#include "play/menu.h"

namespace {

Effects Activate(Game& game) {
  const CellIndex cell = game.cursor();
  if (game.mode() == Mode::CustomSetup) {
    if (game.board().HasMarble(cell)) {
      game.RemoveMarble(cell);
    } else {
      game.PlaceMarble(cell);
    }
    return {};
  }
  if (game.lifted() == kNoCell) {
    game.Lift(cell, LiftedBy::Keys);
    return {};
  }
  // With a marble lifted, the cursor's cell is where it goes: a hole takes the drop (the lifted
  // marble's own cell shows one too), a marble sends it back.
  if (game.MarbleShownOn(cell)) {
    game.PutLiftedBack();
    return {};
  }
  return game.DropOnHole(cell);
}

}  // namespace

Effects PressKey(Game& game, BoardKey key) {
  switch (key) {
    case BoardKey::Undo:
      return Choose(game, MenuEntryId::Undo);
    case BoardKey::Redo:
      return Choose(game, MenuEntryId::Redo);
    case BoardKey::Menu: {
      Effects menu;
      menu.openMenu = true;
      menu.menuAtCell = game.cursor();
      return menu;
    }
    case BoardKey::Hint:
      return game.mode() == Mode::Playing ? game.AskHint() : Effects{};
    default:
      break;
  }
  // The board keys: none works under the demonstration's script.
  if (game.mode() == Mode::Demonstration) {
    return {};
  }
  game.ShowCursor(true);
  switch (key) {
    case BoardKey::Left:
      game.MoveCursor(0, -1);
      break;
    case BoardKey::Right:
      game.MoveCursor(0, 1);
      break;
    case BoardKey::Up:
      game.MoveCursor(-1, 0);
      break;
    case BoardKey::Down:
      game.MoveCursor(1, 0);
      break;
    case BoardKey::Activate:
      return Activate(game);
    case BoardKey::Cancel:
      game.PutLiftedBack();
      break;
    default:
      break;
  }
  return {};
}
