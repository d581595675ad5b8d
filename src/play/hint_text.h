// What a hint says, in the window and to a screen reader. Rows and columns count from 1, as the
// cells' accessible names do. UTF-8.
#pragma once

#include <string>

#include "rules/cell.h"
#include "rules/position.h"
#include "solver/solver.h"

// The text of the hint for the board it was found on.
std::string HintText(const Hint& hint, const Position& board);

// What the name of the marble to move adds while the hint shows: the hole it jumps to.
std::string HintTargetNote(CellIndex target);
