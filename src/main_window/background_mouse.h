// The mouse on the window's background: moving the window and the three shortcuts.
#pragma once

#include <cstdint>

struct Game;

// Button codes and the Shift sum, as the mouse events report them.
enum MouseButtonCode : std::int16_t { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
enum ShiftCode : std::int16_t { kShiftKey = 1, kCtrlKey = 2, kAltKey = 4 };

void FormMouseDown(Game& game, std::int16_t button, std::int16_t shift);
void FormMouseMove(Game& game);
void FormMouseUp(Game& game);

// Rounds to the nearest integer, halves to the even neighbour (7.5 gives 8, 6.5 gives 6).
std::int32_t RoundHalfEven(double value);
