// Whether a game menu entry's command runs now; the menu shows the others disabled, and a disabled
// entry does nothing.
#pragma once

#include "play/command.h"
#include "play/line_of_play.h"

bool CanChoose(const LineOfPlay& line, MenuEntryId id);
