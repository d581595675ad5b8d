#include "play/executor.h"

#include <variant>

#include "play/by_kind.h"

// A search still running is for a board that the command may change: it is no longer wanted.
Effects Executor::End(const Ends& ends) {
  if (ends.liftedMarble) {
    state_.lifted.reset();
  }
  if (ends.hint) {
    state_.told.hint.reset();
  }
  if (ends.notice) {
    state_.told.notice.reset();
  }
  if (ends.playOut) {
    state_.playOut.reset();
  }
  if (!ends.search) {
    return {};
  }
  const bool running = state_.search.searching;
  state_.search.searching = false;
  return Effects::StopSearchIf(running);
}

Effects Executor::Execute(const Action& action) {
  return std::visit(
      ByKind{
          [this](LiftMarble lift) {
            Lift(lift.cell, LiftedBy::Drag);
            return Effects{};
          },
          [this](DropMarble drop) { return DropOn(drop.cell); },
          // The marble stays lifted, held by the mouse, until the pointer passes over the sky.
          [](EndDragOutside) { return Effects{}; },
          [this](PlaceMarble place) {
            line_.Place(place.cell);
            return Effects{};
          },
          [this](RemoveMarble remove) {
            line_.Remove(remove.cell);
            return Effects{};
          },
          [](MoveWindow move) { return Effects::MoveWindowTo(move.topLeft); },
          [this](UndoMove) { return Undo(); },
          [this](RedoMove) { return Redo(); },
          [](OpenMenu menu) { return Effects::OpenMenuAt(menu.at); },
          [this](HideCursor) {
            state_.cursor.shown = false;
            return Effects{};
          },
          [this](ShowCursor) {
            state_.cursor.shown = true;
            return Effects{};
          },
          [this](MoveCursor move) {
            MoveCursorBy(move.rows, move.columns);
            return Effects{};
          },
          [this](struct ActivateCursorCell) { return ActivateCursorCell(); },
          [this](struct AnswerHintKey) { return AnswerHintKey(); },
          [this](struct StartOrStopPlayOut) { return StartOrStopPlayOut(); },
          [this](ToggleGoalAtCursor) { return ToggleGoalHole(state_.cursor.cell); },
          [this](struct CopyGame) { return CopyGame(); },
          [](const AskDesktop& ask) { return ask.effects; },
          [this](struct StartNewGame) {
            StartNewGame();
            return Effects{};
          },
          [this](StartOrEndCustomSetup) {
            if (line_.mode() == Mode::CustomSetup) {
              line_.EndCustomSetup();
            } else {
              line_.StartCustomSetup();
            }
            return Effects{};
          },
          [this](struct StartDemonstration) { return StartDemonstration(); },
          [this](SetShape shape) {
            state_.shape = shape.shape;
            return Effects{};
          },
          [this](ToggleSound) {
            state_.soundOn = !state_.soundOn;
            return Effects{};
          },
          [this](struct DemoStep) { return DemoStep(); },
          [this](struct PlayOutStep) { return PlayOutStep(); },
          [this](const TakeHintAnswer& take) { return TakeAnswer(take.answer); },
          [this](const struct LoadText& load) { return LoadText(load.pasted); },
          [this](const OpenAtStart& open) { return Load(open.game, false); },
      },
      action);
}

// One cell along a row or column; at the board's edge it stays.
void Executor::MoveCursorBy(int rows, int columns) {
  const int row = CellRow(state_.cursor.cell) + rows;
  const int column = CellColumn(state_.cursor.cell) + columns;
  if (row >= 0 && row < kGridSize && column >= 0 && column < kGridSize &&
      IsPlayable(CellAt(row, column))) {
    state_.cursor.cell = CellAt(row, column);
  }
}

// In custom setup Space or Enter places or removes a marble. In play it lifts the marble under
// the cursor; with a marble lifted, the cursor's cell is where it goes: a hole takes the jump the
// rule allows (the lifted marble's own cell shows one too), a marble sends it home.
Effects Executor::ActivateCursorCell() {
  const CellIndex cell = state_.cursor.cell;
  if (line_.mode() == Mode::CustomSetup) {
    if (line_.board().HasMarble(cell)) {
      line_.Remove(cell);
    } else {
      line_.Place(cell);
    }
    return {};
  }
  if (!state_.lifted) {
    Lift(cell, LiftedBy::Keys);
    return {};
  }
  return DropOn(cell);
}

// The goal key adds the cell to the goal or takes it away, in play and in a custom setup alike:
// one cell is a goal hole, several a pattern, none no goal.
Effects Executor::ToggleGoalHole(CellIndex cell) {
  Position goal = line_.goal().value_or(Position::Empty());
  const bool wasGoal = goal.HasMarble(cell);
  if (wasGoal) {
    goal.Remove(cell);
  } else {
    goal.Place(cell);
  }
  line_.SetGoal(goal.MarbleCount() > 0 ? std::optional<Position>(goal) : std::nullopt);
  return ShowNotice(
      {.kind = wasGoal ? Notice::Kind::GoalHoleRemoved : Notice::Kind::GoalHoleSet, .cell = cell});
}

// The demonstration: a new game played by its script, one move a tick of the desktop's timer. A
// start asks the desktop for a whole interval before the first move.
Effects Executor::StartDemonstration() {
  line_.StartDemonstration();
  return Effects::RestartDemoTimer();
}

// Each move tick sounds, whether or not the row still fits the board, and a move it makes sounds
// again as a player's move does. The last tick sets up a new game, where a notice that the
// demonstration gives no hint or play-out is no longer true.
Effects Executor::DemoStep() {
  const LineOfPlay::DemoStep step = line_.Tick();
  if (step.ended) {
    StartNewGame();
    const std::optional<Notice>& notice = state_.told.notice;
    if (notice && (notice->kind == Notice::Kind::NoHintInDemonstration ||
                   notice->kind == Notice::Kind::NoPlayOutInDemonstration)) {
      state_.told.notice.reset();
    }
    return {};
  }
  if (!step.moveTick) {
    return {};
  }
  Effects effects = MoveSound();
  if (step.made) {
    effects += MoveSound();
  }
  return effects;
}
