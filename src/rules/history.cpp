#include "rules/history.h"

bool History::Record(const Move& move) {
  if (cursor_ == kCapacity) {
    return false;
  }
  moves_[static_cast<std::size_t>(cursor_)] = move;
  length_ = ++cursor_;
  return true;
}

Move History::Undo() {
  return moves_[static_cast<std::size_t>(--cursor_)];
}

Move History::Redo() {
  return moves_[static_cast<std::size_t>(cursor_++)];
}
