#include "main_window/background_mouse.h"

#include <cmath>

#include "main_window/drag_steps.h"
#include "rules/game.h"
#include "rules/undo_redo.h"

std::int32_t RoundHalfEven(double value) {
  return static_cast<std::int32_t>(std::nearbyint(value));  // the default mode rounds to even
}

void FormMouseDown(Game& game, std::int16_t button, std::int16_t shift) {
  // Four independent tests: Shift+right-click, say, both redoes and opens the menu.
  if (button == kLeftButton) {
    const ScreenPoint cursor = game.platform.GetCursorPos();
    game.lastCursorX = cursor.x;
    game.lastCursorY = cursor.y;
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

void FormMouseMove(Game& game) {
  if (game.movingWindow) {
    const std::int32_t twipsX = RoundHalfEven(game.platform.TwipsPerPixelX());
    const std::int32_t twipsY = RoundHalfEven(game.platform.TwipsPerPixelY());
    // The cursor's screen position, not the event's: a move caused by the window's own
    // movement then gives a zero delta.
    const ScreenPoint cursor = game.platform.GetCursorPos();
    const std::int32_t dx = (cursor.x - game.lastCursorX) * twipsX;
    const std::int32_t dy = (cursor.y - game.lastCursorY) * twipsY;
    game.lastCursorX = cursor.x;
    game.lastCursorY = cursor.y;
    game.windowLeft += dx;
    game.windowTop += dy;
  }
  ReturnDraggedMarble(game);
}

void FormMouseUp(Game& game) {
  game.movingWindow = false;
}
