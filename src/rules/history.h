// The line of play: the moves made in order, and a cursor after the last one in force. Undone
// moves wait after the cursor for redo until a new move replaces them. The line holds at most 34
// moves (no line from any position needs more than 31: every move takes a marble off the board).
#pragma once

#include <array>

#include "rules/jump.h"

class History {
 public:
  static constexpr int kCapacity = 34;

  // Records a move after the cursor, dropping the undone moves; false when the line is full.
  bool Record(const Move& move);
  bool CanUndo() const { return cursor_ > 0; }
  bool CanRedo() const { return cursor_ < length_; }
  // The move to take back, and the cursor steps back over it. Only when CanUndo().
  Move Undo();
  // The move to make again, and the cursor steps over it. Only when CanRedo().
  Move Redo();

  // Moves in force.
  int MovesMade() const { return cursor_; }
  // Forgets the undone moves, as a new move would.
  void DropUndone() { length_ = cursor_; }

  // Move n of the line (1-based), in force or undone; n must be 1..length.
  const Move& At(int n) const { return moves_[static_cast<std::size_t>(n - 1)]; }
  int Length() const { return length_; }

 private:
  std::array<Move, kCapacity> moves_{};
  int length_ = 0;
  int cursor_ = 0;
};
