#pragma once

struct Game;

inline constexpr const char* kAppTitle = "Tolvaro";
// The window's outer size while running, in twips (520 pixels at 15 twips per pixel).
inline constexpr double kWindowSizeTwips = 7800;

// The main window's load step: size and centre it, cut it round, create the cell images and start
// a new game.
void FormLoad(Game& game);
