#include "main_window/drag_steps.h"

#include "rules/game.h"

void MarbleDragOver(Game& game, CellIndex source) {
  game.SetMarbleShown(source, false);
  game.draggedMarble = source;
}

void MarbleDragDrop(Game& game, CellIndex source) {
  game.draggedMarble = kNoCell;
  game.SetMarbleShown(source, true);
}

void FormDragDrop(Game& game, CellIndex source) {
  MarbleDragDrop(game, source);
}

void ReturnDraggedMarble(Game& game) {
  if (game.draggedMarble != kNoCell) {
    game.SetMarbleShown(game.draggedMarble, true);
    game.draggedMarble = kNoCell;
  }
}
