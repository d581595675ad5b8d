// A position's number among all positions of as many marbles: its marbles' playable cells, counted
// 0..32 in cell order, as a combination numbered in colexicographic order (the combination
// c1 < c2 < ... < ck is number C(c1, 1) + C(c2, 2) + ... + C(ck, k)). The numbers of k marbles run
// from 0 to C(33, k) - 1 without a gap, and go up with the position's own value as a word, so a
// sorted list of positions is a sorted list of numbers.
#pragma once

#include <cstdint>

#include "solver/board_bits.h"

// The number of positions of `marbles` marbles (0..33): C(33, marbles).
std::uint64_t CombinationCount(int marbles);
// The position's number among the positions of as many marbles; below 2^31 for any count.
std::uint32_t CombinationRank(Bits position);
