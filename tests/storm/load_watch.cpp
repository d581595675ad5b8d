#include "load_watch.h"

#include <algorithm>
#include <variant>

#include "play/menu_state.h"
#include "rules/notation.h"

namespace {

SeenGame SeenOf(const Game& game) {
  return {.board = game.board(),
          .moves = game.history(),
          .goal = game.goal(),
          .countShown = game.countShown(),
          .countHole = game.countLabelCell()};
}

template <typename Kind>
bool Is(const Command& command, Kind kind) {
  const auto* sent = std::get_if<Kind>(&command);
  return sent != nullptr && *sent == kind;
}

// The player's actions, which end a notice on show: a notice after one is the action's own.
bool PlayersAction(const Command& command) {
  return std::holds_alternative<PointerPress>(command) ||
         std::holds_alternative<BoardKey>(command) ||
         std::holds_alternative<MenuEntryId>(command) ||
         (std::holds_alternative<Shortcut>(command) && !Is(command, Shortcut::Help));
}

// What may make a move: a drag's release, Space or Enter, a tick of the demonstration or the
// play-out. None of them redoes.
bool MakesMoves(const Command& command) {
  return std::holds_alternative<PointerRelease>(command) || Is(command, BoardKey::Activate) ||
         std::holds_alternative<DemoTimerTick>(command) ||
         std::holds_alternative<PlayOutTimerTick>(command);
}

// Undo (true) or redo (false), by its shortcut or its menu entry.
std::optional<bool> AsksUndo(const Command& command) {
  if (Is(command, Shortcut::Undo) || Is(command, MenuEntryId::Undo)) {
    return true;
  }
  if (Is(command, Shortcut::Redo) || Is(command, MenuEntryId::Redo)) {
    return false;
  }
  return std::nullopt;
}

bool AnyAsks(std::span<const Command> sent, bool undo) {
  return std::ranges::any_of(sent, [undo](const Command& command) {
    return AsksUndo(command) == std::optional<bool>(undo);
  });
}

}  // namespace

bool SameLine(const History& one, const History& other) {
  if (one.Length() != other.Length()) {
    return false;
  }
  for (int n = 1; n <= one.Length(); ++n) {
    if (one.At(n) != other.At(n)) {
      return false;
    }
  }
  return true;
}

bool operator==(const SeenGame& one, const SeenGame& other) {
  return one.board == other.board && SameLine(one.moves, other.moves) &&
         one.moves.MovesMade() == other.moves.MovesMade() && one.goal == other.goal &&
         one.countShown == other.countShown && one.countHole == other.countHole;
}

LoadWatch::LoadWatch(const Game& game) : start_(game.board()) {
  Remember(game);
}

void LoadWatch::Remember(const Game& game) {
  before_ = SeenOf(game);
  modeBefore_ = game.mode();
  undoOfferedBefore_ = StateOf(game, MenuEntryId::Undo).enabled;
  redoOfferedBefore_ = StateOf(game, MenuEntryId::Redo).enabled;
}

// A new game, a custom setup begun, a demonstration begun or ended: a line of one game.
bool LoadWatch::BeginsLine(const Game& game, const Command& command) const {
  if (Is(command, MenuEntryId::NewGame) || Is(command, MenuEntryId::Demo)) {
    return true;
  }
  if (Is(command, MenuEntryId::Custom)) {
    return modeBefore_ == Mode::Playing;
  }
  return std::holds_alternative<DemoTimerTick>(command) && modeBefore_ == Mode::Demonstration &&
         game.mode() != Mode::Demonstration;
}

std::string LoadWatch::Follow(const Game& game, std::span<const Command> sent) {
  loaded_ = false;
  for (const Command& command : sent) {
    if (const auto* pasted = std::get_if<PastedText>(&command)) {
      return FollowText(game, *pasted);
    }
    if (BeginsLine(game, command)) {
      behind_.clear();
      ahead_.clear();
      start_ = game.board();
      return {};
    }
  }
  const std::optional<Notice>& notice = game.notice();
  if (notice && std::ranges::any_of(sent, PlayersAction)) {
    if (notice->kind == Notice::Kind::LoadTakenBack) {
      return AnyAsks(sent, false) ? "a redo brings back the game behind" : FollowUndo(game);
    }
    if (notice->kind == Notice::Kind::GameLoaded) {
      return AnyAsks(sent, true) ? "an undo goes forward into a loaded game" : FollowRedo(game);
    }
  }
  for (const Command& command : sent) {
    if (std::string broken = BrokenStep(game, command); !broken.empty()) {
      return broken;
    }
  }
  const SeenGame now = SeenOf(game);
  // A move drops the games loaded after it, as it drops the moves undone; it may make the move
  // undone last again, which leaves the moves as they were, one more in force.
  if (!SameLine(now.moves, before_.moves) || (now.moves.MovesMade() > before_.moves.MovesMade() &&
                                              std::ranges::any_of(sent, MakesMoves))) {
    ahead_.clear();
  }
  // A game with no moves stands on its first board: a setup being composed, say.
  if (now.moves.Length() == 0) {
    start_ = game.board();
  }
  return {};
}

