// The game as the player plays it, a composer of parts with one job each:
// - the end table (command_ends.h): what a command ends before it runs;
// - the interpreter (interpreter.h, with the mouse's delivery, pointer_delivery.h): the actions
//   a command asks for;
// - the executor (executor.h): carries the actions out, the one writer of the line of play
//   (line_of_play.h: the board, the moves and loads, the mode, the demonstration's tick, the
//   count's hole) and of the player's interface state (interface_state.h: the lifted marble, the
//   cursor, the hint or notice told, the search, the play-out, sound, shape).
// Handle is the only way in: every input reaches the game as a command, and Handle returns what
// the desktop must do. Everything else that is public reads.
#pragma once

#include <optional>

#include "play/command.h"
#include "play/command_ends.h"
#include "play/effects.h"
#include "play/executor.h"
#include "play/interface_state.h"
#include "play/interpreter.h"
#include "play/line_of_play.h"
#include "play/notice.h"
#include "rules/history.h"
#include "rules/position.h"
#include "solver/solver.h"

class Game {
 public:
  static constexpr int kDemoLastTick = LineOfPlay::kDemoLastTick;

  // The one way in for every input: what the command ends goes first (EndsOf), then its actions
  // are carried out.
  Effects Handle(const Command& command);
  // What the command would end, the game as it stands: the window drops a waiting paste by it.
  Ends EndsOf(const Command& command) const;

  // What the board shows.
  const Position& board() const { return line().board(); }
  const History& history() const { return line().history(); }
  Mode mode() const { return line().mode(); }
  int demoTick() const { return line().demoTick(); }
  int MarblesLeft() const { return board().MarbleCount(); }
  // A lifted marble stays in the position, but its cell shows the empty hole.
  const std::optional<LiftedMarble>& lifted() const { return state().lifted; }
  bool MarbleShownOn(CellIndex cell) const;
  // A drag is under way while the button that lifted its marble is held.
  bool Dragging() const { return interpreter_.Dragging(line(), state()); }
  bool MovingWindow() const { return interpreter_.movingWindow(); }
  // Marbles follow a drag only in play: custom setup edits by clicks, the demonstration plays.
  bool MarblesDraggable() const { return mode() == Mode::Playing; }

  // The count label stands on the hole that the last move, undo or redo emptied. Custom setup
  // hides it until the next new game.
  CellIndex countLabelCell() const { return line().countHole(); }
  bool countShown() const { return line().countShown(); }

  bool soundOn() const { return state().soundOn; }
  WindowShape shape() const { return state().shape; }

  // Undo and redo follow the line of play in every mode, the demonstration's too. At the first
  // position of a pasted or opened game, undo brings back the game it replaced, and redo goes
  // forward into it again.
  bool CanUndo() const { return line().CanUndo(); }
  bool CanRedo() const { return line().CanRedo(); }
  // Whether a menu entry's command runs now; the menu shows the others disabled.
  bool CanChoose(MenuEntryId id) const;

  // The keyboard's cursor: on a playable cell, the centre at a new game. It shows once a board key
  // has been pressed, until a mouse press on the board hides it.
  CellIndex cursor() const { return state().cursor.cell; }
  bool cursorShown() const { return state().cursor.shown; }

  // The hint shown: the answer to the latest request, if no input came since. The cursor stands
  // on the marble to move.
  const std::optional<Hint>& shownHint() const { return state().told.hint; }
  bool hintSearching() const { return state().search.searching; }
  // What the game said in the hint's place, until the player's next action.
  const std::optional<Notice>& notice() const { return state().told.notice; }

  // The problem's goal, where the game on the board has one (LineOfPlay::goal).
  const std::optional<Position>& goal() const { return line().goal(); }

  // The play-out: the hint's line played by itself from the board as it stands, one move a tick
  // of the desktop's timer, until the next input.
  bool playingOut() const { return state().playOut.has_value(); }
  // The move the play-out made last; none before its first.
  std::optional<Move> lastPlayedOut() const {
    return state().playOut ? state().playOut->last : std::optional<Move>();
  }

 private:
  const LineOfPlay& line() const { return executor_.line(); }
  const InterfaceState& state() const { return executor_.state(); }

  Interpreter interpreter_;
  Executor executor_;
};
