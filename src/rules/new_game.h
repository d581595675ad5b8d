#pragma once

struct Game;

// Sets up the starting position (every playable cell but the centre holds a marble) and resets
// the history, the counters, undo/redo availability and the count label.
void NewGame(Game& game);