// Undo and redo step over a move while the game on the board has one to step over, and over a
// load only at its first or last position. Stepping over a load tells it, which Follow takes up.
std::string LoadWatch::BrokenStep(const Game& game, const Command& command) const {
  const std::optional<bool> undo = AsksUndo(command);
  if (!undo) {
    return {};
  }
  const SeenGame now = SeenOf(game);
  const int step = *undo ? -1 : 1;
  const bool moveToStep = *undo ? before_.moves.CanUndo() : before_.moves.CanRedo();
  if (moveToStep) {
    return SameLine(now.moves, before_.moves) &&
                   now.moves.MovesMade() == before_.moves.MovesMade() + step
               ? ""
               : "undo or redo does not step over exactly one move of the game on the board";
  }
  if (*undo ? GameBehind() : GameAhead()) {
    return *undo ? "undo at a loaded game's first position does not bring back the game behind"
                 : "redo at a game's last position does not go forward into the loaded game ahead";
  }
  return now == before_ ? "" : "undo or redo changes the game with nothing to step over";
}

// Back over a load, the game it replaced comes back exactly as the load found it, played on.
std::string LoadWatch::FollowUndo(const Game& game) {
  if (before_.moves.CanUndo() || behind_.empty()) {
    return "undo steps back over a load with a move in force, or with no game behind";
  }
  const Kept back = behind_.back();
  behind_.pop_back();
  if (SeenOf(game) != back.seen || game.mode() != Mode::Playing) {
    return "undo over a load does not give back the board, moves, goal and count the load found, "
           "in play";
  }
  ahead_.push_back({start_, before_});
  start_ = back.start;
  return {};
}

// Forward over a load, the loaded game comes back at its first position, its moves waiting.
std::string LoadWatch::FollowRedo(const Game& game) {
  if (before_.moves.CanRedo() || ahead_.empty()) {
    return "redo steps forward over a load with a move waiting, or with no game ahead";
  }
  const Kept next = ahead_.back();
  ahead_.pop_back();
  if (SeenOf(game) != next.seen || game.mode() != Mode::Playing) {
    return "redo over a load does not go into the loaded game's first position as undo left it";
  }
  behind_.push_back({start_, before_});
  start_ = next.start;
  return {};
}

// A text that is a game, read here as the game reads it, replaces the game on the board: the
// board is its end, every one of its moves in force, its goal the game's. The game replaced, its
// undone moves dropped, goes behind, and the loaded games ahead are dropped. A text that is no
// game changes nothing of the line and says why.
std::string LoadWatch::FollowText(const Game& game, const PastedText& pasted) {
  std::optional<Notice> refused;
  std::optional<WrittenGame> written;
  if (pasted.unanswered) {
    refused = Notice{.kind = Notice::Kind::ClipboardUnanswered};
  } else if (!pasted.text) {
    refused = Notice{.kind = pasted.source == TextSource::File ? Notice::Kind::FileUnreadable
                                                               : Notice::Kind::NoGameOnClipboard};
  } else {
    std::variant<WrittenGame, NotationError> read = ReadGame(*pasted.text);
    if (const auto* error = std::get_if<NotationError>(&read)) {
      refused =
          Notice{.kind = Notice::Kind::PasteRefused, .refusal = *error, .source = pasted.source};
    } else {
      written = std::get<WrittenGame>(std::move(read));
    }
  }
  if (refused) {
    if (SeenOf(game) != before_ || game.mode() != modeBefore_ ||
        StateOf(game, MenuEntryId::Undo).enabled != undoOfferedBefore_ ||
        StateOf(game, MenuEntryId::Redo).enabled != redoOfferedBefore_) {
      return "a text that is no game changes the line of play";
    }
    return game.notice() == refused ? "" : "a text that is no game does not say why";
  }
  SeenGame end{.board = written->start,
               .moves = {},
               .goal = written->goal,
               .countShown = written->start == Position::Start(),
               .countHole = written->moves.empty() ? kCentreCell : written->moves.back().Jumped()};
  for (const Move& move : written->moves) {
    Apply(end.board, move);
    end.moves.Record(move);
  }
  if (SeenOf(game) != end || game.mode() != Mode::Playing) {
    return "a text that is a game does not leave its end on the board, its moves in force and its "
           "goal the game's, in play";
  }
  Notice loadedNotice{.kind = Notice::Kind::GameLoaded};
  loadedNotice.reading = written->choice;
  if (game.notice() != loadedNotice) {
    return "a text that is a game does not say that it is loaded, read as it was";
  }
  SeenGame replaced = before_;
  replaced.moves.DropUndone();
  behind_.push_back({start_, replaced});
  if (behind_.size() > LineOfPlay::kLoadsKept) {
    behind_.erase(behind_.begin());
    ++loadsPastTheBound_;
  }
  ahead_.clear();
  start_ = written->start;
  loaded_ = true;
  return {};
}
