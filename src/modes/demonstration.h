// The demonstration: a fixed 31-move solution played one move a tick through the same drag-over
// and hole-drop steps as a player's drag, then three ticks of rest and back to a new game.
#pragma once

#include <array>

#include "rules/move_history.h"

struct Game;

inline constexpr int kDemoMoves = 31;
inline constexpr int kDemoLastTick = 34;

// Row k-1 is the move of tick k.
extern const std::array<RecordedMove, kDemoMoves> kDemoScript;

// The Demonstration entry's command.
void Demo(Game& game);
// One tick of the demonstration timer.
void DemoTimerTick(Game& game);
