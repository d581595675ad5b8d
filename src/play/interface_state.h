// The player's interface state: what the game shows and keeps for the player beside the line of
// play. The executor (executor.h, steps.h) is its one writer; the end table (command_ends.h)
// says what a command ends of it before the command runs.
#pragma once

#include <optional>

#include "play/notice.h"
#include "rules/cell.h"
#include "rules/jump.h"
#include "solver/solver.h"

enum class WindowShape { Round, Cross };

// A marble lifted off the board, and the input it belongs to: a mouse drag or the keys. Whether a
// drag's button is still held is the mouse's delivery's to know.
enum class LiftedBy { Drag, Keys };
struct LiftedMarble {
  CellIndex cell = kNoCell;
  LiftedBy by = LiftedBy::Drag;
};

// The keyboard's cursor: on a playable cell, the centre at a new game. It shows once a board key
// has been pressed, until a mouse press on the board hides it.
struct KeyboardCursor {
  CellIndex cell = kCentreCell;
  bool shown = false;
};

// What the game tells the player in the strip above the board until their next action: the hint
// found, or a notice in its place.
struct ToldPlayer {
  std::optional<Hint> hint;
  std::optional<Notice> notice;
};

// The hint's search under way off the desktop's thread: the number of the latest request, and
// whether its answer is still awaited.
struct HintSearchState {
  int request = 0;
  bool searching = false;
};

// The play-out: the hint's line played by itself, one move a tick of the desktop's timer.
struct PlayOut {
  std::optional<Hint> next;  // the answer for the board as it stands, for the next tick
  std::optional<Move> last;  // the move it made last; none before its first
};

struct InterfaceState {
  std::optional<LiftedMarble> lifted;
  KeyboardCursor cursor;
  ToldPlayer told;
  HintSearchState search;
  std::optional<PlayOut> playOut;
  bool soundOn = false;
  WindowShape shape = WindowShape::Round;
};
