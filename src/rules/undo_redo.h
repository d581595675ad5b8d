#pragma once

struct Game;

// Takes back the last move of the current line; does nothing while the Undo entry is disabled or
// a demonstration runs.
void Undo(Game& game);
// Replays the next undone move; does nothing while the Redo entry is disabled or a demonstration
// runs.
void Redo(Game& game);
