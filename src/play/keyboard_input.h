// The board played from the keyboard: the arrows move the cursor from cell to cell, Space or
// Enter lifts the marble under it and then tries the jump to the cursor's cell (a drop on that
// hole, through the same rule as a drag), Escape puts a lifted marble back. In custom setup Space
// or Enter places or removes a marble; during a demonstration the board keys do nothing. The
// shortcuts for Undo, Redo and the menu work as the menu's own entries. The hint key asks for a
// hint while playing only. Reached through
// Game::Handle.
#pragma once

#include "play/command.h"

class Game;

Effects PressKey(Game& game, BoardKey key);
