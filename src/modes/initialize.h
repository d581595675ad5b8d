#pragma once

struct Game;

// The mode reset: ends custom setup and the demonstration, shows the count label and gives every
// marble back its automatic drag. It leaves the board and the history to NewGame.
void Initialize(Game& game);

// Switches every existing marble image, cells 0 to 46 in order, to the given drag mode.
enum class DragMode;
void SetMarbleDragMode(Game& game, DragMode mode);
