#include "play/menu.h"

#include "play/game.h"

EntryState StateOf(const Game& game, MenuEntryId id) {
  const MenuItem& item = kGameMenu[static_cast<std::size_t>(id)];
  EntryState state{.caption = item.caption};
  switch (id) {
    case MenuEntryId::Custom:
      state.caption = game.mode() == Mode::CustomSetup ? kCustomDoneCaption : kCustomCaption;
      state.enabled = game.mode() != Mode::Demonstration;
      break;
    case MenuEntryId::Redo:
      state.enabled = game.CanRedo();
      break;
    case MenuEntryId::Undo:
      state.enabled = game.CanUndo();
      break;
    case MenuEntryId::Cross:
      state.checked = game.shape() == WindowShape::Cross;
      break;
    case MenuEntryId::Round:
      state.checked = game.shape() == WindowShape::Round;
      break;
    case MenuEntryId::Sound:
      state.checked = game.soundOn();
      break;
    default:
      break;
  }
  return state;
}

Effects Choose(Game& game, MenuEntryId id) {
  if (!StateOf(game, id).enabled) {
    return {};
  }
  // A marble released outside the window goes home before any command changes the game.
  game.PutLiftedBack();
  switch (id) {
    case MenuEntryId::NewGame:
      game.StartNewGame();
      break;
    case MenuEntryId::Custom:
      if (game.mode() == Mode::CustomSetup) {
        game.EndCustomSetup();
      } else {
        game.StartCustomSetup();
      }
      break;
    case MenuEntryId::Redo:
      return game.Redo();
    case MenuEntryId::Undo:
      return game.Undo();
    case MenuEntryId::Demo:
      return game.StartDemonstration();
    case MenuEntryId::Cross:
      game.SetShape(WindowShape::Cross);
      break;
    case MenuEntryId::Round:
      game.SetShape(WindowShape::Round);
      break;
    case MenuEntryId::Sound:
      game.ToggleSound();
      break;
    case MenuEntryId::About: {
      Effects about;
      about.openAbout = true;
      return about;
    }
    case MenuEntryId::Exit: {
      Effects end;
      end.endProgram = true;
      return end;
    }
    case MenuEntryId::Bar0:
    case MenuEntryId::Bar1:
    case MenuEntryId::Bar2:
    case MenuEntryId::Bar3:
      break;
  }
  return {};
}
