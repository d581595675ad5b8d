// The event steps around a marble's drag. The drag itself belongs to the window; these steps
// lift the marble off its cell and put it back wherever the drag does not end in a jump.
#pragma once

#include "rules/cell.h"

struct Game;

// The dragged marble (source) passes over any marble image, including itself.
void MarbleDragOver(Game& game, CellIndex source);
// The dragged marble is dropped on a marble image.
void MarbleDragDrop(Game& game, CellIndex source);
// The dragged marble is dropped on the window's background.
void FormDragDrop(Game& game, CellIndex source);
// Every mouse move over the background: a marble whose drag ended outside the window comes back.
void ReturnDraggedMarble(Game& game);
