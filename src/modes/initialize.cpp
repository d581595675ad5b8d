/*
 * Puts flags, menu entry, timer and pointer back for ordinary play, whichever mode was running.
 */
#include "modes/initialize.h"

#include "rules/game.h"

void SetMarbleDragMode(Game& game, DragMode mode) {
  for (CellImage& marble : game.imgMarble) {
    if (marble.exists) {
      marble.dragMode = mode;
    }
  }
}

void Initialize(Game& game) {
  game.customizing = false;
  game.Entry(MenuEntryId::Custom).caption = kCustomCaption;
  game.Entry(MenuEntryId::Custom).enabled = true;
  game.demoTick = 0;
  game.lblMarblesLeft.visible = true;
  // DemoTimerTick calls Initialize on its last tick, so the timer is stopped from its own handler.
  game.timDemo.enabled = false;
  game.mousePointer = MousePointer::Default;
  SetMarbleDragMode(game, DragMode::Automatic);
}
