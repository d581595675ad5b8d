#include "play/game.h"

#include <variant>

#include "play/demonstration_script.h"

Game::Game() {
  SetUpNewBoard();
}

Effects Game::Handle(const Command& command) {
  if (lifted_.cell != kNoCell && PutsLiftedHome(command)) {
    lifted_ = {};
  }
  Effects effects = EndHint(command);
  effects += std::visit([this](const auto& input) { return Run(input); }, command);
  return effects;
}

namespace {

// One lambda per command kind, called by std::visit.
template <typename... Lambdas>
struct ByKind : Lambdas... {
  using Lambdas::operator()...;
};

}  // namespace

// A lifted marble belongs to the input that lifted it and waits there for that input's drop: a
// drag's release, or Space or Enter. What else the player does puts it home first, so that no
// command changes the game under a marble in the air. Only the kinds below keep it up.
bool Game::PutsLiftedHome(const Command& command) const {
  return std::visit(
      ByKind{
          // A press during a drag does nothing at all; any other press is an action of the mouse.
          [this](const PointerPress&) { return !Dragging(); },
          // The mouse passing over the board is no action. Only a marble whose drag ended where
          // the window does not get the mouse comes home, once the pointer is over the sky.
          [this](const PointerMove& move) {
            return lifted_.by == LiftedBy::Drag && !lifted_.buttonHeld && move.event.overWindow &&
                   move.event.cell == kNoCell;
          },
          // A drag's release is its drop, which the pointer's translation makes.
          [](const PointerRelease&) { return false; },
          [this](BoardKey key) { return KeyPutsLiftedHome(key); },
          // A disabled entry does nothing, so it leaves the marble where it is too.
          [this](MenuEntryId id) { return CanChoose(id); },
          // Nothing is lifted during a demonstration: it starts from a new board, which takes no
          // input while the script plays. Outside one a tick does nothing.
          [](DemoTimerTick) { return false; },
          // An answer arrives by itself; the player did nothing.
          [](const HintAnswer&) { return false; },
      },
      command);
}

// A marble a drag lifted goes home at any key. One the keys lifted stays up while the arrows
// carry the cursor to its target, for Space or Enter to drop it, and while the menu key opens the
// menu. Escape and the hint put it home, and so do Undo and Redo when they have a move to act on.
bool Game::KeyPutsLiftedHome(BoardKey key) const {
  if (lifted_.by == LiftedBy::Drag) {
    return true;
  }
  switch (key) {
    case BoardKey::Cancel:
    case BoardKey::Hint:
      return true;
    case BoardKey::Undo:
      return CanChoose(MenuEntryId::Undo);
    case BoardKey::Redo:
      return CanChoose(MenuEntryId::Redo);
    case BoardKey::Left:
    case BoardKey::Right:
    case BoardKey::Up:
    case BoardKey::Down:
    case BoardKey::Activate:
    case BoardKey::Menu:
      break;
  }
  return false;
}

// A hint shows until the next input, and a search still running is for a board that input may
// change: both end here, for every action of the player, the demonstration's tick too. Pointer
// moves and releases are no such action (the mouse passing over the board must not wipe the
// hint), and the answer itself is what a search ends with.
Effects Game::EndHint(const Command& command) {
  if (std::holds_alternative<PointerMove>(command) ||
      std::holds_alternative<PointerRelease>(command) ||
      std::holds_alternative<HintAnswer>(command)) {
    return {};
  }
  shownHint_.reset();
  Effects stop;
  stop.stopHintSearch = hintSearching_;
  hintSearching_ = false;
  return stop;
}

bool Game::CanChoose(MenuEntryId id) const {
  switch (id) {
    case MenuEntryId::Custom:
      return mode_ != Mode::Demonstration;
    case MenuEntryId::Redo:
      return CanRedo();
    case MenuEntryId::Undo:
      return CanUndo();
    default:
      return true;
  }
}

void Game::SetUpNewBoard() {
  board_ = Position::Start();
  history_ = History();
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

// A move tick plays the script's row through the same jump rule as a player's drop.
Effects Game::Run(DemoTimerTick /*tick*/) {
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
  effects += Jump(row.from, row.to);
  return effects;
}

void Game::Lift(CellIndex cell, LiftedBy by) {
  if (board_.HasMarble(cell)) {
    lifted_ = {.cell = cell, .by = by, .buttonHeld = by == LiftedBy::Drag};
  }
}

Effects Game::DropOn(CellIndex target) {
  const CellIndex source = lifted_.cell;
  lifted_ = {};
  return Jump(source, target);
}

// The move is checked again here against the position, whatever the input that asked for it. A
// full line of play refuses it too, so the history never loses a move.
Effects Game::Jump(CellIndex source, CellIndex target) {
  const std::optional<Move> move = CheckJump(board_, source, target);
  if (!move || !history_.Record(*move)) {
    return {};
  }
  Apply(board_, *move);
  countLabelCell_ = move->Jumped();
  return MoveSound();
}

Effects Game::AskHint() {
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
Effects Game::Run(const HintAnswer& answer) {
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
