// Positions and games as text. Copy writes the game on the board, its first board and the moves
// in force, and its goal, in the canonical notation. A text played (pasted, dropped, taken from
// the book or a file) is a load of the line of play: its game replaces the one on the board,
// which undo at the new game's first position brings back whole. A text that is no game changes
// nothing and says what is wrong.
#include "play/executor.h"

#include <variant>

// Copy writes only a text that paste takes back: a custom setup with every marble taken off is no
// game, so the clipboard keeps what it held and the notice says why.
Effects Executor::CopyGame() {
  std::string text = WriteGame(line_.Start(), line_.MovesInForce(), line_.goal());
  const std::variant<WrittenGame, NotationError> read = ReadGame(text);
  if (const auto* refusal = std::get_if<NotationError>(&read)) {
    return ShowNotice({.kind = Notice::Kind::CopyRefused, .refusal = *refusal});
  }
  Effects copied = ShowNotice({.kind = Notice::Kind::Copied});
  copied += Effects::CopyToClipboard(std::move(text));
  return copied;
}

Effects Executor::LoadText(const PastedText& pasted) {
  if (pasted.unanswered) {
    return ShowNotice({.kind = Notice::Kind::ClipboardUnanswered});
  }
  if (!pasted.text) {
    return ShowNotice({.kind = pasted.source == TextSource::File
                                   ? Notice::Kind::FileUnreadable
                                   : Notice::Kind::NoGameOnClipboard});
  }
  const std::variant<WrittenGame, NotationError> read = ReadGame(*pasted.text);
  if (const auto* refusal = std::get_if<NotationError>(&read)) {
    return ShowNotice(
        {.kind = Notice::Kind::PasteRefused, .refusal = *refusal, .source = pasted.source});
  }
  return Load(std::get<WrittenGame>(read), true);
}

// The start is a new game like any other, the cursor on the centre; another board is played on as
// a finished custom setup leaves it, the count hidden until the next new game. A game opened at
// start replaces none: undo stops at its first position. The text's goal, or none, is the new
// game's. Then each move is made through the jump rule and recorded, as a player's own.
Effects Executor::Load(const WrittenGame& game, bool replacesTheGame) {
  if (replacesTheGame) {
    line_.Load(game.start);
  } else {
    line_.StartFrom(game.start);
  }
  if (game.start == Position::Start()) {
    state_.cursor.cell = kCentreCell;
  }
  line_.SetGoal(game.goal);
  for (const Move& move : game.moves) {
    line_.Jump(move.from, move.to);
  }
  // Made, then filled: GCC 12 at -O3 wrongly warns that a designated temporary's strings may be
  // used uninitialized.
  Notice loaded{.kind = Notice::Kind::GameLoaded};
  loaded.reading = game.choice;
  return ShowNotice(loaded);
}
