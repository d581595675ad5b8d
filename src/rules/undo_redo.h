#pragma once

struct Game;

// Takes back the last move of the current line; does nothing while the Undo entry is disabled.
void Undo(Game& game);
// Replays the next undone move; does nothing while the Redo entry is disabled.
void Redo(Game& game);
