/*
 * Switches the board between play and editing. The customizing flag gates the mouse presses, while
 * the Custom entry's caption decides whether its next click enters or ends the setup, so the two
 * have to change together.
 */
#include "modes/custom_setup.h"

#include "main_window/background_mouse.h"
#include "modes/initialize.h"
#include "rules/game.h"
#include "rules/new_game.h"

void Custom(Game& game) {
  NewGame(game);
  game.customizing = true;
  // Initialize shows the label again.
  game.lblMarblesLeft.visible = false;
  for (CellImage& marble : game.imgMarble) {
    if (marble.exists) {
      marble.visible = false;
      marble.dragMode = DragMode::Manual;
    }
  }
  game.Entry(MenuEntryId::Custom).caption = kCustomDoneCaption;
}

// The count label stays hidden and marblesLeft is not recounted: play goes on from the composed
// position with the count it had.
void CustomDone(Game& game) {
  game.customizing = false;
  // Undoes the Manual mode set by Custom, for hidden marbles too.
  SetMarbleDragMode(game, DragMode::Automatic);
  game.Entry(MenuEntryId::Custom).caption = kCustomCaption;
}

void CustomMenuClick(Game& game) {
  if (game.Entry(MenuEntryId::Custom).caption == kCustomCaption) {
    Custom(game);
  } else {
    CustomDone(game);
  }
}

void MarbleMouseDown(Game& game, CellIndex cell, std::int16_t button) {
  // Right takes a marble away; left on a hole puts one there.
  if (button == kRightButton && game.customizing) {
    game.SetMarbleShown(cell, false);
  }
}

void HoleMouseDown(Game& game, CellIndex cell, std::int16_t button) {
  if (button == kLeftButton && game.customizing) {
    game.SetMarbleShown(cell, true);
  }
}
