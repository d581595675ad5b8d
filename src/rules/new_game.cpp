#include "rules/new_game.h"

#include "rules/game.h"

void NewGame(Game& game) {
  for (int row = 0; row < kGridSize; ++row) {
    for (int column = 0; column < kGridSize; ++column) {
      const CellIndex cell = CellAt(row, column);
      if (IsPlayable(cell)) {
        game.SetMarbleShown(cell, true);
      }
      if (cell == kCentreCell) {
        game.SetMarbleShown(cell, false);
      }
    }
  }
  game.moveHistory.Clear();
  game.draggedMarble = kNoCell;
  game.moveCount = 0;
  game.marblesLeft = 32;
  game.Entry(MenuEntryId::Undo).enabled = false;
  game.Entry(MenuEntryId::Redo).enabled = false;
  game.lblMarblesLeft.position = CountLabelPositionOn(kCentreCell);
}
