#include "play/game.h"

#include "play/demonstration_script.h"

Game::Game() {
  SetUpNewBoard();
}

void Game::SetUpNewBoard() {
  board_ = Position::Start();
  history_ = History();
  lifted_ = {};
  countLabelCell_ = kCentreCell;
}

void Game::StartNewGame() {
  mode_ = Mode::Playing;
  demoTick_ = 0;
  countShown_ = true;
  cursor_ = kCentreCell;
  SetUpNewBoard();
}

void Game::MoveCursor(int rows, int columns) {
  const int row = CellRow(cursor_) + rows;
  const int column = CellColumn(cursor_) + columns;
  if (row >= 0 && row < kGridSize && column >= 0 && column < kGridSize &&
      IsPlayable(CellAt(row, column))) {
    cursor_ = CellAt(row, column);
  }
}

Effects Game::Undo() {
  if (!CanUndo()) {
    return {};
  }
  const Move move = history_.Undo();
  TakeBack(board_, move);
  countLabelCell_ = move.to;
  return MoveSound();
}

Effects Game::Redo() {
  if (!CanRedo()) {
    return {};
  }
  const Move move = history_.Redo();
  Apply(board_, move);
  countLabelCell_ = move.Jumped();
  return MoveSound();
}

// The count stays hidden and play goes on from the composed position.
void Game::StartCustomSetup() {
  SetUpNewBoard();
  board_ = Position::Empty();
  mode_ = Mode::CustomSetup;
  countShown_ = false;
}

void Game::EndCustomSetup() {
  if (mode_ == Mode::CustomSetup) {
    mode_ = Mode::Playing;
  }
}

void Game::PlaceMarble(CellIndex cell) {
  if (mode_ == Mode::CustomSetup) {
    board_.Place(cell);
  }
}

void Game::RemoveMarble(CellIndex cell) {
  if (mode_ == Mode::CustomSetup) {
    board_.Remove(cell);
  }
}

// The script needs an undisturbed board from the starting position on: a setup in progress ends
// first, so no click can edit the board under the script, and a run in progress starts again from
// its first row.
Effects Game::StartDemonstration() {
  EndCustomSetup();
  SetUpNewBoard();
  mode_ = Mode::Demonstration;
  demoTick_ = 0;
  Effects started;
  started.demoStarted = true;
  return started;
}

// A move tick runs the script's row through the same steps as a player's drag.
Effects Game::DemoTick() {
  if (mode_ != Mode::Demonstration) {
    return {};
  }
  ++demoTick_;
  if (demoTick_ > kDemoMoves) {
    if (demoTick_ == kDemoLastTick) {
      StartNewGame();
    }
    return {};
  }
  Effects effects = MoveSound();
  const Move& row = kDemoScript[static_cast<std::size_t>(demoTick_ - 1)];
  PutLiftedBack();
  effects += Jump(row.from, row.to);
  return effects;
}

void Game::Lift(CellIndex cell, LiftedBy by) {
  if (board_.HasMarble(cell)) {
    lifted_ = {.cell = cell, .by = by, .buttonHeld = by == LiftedBy::Drag};
  }
}

Effects Game::DropOnHole(CellIndex target) {
  const CellIndex source = lifted_.cell;
  PutLiftedBack();
  return Jump(source, target);
}

// The move is checked again here against the position, whatever the input that asked for it. A
// full line of play refuses it too, so the history never loses a move.
Effects Game::Jump(CellIndex source, CellIndex target) {
  const std::optional<Move> move = CheckJump(board_, source, target);
  if (!move || history_.MovesMade() == History::kCapacity) {
    return {};
  }
  history_.Record(*move);
  Apply(board_, *move);
  countLabelCell_ = move->Jumped();
  return MoveSound();
}

Effects Game::AskHint() {
  PutLiftedBack();
  ++hintRequest_;
  hintSearching_ = true;
  std::vector<Move> movesInForce;
  for (int n = 1; n <= history_.MovesMade(); ++n) {
    movesInForce.push_back(history_.At(n));
  }
  Effects ask;
  ask.askHint =
      HintRequest{.number = hintRequest_, .position = board_, .movesInForce = movesInForce};
  return ask;
}

// Any input in between has ended the request, so only the latest, still awaited, shows.
Effects Game::ShowHint(const HintAnswer& answer) {
  if (!hintSearching_ || answer.request != hintRequest_) {
    return {};
  }
  hintSearching_ = false;
  shownHint_ = answer.hint;
  if (answer.hint.move) {
    cursor_ = answer.hint.move->from;
    cursorShown_ = true;
  }
  Effects arrived;
  arrived.hintArrived = true;
  return arrived;
}
