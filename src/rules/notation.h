// Boards and games as text a person can read, type and paste (docs/notation.md), in the game's
// own notation and in those of the books and pages about the game.
//
// The game's own: a board is seven rows from the top, `o` a marble, `.` an empty hole, the rows
// above and below the middle three written as their three holes. A move is its two holes,
// columns a-g from the left and rows 1-7 from the top: `d2-d4`; a marble's jumps in a row may be
// chained, `d7-d5-f5`, and count as a move each. A game is a board (the start, when the text
// gives none) followed by its moves, then perhaps its goal. Other marks, frames and labels
// (notation_board.h), hole names (notation_holes.h), joiners and words (notation_jumps.h) are
// read too; notation_reading.h says which reading wins where a text could be read in two ways.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "rules/jump.h"
#include "rules/notation_choice.h"
#include "rules/notation_fault.h"
#include "rules/position.h"

// A game written as text: the board it starts from, whether the text gave one, its moves, and the
// problem's goal if the text sets one: the marbles to be left, one marble for a goal hole
// (`goal d4`), several for a pattern (a line `goal`, then its board).
struct WrittenGame {
  Position start = Position::Start();
  std::vector<Move> moves;
  std::optional<Position> goal{};
  // How the text was read where it could have been read otherwise.
  ReadingChoice choice{};
  friend bool operator==(const WrittenGame&, const WrittenGame&) = default;
};

// The game a text writes, each move checked at its turn by the jump rule, or the first thing
// wrong with the text. A goal follows the game after the word `goal` or `目标` (a colon may
// follow): a hole's name, or a board. Reads at most kNotationMaxBytes; its time grows with the
// text's length alone.
std::variant<WrittenGame, NotationError> ReadGame(std::string_view text);

// The canonical text of a game: the board in seven lines, the rows above and below the middle
// indented by two spaces and with nothing after them, then the moves, ten to a line, without
// numbers, then the goal if there is one: `goal d4` for a single marble, else a line `goal` and
// the goal's board. Without trailing spaces and with only one space between any two marks it reads
// back the same after any change of spacing or line ends. The moves must be legal from `start`.
std::string WriteGame(const Position& start, std::span<const Move> moves,
                      const std::optional<Position>& goal = std::nullopt);

// A hole by its name, "d4", and a move by its holes, "d2-d4".
std::string CellName(CellIndex cell);
std::string MoveName(const Move& move);
