#include "game_invariants.h"

#include <algorithm>

#include "play/demonstration_script.h"
#include "play/game.h"
#include "play/menu.h"
#include "rules/jump.h"

namespace {

std::string Cell(int cell) {
  return std::to_string(cell);
}

// The line of play: from the position it starts from, each of its moves (in force or undone) is
// a jump the rule allows, and the moves in force lead to the board.
std::string BrokenLine(const Game& game, const Position& start) {
  const History& history = game.history();
  if (history.MovesMade() < 0 || history.MovesMade() > history.Length() ||
      history.Length() > History::kCapacity) {
    return "the line holds " + std::to_string(history.Length()) + " moves with " +
           std::to_string(history.MovesMade()) + " in force";
  }
  Position replay = start;
  Position inForce = start;
  for (int n = 1; n <= history.Length(); ++n) {
    const Move& move = history.At(n);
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
    return "the board is not the line's start with its " + std::to_string(history.MovesMade()) +
           " moves in force made";
  }
  return {};
}

}  // namespace

GameWatch::GameWatch(const Game& game) : lineStart_(game.board()) {}

std::string GameWatch::Broken(const Game& game, const Effects& effects) {
  // An empty line starts from the board as it stands: a new game, a setup being composed.
  if (game.history().Length() == 0) {
    lineStart_ = game.board();
  }
  if (std::string broken = BrokenLine(game, lineStart_); !broken.empty()) {
    return broken;
  }
  const bool demonstration = game.mode() == Mode::Demonstration;
  const bool undoOffered = StateOf(game, MenuEntryId::Undo).enabled;
  if (undoOffered != (game.history().MovesMade() > 0 && !demonstration)) {
    return "Undo is offered exactly when a move is in force and no demonstration runs: not so";
  }
  const bool redoOffered = StateOf(game, MenuEntryId::Redo).enabled;
  if (redoOffered != (game.history().MovesMade() < game.history().Length() && !demonstration)) {
    return "Redo is offered exactly when an undone move waits and no demonstration runs: not so";
  }

  const CellIndex lifted = game.lifted();
  if (lifted != kNoCell) {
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
  // The count shown is the count on the board: every marble shows on its cell but the one
  // lifted. (Custom setup hides the count until the next new game.)
  int onBoard = lifted != kNoCell ? 1 : 0;
  for (CellIndex cell = 1; cell <= kHighestCell; ++cell) {
    onBoard += game.MarbleShownOn(cell) ? 1 : 0;
  }
  if (game.countShown() && onBoard != game.MarblesLeft()) {
    return "the count says " + std::to_string(game.MarblesLeft()) + " with " +
           std::to_string(onBoard) + " marbles on the board";
  }
  if (!IsPlayable(game.countLabelCell())) {
    return "the count label stands on cell " + Cell(game.countLabelCell()) + ", not a playable one";
  }
  if (game.mode() == Mode::CustomSetup && game.countShown()) {
    return "the count is shown during custom setup";
  }

  // The demonstration plays its script one move a tick, undisturbed, to one marble on the
  // centre.
  if (demonstration && game.history().MovesMade() != std::min(game.demoTick(), kDemoMoves)) {
    return "tick " + std::to_string(game.demoTick()) + " of the demonstration with " +
           std::to_string(game.history().MovesMade()) + " moves made";
  }
  if (demonstration && game.demoTick() >= kDemoMoves &&
      (game.MarblesLeft() != 1 || !game.board().HasMarble(kCentreCell))) {
    return "the demonstration ends without a single marble on the centre";
  }

  if (effects.sounds != 0 && !game.soundOn()) {
    return "a sound with the sound off";
  }
  return {};
}
