// Carries out the actions a command was interpreted as (action.h), in one place, and is the one
// writer of the line of play and the player's interface state, which it owns. Before a command's
// actions it ends what the end table says the command ends (End). Its parts, each calling only
// those after it: the dispatch and the small actions (executor.cpp), the hint
// (executor_hint.cpp), the play-out (executor_play_out.cpp), the game as text
// (executor_text.cpp), and the changes they share (executor_steps.cpp).
#pragma once

#include <optional>

#include "play/action.h"
#include "play/command_ends.h"
#include "play/effects.h"
#include "play/interface_state.h"
#include "play/line_of_play.h"
#include "play/notice.h"

class Executor {
 public:
  const LineOfPlay& line() const { return line_; }
  const InterfaceState& state() const { return state_; }

  Effects End(const Ends& ends);
  Effects Execute(const Action& action);

 private:
  // executor.cpp: the actions of one step each.
  void MoveCursorBy(int rows, int columns);
  Effects ActivateCursorCell();
  Effects ToggleGoalHole(CellIndex cell);
  Effects StartDemonstration();
  Effects DemoStep();

  // executor_hint.cpp: the hint key's answer (a request, the way back the hint on show offers,
  // or a notice), and the search's answer, shown unless the play-out takes it.
  Effects AnswerHintKey();
  Effects TakeAnswer(const HintAnswer& answer);
  Effects TakeWayBack(int undos);

  // executor_play_out.cpp: its key starts or stops it, each answer waits there for the next
  // tick; true when the answer was taken for the play-out.
  Effects StartOrStopPlayOut();
  Effects PlayOutStep();
  bool TakeForPlayOut(const Hint& hint);

  // executor_text.cpp: the game so far copied, a text played or a game opened in its place.
  Effects CopyGame();
  Effects LoadText(const PastedText& pasted);
  Effects Load(const WrittenGame& game, bool replacesTheGame);

  // executor_steps.cpp: the changes the actions share.
  void StartNewGame();
  void Lift(CellIndex cell, LiftedBy by);
  Effects DropOn(CellIndex target);
  Effects Jump(CellIndex source, CellIndex target);
  Effects Undo();
  Effects Redo();
  Effects AskHint();
  Effects ShowHint(const Hint& hint);
  Effects ShowNotice(Notice notice);
  std::optional<int> OfferedWayBack() const;
  bool GoalRuledOut() const;
  Effects MoveSound() const { return Effects::Sounds(state_.soundOn ? 1 : 0); }

  LineOfPlay line_;
  InterfaceState state_;
};
