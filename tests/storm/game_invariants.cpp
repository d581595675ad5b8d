/*
 * Judges a game after each event and returns the first broken promise as text, or an empty string
 * when all hold. The load watch follows the event first, because the replay of the line, the Undo
 * and Redo checks and the demonstration check all read what it then knows. The remaining checks
 * look at the game as it stands or compare it with the snapshot taken after the previous event.
 * That snapshot is renewed only when every check has passed, so a run ends at its first failure.
 */
#include "game_invariants.h"

#include "play/demonstration_script.h"
#include "play/game.h"
#include "play/menu_state.h"
#include "rules/jump.h"

namespace {

std::string Cell(int cell) {
  return std::to_string(cell);
}

// The game on the board: from the position it starts from, each of its moves (in force or undone)
// is a jump the rule allows, and the moves in force lead to the board.
std::string BrokenLine(const Game& game, const Position& start) {
  const History& history = game.history();
  // Checked before the loop, which reads every entry up to Length().
  if (history.MovesMade() < 0 || history.MovesMade() > history.Length() ||
      history.Length() > History::kCapacity) {
    return "the line holds " + std::to_string(history.Length()) + " moves with " +
           std::to_string(history.MovesMade()) + " in force";
  }
  Position replay = start;
  // Stays the start when no move is in force, since the loop counts from 1 and never meets 0.
  Position inForce = start;
  // Undone moves are replayed too: with 3 of 5 moves in force, the board after move 3 is kept for
  // the comparison while moves 4 and 5 are still checked as jumps.
  for (int n = 1; n <= history.Length(); ++n) {
    const Move& move = history.At(n);
    // Compares the whole move, so a recorded move that differs from the jump the rule finds fails
    // as well.
    if (CheckJump(replay, move.from, move.to) != move) {
      return "move " + std::to_string(n) + " of the line, " + Cell(move.from) + " -> " +
             Cell(move.to) + ", is no jump on the position before it";
    }
    Apply(replay, move);
    if (n == history.MovesMade()) {
      inForce = replay;
    }
  }
  if (inForce != game.board()) {
    return "the board is not the game's start with its " + std::to_string(history.MovesMade()) +
           " moves in force made";
  }
  return {};
}

}  // namespace

GameWatch::GameWatch(const Game& game) : loads_(game) {
  Remember(game);
}

// Overwrites what the checks compare with, so it must come after them.
void GameWatch::Remember(const Game& game) {
  loads_.Remember(game);
  board_ = game.board();
  movesMade_ = game.history().MovesMade();
  lineLength_ = game.history().Length();
  demonstration_ = game.mode() == Mode::Demonstration;
  demoTick_ = game.demoTick();
}

// The script does not adapt to the board: a tick makes its own row when the row is a jump on the
// board as the tick finds it, and changes nothing otherwise. The run ends on the starting
// position, unless a text loaded in its place, and a run that made every row stands solved.
std::string GameWatch::BrokenDemonstration(const Game& game) const {
  const bool demonstration = game.mode() == Mode::Demonstration;
  const History& history = game.history();
  // loaded() speaks of the current event only once Follow has run for it.
  if (demonstration_ && !demonstration && !loads_.loaded() &&
      (game.board() != Position::Start() || history.Length() != 0)) {
    return "the demonstration ends elsewhere than on the starting position with no line of play";
  }
  // A tick is known by the counter rising by exactly one within the demonstration; the tick that
  // leaves it falls to the check above.
  const bool ticked = demonstration_ && demonstration && game.demoTick() == demoTick_ + 1;
  if (ticked && game.demoTick() <= kDemoMoves) {
    // Ticks count from 1 and rows from 0: tick 1 makes row 0.
    const Move& row = kDemoScript[static_cast<std::size_t>(game.demoTick() - 1)];
    if (CheckJump(board_, row.from, row.to)) {
      // The length is held to the same number because a new move drops the undone ones: 4 in force
      // of 6 becomes 5 of 5.
      if (history.MovesMade() != movesMade_ + 1 || history.Length() != movesMade_ + 1 ||
          history.At(history.MovesMade()) != row) {
        return "tick " + std::to_string(game.demoTick()) + " does not make its row " +
               Cell(row.from) + " -> " + Cell(row.to) + ", a jump on the board it found";
      }
    } else if (game.board() != board_ || history.MovesMade() != movesMade_ ||
               history.Length() != lineLength_) {
      return "tick " + std::to_string(game.demoTick()) + " changes the game though its row " +
             Cell(row.from) + " -> " + Cell(row.to) + " is no jump on the board it found";
    }
  } else if (ticked && (game.board() != board_ || history.Length() != lineLength_ ||
                        history.MovesMade() != movesMade_)) {
    return "resting tick " + std::to_string(game.demoTick()) + " changes the game";
  }
  if (demonstration && history.MovesMade() == kDemoMoves &&
      (game.MarblesLeft() != 1 || !game.board().HasMarble(kCentreCell))) {
    return "the demonstration made every row without leaving a single marble on the centre";
  }
  return {};
}

std::string GameWatch::Broken(const Game& game, const Effects& effects,
                              std::span<const Command> sent) {
  if (std::string broken = loads_.Follow(game, sent); !broken.empty()) {
    return broken;
  }
  if (std::string broken = BrokenLine(game, loads_.start()); !broken.empty()) {
    return broken;
  }
  // In every mode, the demonstration's too.
  const bool undoOffered = StateOf(game, MenuEntryId::Undo).enabled;
  // With no move in force, Undo is still offered when a load can be stepped back over.
  if (undoOffered != (game.history().MovesMade() > 0 || loads_.GameBehind())) {
    return "Undo is offered exactly when a move is in force or a game lies behind: not so";
  }
  const bool redoOffered = StateOf(game, MenuEntryId::Redo).enabled;
  if (redoOffered != (game.history().MovesMade() < game.history().Length() || loads_.GameAhead())) {
    return "Redo is offered exactly when an undone move waits or a loaded game lies ahead: not so";
  }

  if (game.lifted()) {
    const CellIndex lifted = game.lifted()->cell;
    // A lifted marble stays on the board until its move is made; only its display leaves the cell.
    if (!game.board().HasMarble(lifted)) {
      return "the lifted marble " + Cell(lifted) + " is from an empty cell";
    }
    if (game.MarbleShownOn(lifted)) {
      return "the lifted marble " + Cell(lifted) + " also shows on its cell";
    }
    if (game.mode() != Mode::Playing) {
      return "a marble is lifted outside of play";
    }
  }
  // Holds even while the count is hidden.
  if (!IsPlayable(game.countLabelCell())) {
    return "the count label stands on cell " + Cell(game.countLabelCell()) + ", not a playable one";
  }
  if (game.mode() == Mode::CustomSetup && game.countShown()) {
    return "the count is shown during custom setup";
  }

  if (std::string broken = BrokenDemonstration(game); !broken.empty()) {
    return broken;
  }

  // Judged by the setting after the event, so the event that turns the sound off must itself be
  // silent.
  if (effects.sounds != 0 && !game.soundOn()) {
    return "a sound with the sound off";
  }
  Remember(game);
  return {};
}
