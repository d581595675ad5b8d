// The line of play, the one store of undo: its entries are moves and loads. A load (a game
// pasted, dropped, taken from the book or opened) begins a game of its own on the line, holding
// what undo needs to bring back the game it replaced; each game holds its first board, its moves
// (those undone waiting for redo), its goal and whether it shows the count. Undo steps back over
// a move, or over a load into the game it replaced; redo steps forward over a move, or over a
// load into the loaded game's first position. A move or a load drops what waited for redo. Also
// the mode, the demonstration's tick, and the hole the line's last change emptied, where the count
// stands. Every change of the board goes through here; a move is checked against the jump rule
// whatever input asked for it.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "rules/history.h"
#include "rules/jump.h"
#include "rules/position.h"

enum class Mode { Playing, CustomSetup, Demonstration };

// What one undo or redo stepped over: a move, or a load.
enum class LineStep { Move, Load };

class LineOfPlay {
 public:
  static constexpr int kDemoLastTick = 34;
  // Loads after loads keep this many games back; the oldest go first.
  static constexpr std::size_t kLoadsKept = 100;

  const Position& board() const { return board_; }
  // The moves of the game on the board.
  const History& history() const { return Current().moves; }
  Mode mode() const { return mode_; }
  // The demonstration: ticks since its start.
  int demoTick() const { return demoTick_; }
  // The problem's goal, where the game on the board has one: the marbles to be left, one for a
  // goal hole. A new game, a custom setup and the demonstration start without one.
  const std::optional<Position>& goal() const { return Current().goal; }
  void SetGoal(const std::optional<Position>& goal) { Current().goal = goal; }

  // The count label: the hole that the line's last move, undo or redo emptied (the centre at a
  // game's start), and whether the game on the board shows it: one from the standard start does,
  // unless a demonstration carried a hidden count on; one from a setup or a board of its own does
  // not.
  CellIndex countHole() const { return emptied_; }
  bool countShown() const { return Current().countShown; }

  // A new line: the starting position, any mode ended.
  void StartNewGame();
  // A new line from an empty board, edited by placing and removing marbles until the setup ends;
  // play then goes on from the composed position.
  void StartCustomSetup();
  void EndCustomSetup();
  // Only during a custom setup.
  void Place(CellIndex cell);
  void Remove(CellIndex cell);
  // A new line from the board given, played on as a finished custom setup leaves it (the count
  // hidden), unless it is the standard start: a new game's.
  void StartFrom(const Position& board);
  // The board given replaces the game on the board as one entry of the line, played on as
  // StartFrom's is. Undo at its first position brings back the game it replaced, as play goes on
  // from it: a demonstration's board and moves, a setup's board finished.
  void Load(const Position& board);

  // The first board of the game on the board, and its moves in force from there, oldest first.
  const Position& Start() const { return Current().start; }
  std::vector<Move> MovesInForce() const;

  // The move if the jump rule allows it and the game has room for it; then it is made and recorded.
  // A custom setup being composed takes no move.
  std::optional<Move> Jump(CellIndex source, CellIndex target);
  bool CanUndo() const { return history().CanUndo() || current_ > 0; }
  bool CanRedo() const { return history().CanRedo() || current_ + 1 < games_.size(); }
  std::optional<LineStep> Undo();
  std::optional<LineStep> Redo();

  // A new line played by the script, one move a tick, from the start; the count shows as it did.
  // The script needs an undisturbed board from the start on: a setup in progress ends first, and
  // a run in progress starts again at row 1.
  void StartDemonstration();
  struct DemoStep {
    bool moveTick = false;     // a tick of the script's moves, made or refused
    std::optional<Move> made;  // the move it made
    bool ended = false;        // the last tick: a new game is due, which the caller sets up
  };
  // One tick of the demonstration's timer; outside a demonstration it does nothing.
  DemoStep Tick();

 private:
  // One game of the line, begun by the line's start or by a load.
  struct LineGame {
    Position start;
    History moves;
    std::optional<Position> goal;
    bool countShown = true;
    // Where the count stood when the line last left this game for another.
    CellIndex emptied = kCentreCell;
  };

  // A game from the board given: the count shows on one from the standard start.
  static LineGame GameFrom(const Position& board) {
    return {.start = board,
            .moves = {},
            .goal = {},
            .countShown = board == Position::Start(),
            .emptied = kCentreCell};
  }
  const LineGame& Current() const { return games_[current_]; }
  LineGame& Current() { return games_[current_]; }
  // A new line of one game, in play.
  void Begin(const Position& board, bool countShown);
  // The game at `index` on the board, as the line last left it.
  void Enter(std::size_t index, const Position& board);

  std::vector<LineGame> games_{GameFrom(Position::Start())};
  std::size_t current_ = 0;
  Position board_ = Position::Start();
  CellIndex emptied_ = kCentreCell;
  Mode mode_ = Mode::Playing;
  int demoTick_ = 0;
};
