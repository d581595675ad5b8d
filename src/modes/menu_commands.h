#pragma once

#include "main_window/game_menu.h"

struct Game;

// Whether the entry can be chosen now: its own state, and no undo or redo while a demonstration
// runs.
bool EntryEnabled(Game& game, MenuEntryId id);
// Runs the command of a game menu entry; separators have none.
void ChooseMenuEntry(Game& game, MenuEntryId id);
