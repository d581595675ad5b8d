// The changes the actions share, each written once.
#include "play/executor.h"

#include "play/hint_text.h"

void Executor::StartNewGame() {
  line_.StartNewGame();
  state_.cursor.cell = kCentreCell;
}

void Executor::Lift(CellIndex cell, LiftedBy by) {
  if (line_.board().HasMarble(cell)) {
    state_.lifted = LiftedMarble{.cell = cell, .by = by};
  }
}

// A marble lifted off its cell by an input, then dropped on a cell: a move if the jump rule
// allows it, else the marble goes home.
Effects Executor::DropOn(CellIndex target) {
  const CellIndex source = state_.lifted->cell;
  state_.lifted.reset();
  return Jump(source, target);
}

Effects Executor::Jump(CellIndex source, CellIndex target) {
  return line_.Jump(source, target) ? MoveSound() : Effects{};
}

// Back over a load, the notice says the game it replaced is back; forward over it, that the game
// is loaded again.
Effects Executor::Undo() {
  const std::optional<LineStep> step = line_.Undo();
  if (!step) {
    return {};
  }
  Effects effects = MoveSound();
  if (*step == LineStep::Load) {
    effects += ShowNotice({.kind = Notice::Kind::LoadTakenBack});
  }
  return effects;
}

Effects Executor::Redo() {
  const std::optional<LineStep> step = line_.Redo();
  if (!step) {
    return {};
  }
  Effects effects = MoveSound();
  if (*step == LineStep::Load) {
    effects += ShowNotice({.kind = Notice::Kind::GameLoaded});
  }
  return effects;
}

// A request the desktop searches for off its thread, numbered so that only the latest answer,
// still awaited, is taken.
Effects Executor::AskHint() {
  ++state_.search.request;
  state_.search.searching = true;
  return Effects::AskForHint({.number = state_.search.request,
                              .position = line_.board(),
                              .movesInForce = line_.MovesInForce(),
                              .goal = line_.goal()});
}

// The cursor stands on the marble the hint moves, and the text starts its time.
Effects Executor::ShowHint(const Hint& hint) {
  state_.told.hint = hint;
  if (hint.move) {
    state_.cursor = {.cell = hint.move->from, .shown = true};
  }
  return Effects::StartTextTime();
}

// The notice's text takes the hint's place for the hint's time.
Effects Executor::ShowNotice(Notice notice) {
  state_.told.notice = notice;
  return Effects::StartTextTime();
}

std::optional<int> Executor::OfferedWayBack() const {
  return state_.told.hint ? WayBackOf(*state_.told.hint) : std::nullopt;
}

// No line of play changes a position's class, nor any undo: such a goal is out of reach for good.
bool Executor::GoalRuledOut() const {
  return line_.goal() && Solver::ClassRulesOut(line_.board(), *line_.goal());
}
