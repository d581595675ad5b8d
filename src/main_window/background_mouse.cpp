#include "main_window/background_mouse.h"

#include "main_window/drag_steps.h"
#include "rules/game.h"
#include "rules/undo_redo.h"

void FormMouseDown(Game& game, std::int16_t button, std::int16_t shift, ScreenPoint at) {
  // Four independent tests: Shift+right-click, say, both redoes and opens the menu.
  if (button == kLeftButton) {
    // The window's place is read now, not remembered: whoever moved it last, the drag goes on
    // from where it stands.
    game.moveStartCursor = at;
    game.moveStartWindow = game.platform.WindowPosition();
    game.movingWindow = true;
  }
  if (shift == kShiftKey) {
    Redo(game);
  }
  if (shift == kCtrlKey) {
    Undo(game);
  }
  if (button == kRightButton) {
    game.platform.ShowGameMenu();
  }
}

void FormMouseMove(Game& game, ScreenPoint at) {
  if (game.movingWindow) {
    // Measured from the press, in whole screen pixels: the window keeps the offset to the pointer
    // it had at the press, with no rounding that could add up over the moves.
    game.platform.MoveWindow({game.moveStartWindow.x + (at.x - game.moveStartCursor.x),
                              game.moveStartWindow.y + (at.y - game.moveStartCursor.y)});
  }
  ReturnDraggedMarble(game);
}

void FormMouseUp(Game& game) {
  game.movingWindow = false;
}
