// The game as the player plays it: the position and the line of play (rules/), and around them
// the play state: the lifted marble and the input that holds it, what the mouse holds, the mode
// (playing, custom setup, the demonstration with its tick), where the count label stands and
// whether it shows, the keyboard's cursor, the sound setting, the window's shape and the hint on
// show. Handle is the only way in: every input reaches the game as a command, and Handle returns
// what the desktop must do. Everything else that is public reads.
#pragma once

#include <optional>

#include "play/command.h"
#include "play/effects.h"
#include "play/pointer_hold.h"
#include "rules/history.h"
#include "rules/position.h"
#include "solver/solver.h"

enum class Mode { Playing, CustomSetup, Demonstration };
enum class WindowShape { Round, Cross };
// Who lifted the marble off the board: a mouse drag or the keys.
enum class LiftedBy { Nobody, Drag, Keys };

class Game {
 public:
  // A new game on the round window, sound off.
  Game();

  // The one way in for every input. A lifted marble goes home first if the command's kind says so
  // (PutsLiftedHome), a hint on show ends, then the command runs.
  Effects Handle(const Command& command);

  // What the board shows.
  const Position& board() const { return board_; }
  const History& history() const { return history_; }
  // A lifted marble stays in the position, but its cell shows the empty hole.
  CellIndex lifted() const { return lifted_.cell; }
  LiftedBy liftedBy() const { return lifted_.by; }
  // A drag is under way while the button that lifted its marble is held.
  bool Dragging() const { return lifted_.by == LiftedBy::Drag && lifted_.buttonHeld; }
  bool MovingWindow() const { return pointer_.movingWindow; }
  bool MarbleShownOn(int cell) const { return board_.HasMarble(cell) && cell != lifted_.cell; }
  int MarblesLeft() const { return board_.MarbleCount(); }
  // The count label stands on the hole that the last move, undo or redo emptied.
  CellIndex countLabelCell() const { return countLabelCell_; }
  // Custom setup hides the count until the next new game.
  bool countShown() const { return countShown_; }

  Mode mode() const { return mode_; }
  // Marbles follow a drag only in play: custom setup edits by clicks, the demonstration plays.
  bool MarblesDraggable() const { return mode_ == Mode::Playing; }
  bool soundOn() const { return soundOn_; }
  WindowShape shape() const { return shape_; }

  // The demonstration: ticks since its start.
  int demoTick() const { return demoTick_; }
  static constexpr int kDemoLastTick = 34;

  // Undo and redo follow the line of play in every mode, the demonstration's too: its script does
  // not adapt, and a row that no longer fits the board taken back is refused by the jump rule.
  bool CanUndo() const { return history_.CanUndo(); }
  bool CanRedo() const { return history_.CanRedo(); }
  // Whether a menu entry's command runs now; the menu shows the others disabled.
  bool CanChoose(MenuEntryId id) const;

  // The keyboard's cursor: on a playable cell, the centre at a new game. It shows once a board key
  // has been pressed, until a mouse press on the board hides it.
  CellIndex cursor() const { return cursor_; }
  bool cursorShown() const { return cursorShown_; }

  // The hint shown: the answer to the latest request, if no input came since. The cursor stands
  // on the marble to move.
  const std::optional<Hint>& shownHint() const { return shownHint_; }
  bool hintSearching() const { return hintSearching_; }

 private:
  struct LiftedMarble {
    CellIndex cell = kNoCell;
    LiftedBy by = LiftedBy::Nobody;
    bool buttonHeld = false;  // a drag's left button, still down
  };

  // The rule for a lifted marble, by the command's kind; Handle applies it before the command.
  bool PutsLiftedHome(const Command& command) const;
  bool KeyPutsLiftedHome(BoardKey key) const;
  Effects EndHint(const Command& command);

  // Each command's run. The three inputs are translated in files of their own:
  // pointer_input.cpp (with its helper class), keyboard_input.cpp and menu_input.cpp.
  class PointerInput;
  Effects Run(const PointerPress& press);
  Effects Run(const PointerMove& move);
  Effects Run(const PointerRelease& release);
  Effects Run(BoardKey key);
  Effects ActivateCursorCell();
  Effects Run(MenuEntryId id);
  Effects Run(DemoTimerTick tick);
  Effects Run(const HintAnswer& answer);

  // The steps the commands are made of.
  void SetUpNewBoard();
  // Ends any mode and sets up the starting position.
  void StartNewGame();
  Effects Undo();
  Effects Redo();

  // Custom setup: an empty board, marbles placed and removed by clicks, then play on.
  void StartCustomSetup();
  void EndCustomSetup();
  void PlaceMarble(CellIndex cell);
  void RemoveMarble(CellIndex cell);

  // The demonstration: a new game played by its script, one move a tick. A start asks the desktop
  // for a whole interval before the first move.
  Effects StartDemonstration();

  // One cell along a row or column; at the board's edge it stays.
  void MoveCursor(int rows, int columns);

  // A marble lifted off its cell by an input, then dropped on a cell: a move if the jump rule
  // allows it, else the marble goes home. A drag's button released where the window does not get
  // the mouse leaves the marble lifted, held by the mouse.
  void Lift(CellIndex cell, LiftedBy by);
  Effects DropOn(CellIndex target);
  void EndDragOutside() { lifted_.buttonHeld = false; }
  Effects Jump(CellIndex source, CellIndex target);
  Effects MoveSound() const { return Effects::Sounds(soundOn_ ? 1 : 0); }

  // The desktop searches for the answer under a new request number.
  Effects AskHint();

  Position board_ = Position::Start();
  History history_;
  LiftedMarble lifted_;
  PointerHold pointer_;
  CellIndex countLabelCell_ = kCentreCell;
  bool countShown_ = true;
  Mode mode_ = Mode::Playing;
  int demoTick_ = 0;
  bool soundOn_ = false;
  WindowShape shape_ = WindowShape::Round;
  CellIndex cursor_ = kCentreCell;
  bool cursorShown_ = false;
  std::optional<Hint> shownHint_;
  int hintRequest_ = 0;  // the number of the latest request
  bool hintSearching_ = false;
};
