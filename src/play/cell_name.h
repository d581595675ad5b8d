// Where a cell lies, as the window's texts and a screen reader say it: "第R行第C列", rows and
// columns counted from 1 at the top left. UTF-8.
#pragma once

#include <string>

#include "rules/cell.h"

std::string CellPlaceName(CellIndex cell);
