#pragma once

#include "main_window/game_menu.h"

struct Game;

// Runs the command of a game menu entry; separators have none.
void ChooseMenuEntry(Game& game, MenuEntryId id);
