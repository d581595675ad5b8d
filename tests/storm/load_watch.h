// The watch's own model of the loads on the line of play: the games behind the one on the board,
// which undo at its first position brings back one by one, and the loaded games ahead, which redo
// goes forward into. It learns what happened from the commands an event sent and from what the
// game shows before and after, and checks that each step over a load gives back the game as the
// player left it.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "play/command.h"
#include "play/game.h"
#include "rules/history.h"
#include "rules/position.h"

// A game of the line as the player saw it: the board, the moves (those undone after those in
// force), the goal, whether the count shows and where it stands.
struct SeenGame {
  Position board;
  History moves;
  std::optional<Position> goal;
  bool countShown = true;
  CellIndex countHole = kCentreCell;
};
// The same moves, in force or undone.
bool SameLine(const History& one, const History& other);
bool operator==(const SeenGame& one, const SeenGame& other);

class LoadWatch {
 public:
  explicit LoadWatch(const Game& game);

  // Follows the event that sent these commands; empty when every step it made over a load, or a
  // text's load or refusal, kept its promise, otherwise what is broken.
  std::string Follow(const Game& game, std::span<const Command> sent);
  // The game as the next event finds it.
  void Remember(const Game& game);

  // The first board of the game on the board.
  const Position& start() const { return start_; }
  bool GameBehind() const { return !behind_.empty(); }
  bool GameAhead() const { return !ahead_.empty(); }
  std::size_t gamesBehind() const { return behind_.size(); }
  // Loads that dropped the oldest game behind, the line keeping no more.
  long loadsPastTheBound() const { return loadsPastTheBound_; }
  // The last event loaded a game from a text.
  bool loaded() const { return loaded_; }

 private:
  // A game not on the board: its first board, and how the player left it.
  struct Kept {
    Position start;
    SeenGame seen;
  };

  std::string FollowText(const Game& game, const PastedText& pasted);
  std::string FollowUndo(const Game& game);
  std::string FollowRedo(const Game& game);
  std::string BrokenStep(const Game& game, const Command& command) const;
  bool BeginsLine(const Game& game, const Command& command) const;

  Position start_;
  std::vector<Kept> behind_;  // the latest last
  std::vector<Kept> ahead_;   // the nearest last
  long loadsPastTheBound_ = 0;
  bool loaded_ = false;
  // The game as the event found it.
  SeenGame before_;
  Mode modeBefore_ = Mode::Playing;
  bool undoOfferedBefore_ = false;
  bool redoOfferedBefore_ = false;
};
