#include "modes/menu_commands.h"

#include "main_window/drag_steps.h"
#include "main_window/window_shapes.h"
#include "modes/custom_setup.h"
#include "modes/demonstration.h"
#include "modes/initialize.h"
#include "rules/game.h"
#include "rules/new_game.h"
#include "rules/undo_redo.h"

bool EntryEnabled(Game& game, MenuEntryId id) {
  // The demonstration's script expects the board it left: no undo or redo under it.
  const bool takesMovesBack = id == MenuEntryId::Undo || id == MenuEntryId::Redo;
  return game.Entry(id).enabled && !(takesMovesBack && game.timDemo.enabled);
}

void ChooseMenuEntry(Game& game, MenuEntryId id) {
  // A menu offers no way to choose a disabled or hidden entry.
  if (!EntryEnabled(game, id) || !game.Entry(id).visible) {
    return;
  }
  // A marble released outside the window goes home before any command changes the game.
  ReturnDraggedMarble(game);
  switch (id) {
    case MenuEntryId::NewGame:
      Initialize(game);
      NewGame(game);
      break;
    case MenuEntryId::Custom:
      CustomMenuClick(game);
      break;
    case MenuEntryId::Redo:
      Redo(game);
      break;
    case MenuEntryId::Undo:
      Undo(game);
      break;
    case MenuEntryId::Demo:
      Demo(game);
      break;
    case MenuEntryId::Cross:
      CrossMenuClick(game);
      break;
    case MenuEntryId::Round:
      RoundMenuClick(game);
      break;
    case MenuEntryId::Sound: {
      MenuEntry& sound = game.Entry(MenuEntryId::Sound);
      sound.checked = !sound.checked;
      break;
    }
    case MenuEntryId::About:
      game.platform.ShowAboutDialog();
      break;
    case MenuEntryId::Exit:
      game.platform.EndProgram();
      break;
    case MenuEntryId::Bar0:
    case MenuEntryId::Bar1:
    case MenuEntryId::Bar2:
    case MenuEntryId::Bar3:
      break;
  }
}
