// The demonstration's solution from the starting position: one move a tick, the last leaving a
// single marble on the centre.
#pragma once

#include <array>

#include "rules/jump.h"

inline constexpr int kDemoMoves = 31;

// Row k-1 is the move of tick k.
inline constexpr std::array<Move, kDemoMoves> kDemoScript{{
    {22, 24}, {9, 23},  {14, 16}, {17, 15}, {19, 17}, {4, 18},  {25, 11}, {2, 4},
    {4, 18},  {30, 16}, {44, 30}, {39, 25}, {25, 11}, {11, 9},  {9, 23},  {23, 37},
    {28, 14}, {14, 16}, {16, 18}, {34, 32}, {31, 33}, {20, 34}, {34, 32}, {46, 44},
    {44, 30}, {29, 31}, {31, 33}, {33, 19}, {19, 17}, {17, 31}, {38, 24},
}};
