#include "play/line_of_play.h"

#include "play/demonstration_script.h"

void LineOfPlay::Begin(const Position& board, bool countShown) {
  games_ = {GameFrom(board)};
  Current().countShown = countShown;
  current_ = 0;
  board_ = board;
  emptied_ = kCentreCell;
  mode_ = Mode::Playing;
  demoTick_ = 0;
}

void LineOfPlay::StartNewGame() {
  Begin(Position::Start(), true);
}

void LineOfPlay::StartCustomSetup() {
  Begin(Position::Empty(), false);
  mode_ = Mode::CustomSetup;
}

void LineOfPlay::EndCustomSetup() {
  if (mode_ == Mode::CustomSetup) {
    mode_ = Mode::Playing;
  }
}

// The setup's line is empty: its first board is the board.
void LineOfPlay::Place(CellIndex cell) {
  if (mode_ == Mode::CustomSetup) {
    board_.Place(cell);
    Current().start = board_;
  }
}

void LineOfPlay::Remove(CellIndex cell) {
  if (mode_ == Mode::CustomSetup) {
    board_.Remove(cell);
    Current().start = board_;
  }
}

void LineOfPlay::StartFrom(const Position& board) {
  Begin(board, board == Position::Start());
}

void LineOfPlay::Load(const Position& board) {
  Current().moves.DropUndone();
  games_.resize(current_ + 1);
  Current().emptied = emptied_;
  games_.push_back(GameFrom(board));
  if (games_.size() > kLoadsKept + 1) {
    games_.erase(games_.begin());
  }
  current_ = games_.size() - 1;
  board_ = board;
  emptied_ = kCentreCell;
  mode_ = Mode::Playing;
  demoTick_ = 0;
}

// Every game but a line's first was begun by a load, which left play going on: the mode is play.
void LineOfPlay::Enter(std::size_t index, const Position& board) {
  Current().emptied = emptied_;
  current_ = index;
  board_ = board;
  emptied_ = Current().emptied;
}

std::vector<Move> LineOfPlay::MovesInForce() const {
  std::vector<Move> moves;
  for (int n = 1; n <= history().MovesMade(); ++n) {
    moves.push_back(history().At(n));
  }
  return moves;
}

// A full game refuses the move too, so the history never loses one. A move drops the games
// loaded after it, which waited for redo.
std::optional<Move> LineOfPlay::Jump(CellIndex source, CellIndex target) {
  const std::optional<Move> move = CheckJump(board_, source, target);
  if (mode_ == Mode::CustomSetup || !move || !Current().moves.Record(*move)) {
    return std::nullopt;
  }
  games_.resize(current_ + 1);
  Apply(board_, *move);
  emptied_ = move->Jumped();
  return move;
}

// Back over a load, the game it replaced comes back with its moves in force made.
std::optional<LineStep> LineOfPlay::Undo() {
  if (Current().moves.CanUndo()) {
    const Move move = Current().moves.Undo();
    TakeBack(board_, move);
    emptied_ = move.to;
    return LineStep::Move;
  }
  if (current_ == 0) {
    return std::nullopt;
  }
  const LineGame& replaced = games_[current_ - 1];
  Position board = replaced.start;
  for (int n = 1; n <= replaced.moves.MovesMade(); ++n) {
    Apply(board, replaced.moves.At(n));
  }
  Enter(current_ - 1, board);
  return LineStep::Load;
}

std::optional<LineStep> LineOfPlay::Redo() {
  if (Current().moves.CanRedo()) {
    const Move move = Current().moves.Redo();
    Apply(board_, move);
    emptied_ = move.Jumped();
    return LineStep::Move;
  }
  if (current_ + 1 == games_.size()) {
    return std::nullopt;
  }
  Enter(current_ + 1, games_[current_ + 1].start);
  return LineStep::Load;
}

void LineOfPlay::StartDemonstration() {
  Begin(Position::Start(), countShown());
  mode_ = Mode::Demonstration;
}

// A move tick plays the script's row through the same jump rule as a player's drop. The script
// does not adapt: a row that no longer fits the board (after an undo, say) is refused.
LineOfPlay::DemoStep LineOfPlay::Tick() {
  if (mode_ != Mode::Demonstration) {
    return {};
  }
  ++demoTick_;
  if (demoTick_ > kDemoMoves) {
    if (demoTick_ == kDemoLastTick) {
      return {.moveTick = false, .made = std::nullopt, .ended = true};
    }
    return {};
  }
  const Move& row = kDemoScript[static_cast<std::size_t>(demoTick_ - 1)];
  return {.moveTick = true, .made = Jump(row.from, row.to), .ended = false};
}
