#include "play/menu.h"

#include <algorithm>

#include "play/game.h"

const MenuItem& ItemOf(MenuEntryId id) {
  return *std::find_if(kGameMenu.begin(), kGameMenu.end(),
                       [id](const MenuItem& item) { return item.id == id; });
}

EntryState StateOf(const Game& game, MenuEntryId id) {
  EntryState state{.caption = ItemOf(id).caption, .enabled = game.CanChoose(id)};
  switch (id) {
    case MenuEntryId::Custom:
      state.caption = game.mode() == Mode::CustomSetup ? kCustomDoneCaption : kCustomCaption;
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
