#include "rules/notation.h"

#include <algorithm>
#include <optional>

#include "rules/cell.h"
#include "rules/history.h"
#include "rules/notation_board.h"
#include "rules/notation_jumps.h"
#include "rules/notation_reading.h"
#include "rules/notation_text.h"

namespace {

// Every move takes a marble off the board, the first needs a hole and the last leaves a marble:
// a line of legal moves always fits the line of play, and the text needs no bound of its own.
static_assert(kPlayableCount - 2 <= History::kCapacity);

std::string WriteBoard(const Position& board) {
  std::string text;
  for (int row = 0; row < kGridSize; ++row) {
    if (row > 0) {
      text += '\n';
    }
    for (int column = 0; column < kGridSize; ++column) {
      const int cell = CellAt(row, column);
      if (IsPlayable(cell)) {
        text += board.HasMarble(cell) ? 'o' : '.';
      } else if (column < 2) {
        text += ' ';
      }
    }
  }
  return text;
}

// The word that begins the goal: `goal` or `目标`, in any case, a colon perhaps glued on.
std::optional<std::size_t> GoalWordLength(std::u32string_view word) {
  static constexpr std::u32string_view kGoalWords[] = {U"goal", U"目标"};
  for (const std::u32string_view goalWord : kGoalWords) {
    if (word.size() < goalWord.size()) {
      continue;
    }
    bool same = true;
    for (std::size_t index = 0; index < goalWord.size(); ++index) {
      const char32_t letter = word[index];
      same = same && Lower(letter) == goalWord[index];
    }
    if (same && word.size() == goalWord.size()) {
      return word.size();
    }
    if (same && word[goalWord.size()] == U':') {
      return goalWord.size() + 1;
    }
  }
  return std::nullopt;
}

struct Parts {
  std::vector<TextLine> game;
  std::optional<std::vector<TextLine>> goal;
};

// The text before its goal word, and the text after it.
Parts SplitAtGoal(std::vector<TextLine> lines) {
  for (std::size_t line = 0; line < lines.size(); ++line) {
    const std::u32string& letters = lines[line].letters;
    for (std::size_t at = 0; at < letters.size(); ++at) {
      const bool wordStarts = at == 0 || IsBlank(letters[at - 1]);
      if (!wordStarts) {
        continue;
      }
      const std::size_t end = std::min(letters.find_first_of(U" \t", at), letters.size());
      if (const auto length = GoalWordLength(std::u32string_view(letters).substr(at, end - at))) {
        std::vector<TextLine> goal(lines.begin() + static_cast<std::ptrdiff_t>(line), lines.end());
        goal.front().letters.erase(0, at + *length);
        lines.resize(line + 1);
        lines.back().letters.resize(at);
        return {std::move(lines), std::move(goal)};
      }
    }
  }
  return {std::move(lines), std::nullopt};
}

struct Goal {
  std::optional<WrittenHole> hole;
  std::optional<Position> board;
  char32_t marble = 0;
};

std::variant<Goal, NotationError> ReadGoal(const std::vector<TextLine>& lines) {
  auto found = FindBoard(lines);
  if (auto* error = std::get_if<NotationError>(&found)) {
    error->inGoal = true;
    return *error;
  }
  const FoundBoard& board = std::get<FoundBoard>(found);
  if (board.board) {
    const std::vector<MarkReading> readings = MarkReadings(*board.board);
    if (readings.empty()) {
      return NotationError{.fault = NotationFault::NoMarble, .inGoal = true};
    }
    return Goal{.hole = std::nullopt,
                .board = readings.front().board,
                .marble = readings.size() > 1 ? readings.front().marble : 0};
  }
  auto hole = ReadGoalHole(lines);
  if (auto* error = std::get_if<NotationError>(&hole)) {
    return *error;
  }
  return Goal{.hole = std::get<WrittenHole>(hole), .board = std::nullopt, .marble = 0};
}

// Spaces and the list punctuation that parts moves: nothing to read.
bool IsAllSpacing(const std::vector<TextLine>& lines) {
  return std::all_of(lines.begin(), lines.end(), [](const TextLine& line) {
    return line.letters.find_first_not_of(U" \t,;/") == std::u32string::npos;
  });
}

}  // namespace

std::variant<WrittenGame, NotationError> ReadGame(std::string_view text) {
  auto decoded = TextLines(text);
  if (const auto* fault = std::get_if<NotationFault>(&decoded)) {
    return NotationError{.fault = *fault};
  }
  auto& lines = std::get<std::vector<TextLine>>(decoded);
  if (IsAllSpacing(lines)) {
    return NotationError{.fault = NotationFault::Empty};
  }
  const Parts parts = SplitAtGoal(std::move(lines));

  auto found = FindBoard(parts.game);
  if (const auto* error = std::get_if<NotationError>(&found)) {
    return *error;
  }
  const FoundBoard& board = std::get<FoundBoard>(found);
  auto jumps = ReadJumps(parts.game, board.rest);
  if (const auto* error = std::get_if<NotationError>(&jumps)) {
    return *error;
  }
  const auto& written = std::get<std::vector<WrittenJump>>(jumps);
  std::optional<Goal> goal;
  if (parts.goal) {
    auto read = ReadGoal(*parts.goal);
    if (const auto* error = std::get_if<NotationError>(&read)) {
      return *error;
    }
    goal = std::get<Goal>(read);
  }
  if (!board.board && written.empty() && !goal) {
    return NotationError{.fault = NotationFault::NotAGame};
  }

  const std::vector<MarkReading> starts =
      board.board ? MarkReadings(*board.board)
                  : std::vector<MarkReading>{{.board = Position::Start(), .marble = 0}};
  if (starts.empty()) {
    return NotationError{.fault = NotationFault::NoMarble};
  }
  auto reading = ChooseReading(starts, written, goal ? goal->hole : std::nullopt, board.numbering);
  if (const auto* error = std::get_if<NotationError>(&reading)) {
    return *error;
  }
  const ChosenReading& chosen = std::get<ChosenReading>(reading);
  WrittenGame game{
      .start = chosen.start, .moves = chosen.moves, .goal = std::nullopt, .choice = chosen.choice};
  if (goal && goal->board) {
    game.goal = goal->board;
    game.choice.marble = game.choice.marble != 0 ? game.choice.marble : goal->marble;
  } else if (chosen.goalHole) {
    game.goal = Position::Empty();
    game.goal->Place(*chosen.goalHole);
  }
  return game;
}

std::string WriteGame(const Position& start, std::span<const Move> moves,
                      const std::optional<Position>& goal) {
  constexpr std::size_t kMovesPerLine = 10;
  std::string text = WriteBoard(start);
  for (std::size_t index = 0; index < moves.size(); ++index) {
    text += index % kMovesPerLine == 0 ? '\n' : ' ';
    text += MoveName(moves[index]);
  }
  if (!goal) {
    return text;
  }
  text += "\ngoal";
  if (goal->MarbleCount() != 1) {
    return text + '\n' + WriteBoard(*goal);
  }
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (goal->HasMarble(cell)) {
      text += ' ' + CellName(cell);
    }
  }
  return text;
}

std::string CellName(CellIndex cell) {
  return {static_cast<char>('a' + CellColumn(cell)), static_cast<char>('1' + CellRow(cell))};
}

std::string MoveName(const Move& move) {
  return CellName(move.from) + "-" + CellName(move.to);
}
