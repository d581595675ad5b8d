#include "main_window/form_load.h"

#include <cmath>
#include <cstdint>

#include "main_window/window_shapes.h"
#include "rules/game.h"
#include "rules/new_game.h"

void FormLoad(Game& game) {
  // On a screen smaller than the window it overhangs both opposite edges equally.
  const double left = (game.platform.ScreenWidthTwips() - kWindowSizeTwips) / 2;
  const double top = (game.platform.ScreenHeightTwips() - kWindowSizeTwips) / 2;
  game.platform.MoveWindow(
      {static_cast<std::int32_t>(std::lround(left / game.platform.TwipsPerPixelX())),
       static_cast<std::int32_t>(std::lround(top / game.platform.TwipsPerPixelY()))});
  RoundForm(game);
  game.Entry(MenuEntryId::Round).checked = true;
  game.caption = kAppTitle;

  game.imgMarble[0] = {.exists = true, .visible = false, .dragMode = DragMode::Automatic};
  game.imgHole[0] = {.exists = true, .visible = false, .dragMode = DragMode::Automatic};
  for (int row = 0; row < kGridSize; ++row) {
    for (int column = 0; column < kGridSize; ++column) {
      if (IsCornerCell(row, column)) {
        continue;
      }
      const CellIndex cell = CellAt(row, column);
      // New elements copy their template and start hidden; only the holes are shown here.
      game.imgMarble[cell] = game.imgMarble[0];
      game.imgHole[cell] = game.imgHole[0];
      game.imgHole[cell].visible = true;
    }
  }
  NewGame(game);
}
