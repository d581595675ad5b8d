// The mouse on the window's background: moving the window and the three shortcuts.
#pragma once

#include <cstdint>

#include "platform/platform.h"

struct Game;

// Button codes and the Shift sum, as the mouse events report them.
enum MouseButtonCode : std::int16_t { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
enum ShiftCode : std::int16_t { kShiftKey = 1, kCtrlKey = 2, kAltKey = 4 };

// at is where the event happened on the screen, in screen pixels.
void FormMouseDown(Game& game, std::int16_t button, std::int16_t shift, ScreenPoint at);
void FormMouseMove(Game& game, ScreenPoint at);
void FormMouseUp(Game& game);
