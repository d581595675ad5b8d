// A jump: the rule check and move that a drop on a hole runs, and the two steps that undo, redo
// and the demonstration share with it.
#pragma once

#include "rules/cell.h"

struct Game;

// A marble image (source) dropped on the hole image of cell target.
void HoleDragDrop(Game& game, CellIndex target, CellIndex source);

// Plays Drop.wav from the program's folder if the Sound entry is checked.
void PlayDropSound(Game& game);

// Puts the count label on a cell.
void PlaceCounterLabel(Game& game, CellIndex cell);
