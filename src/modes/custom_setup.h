// Custom setup: the player empties the board, places and removes marbles, then plays on from the
// composed position.
#pragma once

#include <cstdint>

#include "rules/cell.h"

struct Game;

void Custom(Game& game);
void CustomDone(Game& game);
// The Custom entry's command: enters or ends the setup, decided by the entry's caption.
void CustomMenuClick(Game& game);

// Mouse presses on a cell's images; they only edit while custom setup is active.
void MarbleMouseDown(Game& game, CellIndex cell, std::int16_t button);
void HoleMouseDown(Game& game, CellIndex cell, std::int16_t button);
