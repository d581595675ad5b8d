// Whether a text gives a board, told apart from the game read from it: a text with no board reads
// as a game from the start, so the start alone cannot tell a board of the start from none.
#pragma once

#include <algorithm>
#include <string_view>
#include <variant>
#include <vector>

#include "rules/notation_board.h"
#include "rules/notation_text.h"

// A word that begins a goal: `goal` or `目标`, in any case, alone or with a colon glued on.
inline bool IsGoalWord(std::u32string_view word) {
  for (const std::u32string_view goal :
       {std::u32string_view(U"goal"), std::u32string_view(U"目标")}) {
    bool same = word.size() >= goal.size();
    for (std::size_t at = 0; same && at < goal.size(); ++at) {
      same = Lower(word[at]) == goal[at];
    }
    if (same && (word.size() == goal.size() || word[goal.size()] == U':')) {
      return true;
    }
  }
  return false;
}

// The board part's finder run on the text before its goal word: a board is given when it finds
// one there (a board after the goal word is the goal's).
inline bool GivesABoard(std::string_view text) {
  auto decoded = TextLines(text);
  auto* lines = std::get_if<std::vector<TextLine>>(&decoded);
  if (lines == nullptr) {
    return false;
  }
  for (std::size_t line = 0; line < lines->size(); ++line) {
    std::u32string& letters = (*lines)[line].letters;
    for (std::size_t at = 0; at < letters.size(); ++at) {
      const std::size_t end = std::min(letters.find_first_of(U" \t", at), letters.size());
      if ((at == 0 || IsBlank(letters[at - 1])) &&
          IsGoalWord(std::u32string_view(letters).substr(at, end - at))) {
        letters.resize(at);
        lines->resize(line + 1);
        break;
      }
    }
  }
  const auto found = FindBoard(*lines);
  const auto* board = std::get_if<FoundBoard>(&found);
  return board != nullptr && board->board.has_value();
}
