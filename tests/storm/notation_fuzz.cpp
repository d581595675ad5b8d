// Seeded random texts against the reader of games written as text: random bytes, random words of
// the notation's characters and of the literature's forms (hole numbers and pairs, joiners and
// jump words, move numbers, frames, labels, other marks, goals), valid games written in random
// forms, and such games damaged at random. Each text lies at the end of readable memory, the next
// page unreadable, so that reading past its end crashes the program in any build. For every text
// the reader must come back with
//   - a game only the rules allow, which its canonical form writes and reads back as itself, never
//     for a text with a control byte or a byte that UTF-8 never uses;
//   - or a refusal whose fault, row, move number and move text agree with each other and the text,
//     and whose message is one line;
// and a valid game, undamaged, must read as itself. A text of 10 MB whose bytes after the first
// page cannot be read is refused without being read.
//
//   notation_fuzz [--seed S] [--cases N]
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "board_given.h"
#include "legal_jumps.h"
#include "notation_style.h"
#include "play/texts.h"
#include "random_line.h"
#include "random_position.h"
#include "rules/history.h"
#include "rules/notation.h"
#include "storm_options.h"

namespace {

// Memory of `readable` bytes, rounded up to whole pages, followed by pages nobody may read.
class GuardedMemory {
 public:
  GuardedMemory(std::size_t readable, std::size_t guard) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    readable_ = (readable + page - 1) / page * page;
    size_ = readable_ + (guard + page - 1) / page * page;
    void* memory = mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED ||
        mprotect(static_cast<char*>(memory) + readable_, size_ - readable_, PROT_NONE) != 0) {
      std::perror("notation_fuzz: guarded memory");
      std::exit(EXIT_FAILURE);
    }
    memory_ = static_cast<char*>(memory);
  }
  ~GuardedMemory() { munmap(memory_, size_); }
  GuardedMemory(const GuardedMemory&) = delete;
  GuardedMemory& operator=(const GuardedMemory&) = delete;

  // The text copied to end where the unreadable pages begin.
  std::string_view Holding(const std::string& text) {
    char* at = memory_ + readable_ - text.size();
    std::copy(text.begin(), text.end(), at);
    return {at, text.size()};
  }
  // `size` bytes from the start, of which only the readable ones may be read, each `fill`.
  std::string_view Spanning(std::size_t size, char fill) {
    std::fill(memory_, memory_ + readable_, fill);
    return {memory_, size};
  }

 private:
  char* memory_ = nullptr;
  std::size_t readable_ = 0;
  std::size_t size_ = 0;
};

constexpr std::size_t kLongestText = kNotationMaxBytes + 1000;

// Pieces of the notation and of what surrounds it in pasted text, and a few that break it: board
// marks and rows, separators, moves and their numbers, other text, control bytes and bytes
// that are no UTF-8.
const char* const kPieces[] = {
    "o", ".", "x", "X", "O", "*", "●", "○", "。", "_", "-", "#", "ooo", "ooooooo", "ooo.ooo", "\n",
    " ", "  ", "\t", "/", ",", ";", "，", "、", "；", "\u00A0", "\u3000", "\xEF\xBB\xBF", "\r\n",
    "a", "c", "d", "g", "h", "A", "D", "1", "2", "4", "7", "8", "0", "1.", "12.", ":", "–", "d2-d4",
    "b4-d4", "你", "\x01", "\x7F", "\xFF", "\xC0", "\xE2\x97", "\xC0\xAF", "\xED\xA0\x80",
    // The literature's forms: holes by number and pair, joiners and words, move numbers,
    // frames, labels, other marks, goals.
    "15-17", "44", "46-44", "(5,3)", "(3,3)", "(", ")", "→", "->", "=>", ">>", "×", "／", "－",
    "：", " to ", " over ", " remove ", "capturing", "Move ", "1)", "(1)", "1:", "etc.", "+---+",
    "|", "│", "┌──┐", "a b c d e f g", "1 2 3 4 5 6 7", "◉", "⊙", "•", "·", "◯", "e", "goal",
    "goal ", "目标", "目标：", "Goal: c1", "\ngoal\n", "33", "0", "99", "Solution",
    // Forms met on published pages: pegs as `+`, grids of cells labelled on both sides, a
    // formula's arrows, moves parted by another joiner than their chains'.
    "+", "+ + +", "+ + + - + + +", "+---+---+", "7 | * | * | 7", "\\to", "\\[", "\\]", " >> ",
    "d6-d4 >> f5-f3", "46*44"};

// Up to 80 of the pieces joined at random.
std::string PieceText(std::mt19937& random) {
  std::string text;
  const int pieces = std::uniform_int_distribution<int>(0, 80)(random);
  for (int n = 0; n < pieces; ++n) {
    text += kPieces[random() % std::size(kPieces)];
  }
  return text;
}

std::string RandomBytes(std::mt19937& random) {
  const std::size_t length = random() % 4 == 0 ? random() % kLongestText : random() % 200;
  std::string text(length, '\0');
  for (char& byte : text) {
    byte = static_cast<char>(random());
  }
  return text;
}

template <std::size_t N>
const char* Pick(std::mt19937& random, const char* const (&choices)[N]) {
  return choices[random() % N];
}

NotationStyle RandomStyle(std::mt19937& random, bool fromStart) {
  static const char* const kMarbles[] = {"o", "O", "x", "X", "*", "+", "●", "◉", "⊙", "•", "0"};
  static const char* const kHoles[] = {".", "○", "。", "◯", "e", "_"};
  static const char* const kCorners[] = {" ", "_", "-", "#"};
  static const char* const kLineEnds[] = {"\n", "\r\n"};
  static const char* const kRowEnds[] = {"\n", "\r\n", " ", "/", "\n\n", " / "};
  static const char* const kJumps[] = {"-",  "",  "x",  "X", ":", "–",  "—",  "→",   "->",
                                       "=>", ">", ">>", "*", "×", "／", "－", " to "};
  static const StyleNames kNames[] = {StyleNames::Letters,        StyleNames::LettersFromBottom,
                                      StyleNames::NumbersFromOne, StyleNames::NumbersFromZero,
                                      StyleNames::French,         StyleNames::PairsFromZero,
                                      StyleNames::PairsFromOne};
  static const char* const kBetween[] = {" ", "\n", ", ", ",", "，", "、", "; ", "\t", "  "};
  static const char* const kBefore[] = {"",
                                        "\n",
                                        "\r\n\r\n",
                                        "  ",
                                        "\xEF\xBB\xBF",
                                        "\u00A0",
                                        "Title\n",
                                        "Solution by A. Reader, 1912, in 18 moves\n\n"};
  static const char* const kAfter[] = {"",       "\n",           "\r\n\r\n", "  ",
                                       "\u00A0", "\nand so on.", "\n(end)"};
  NotationStyle style;
  style.marble = Pick(random, kMarbles);
  style.hole = Pick(random, kHoles);
  style.corner = random() % 2 == 0 ? nullptr : Pick(random, kCorners);
  style.spacedCells = random() % 4 == 0;
  style.rowEnd = style.spacedCells ? Pick(random, kLineEnds) : Pick(random, kRowEnds);
  style.boardGiven = !fromStart || random() % 2 == 0;
  style.framed = style.spacedCells && random() % 2 == 0;
  style.blankHoles = style.framed && random() % 2 == 0;
  style.names = random() % 2 == 0 ? StyleNames::Letters : kNames[random() % std::size(kNames)];
  style.jump = Pick(random, kJumps);
  // Numbers and pairs are never glued.
  if (*style.jump == '\0' && style.names != StyleNames::Letters &&
      style.names != StyleNames::LettersFromBottom) {
    style.jump = "-";
  }
  style.betweenMoves = Pick(random, kBetween);
  style.numbered = random() % 3 == 0;
  style.chained = random() % 2 == 0;
  style.upperCase = random() % 4 == 0;
  style.before = Pick(random, kBefore);
  style.after = Pick(random, kAfter);
  // A drawing's first line keeps its columns.
  if (style.framed && std::string_view(style.before).find('\n') == std::string_view::npos) {
    style.before = "";
  }
  return style;
}

struct ValidGame {
  WrittenGame game;
  std::string text;
  StyleNames names = StyleNames::Letters;
  bool boardGiven = true;
};

ValidGame RandomValidGame(std::mt19937& random) {
  const bool fromStart = random() % 2 == 0;
  const Position start = fromStart ? Position::Start() : RandomPosition(random, 1, 33);
  const int length = std::uniform_int_distribution<int>(0, 31)(random);
  const std::vector<Move> line = RandomLine(random, start, length);
  NotationStyle style = RandomStyle(random, fromStart);
  style.boardGiven = style.boardGiven || line.empty();
  return {{start, line}, StyledGame(start, line, style), style.names, style.boardGiven};
}

// One to four changes at random: a byte changed, a piece put in, bytes taken out or repeated, two
// bytes swapped, the end cut off.
std::string Damaged(std::mt19937& random, std::string text) {
  const int changes = std::uniform_int_distribution<int>(1, 4)(random);
  for (int n = 0; n < changes; ++n) {
    const std::size_t at = text.empty() ? 0 : random() % text.size();
    const std::size_t length = std::min<std::size_t>(random() % 8 + 1, text.size() - at);
    switch (random() % 6) {
      case 0:
        if (!text.empty()) {
          text[at] = static_cast<char>(random());
        }
        break;
      case 1:
        text.insert(at, kPieces[random() % std::size(kPieces)]);
        break;
      case 2:
        text.erase(at, length);
        break;
      case 3:
        text.insert(at, text.substr(at, length));
        break;
      case 4:
        if (!text.empty()) {
          std::swap(text[at], text[random() % text.size()]);
        }
        break;
      default:
        text.resize(at);
        break;
    }
  }
  return text;
}

// A byte no valid text holds: a control byte, or one that UTF-8 never uses.
bool HasForbiddenByte(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char letter) {
    const auto byte = static_cast<unsigned char>(letter);
    const bool spacing = byte == '\t' || byte == '\n' || byte == '\r';
    return (byte < 0x20 && !spacing) || byte == 0x7F || byte == 0xC0 || byte == 0xC1 ||
           byte >= 0xF5;
  });
}

// What is wrong with a game the reader gave for a text, or nothing.
std::string BrokenGame(const WrittenGame& game, const std::string& text) {
  if (game.start.MarbleCount() == 0) {
    return "a game on a board without marbles";
  }
  if (!GivesABoard(text) && !(game.start == Position::Start())) {
    return "a game from another board than the start, though the text gave none";
  }
  if (game.moves.size() > static_cast<std::size_t>(History::kCapacity)) {
    return "more moves than the line of play holds";
  }
  Position position = game.start;
  for (const Move& move : game.moves) {
    const std::vector<Move> legal = LegalJumps(position);
    if (std::find(legal.begin(), legal.end(), move) == legal.end()) {
      return "move " + MoveName(move) + " is not legal at its turn";
    }
    Apply(position, move);
  }
  const auto again = ReadGame(WriteGame(game.start, game.moves));
  if (!(again == std::variant<WrittenGame, NotationError>(WrittenGame{game.start, game.moves}))) {
    return "its canonical form reads otherwise";
  }
  return {};
}

// A jump by its holes' names as written: "d2-d4", "19-17", "(3,1)-(3,3)", "d2-?" for a jump over a
// hole whose landing the text leaves out.
bool IsJumpName(const std::string& text) {
  const std::size_t dash = text.find('-');
  return dash != std::string::npos && dash > 0 && dash + 1 < text.size() &&
         text.find_first_not_of("abcdefg0123456789(),-?") == std::string::npos;
}

// A word as an error shows it: no spacing in it, and at most 12 characters, then "…".
bool IsShownWord(std::string shown) {
  const std::string more = "…";
  if (shown.size() > more.size() && shown.ends_with(more)) {
    shown.resize(shown.size() - more.size());
  }
  std::size_t characters = 0;
  for (const char letter : shown) {
    characters += (static_cast<unsigned char>(letter) & 0xC0) != 0x80 ? 1 : 0;
  }
  return !shown.empty() && characters <= 12 && shown.find_first_of(" \t\r\n") == std::string::npos;
}

// What is wrong with a refusal of `text`, or nothing.
std::string BrokenRefusal(const NotationError& error, const std::string& text) {
  using enum NotationFault;
  const NotationFault fault = error.fault;
  if (fault < Empty || fault > UnreadableGoal) {
    return "a fault outside the list";
  }
  if ((fault == TooLong) != (text.size() > kNotationMaxBytes)) {
    return "too long or not, against the text's length";
  }
  const bool atRow = fault == RaggedRow || fault == MisshapenRow;
  if (atRow != (error.row >= 1 && error.row <= 7) || (!atRow && error.row != 0)) {
    return "row " + std::to_string(error.row) + " for this fault";
  }
  const bool atMove = fault == UnreadableMove || fault == IllegalMove;
  // No line of legal moves is longer than 31, so the 32nd is the last that can be refused.
  if (atMove != (error.moveNumber >= 1 && error.moveNumber <= 32) ||
      (!atMove && error.moveNumber != 0) || (atMove && error.moveText.empty()) ||
      (!atMove && fault != UnreadableGoal && !error.moveText.empty())) {
    return "move number " + std::to_string(error.moveNumber) + " and text \"" + error.moveText +
           "\" for this fault";
  }
  if (fault == IllegalMove && !IsJumpName(error.moveText)) {
    return "an illegal move named \"" + error.moveText + "\"";
  }
  const bool atLine = fault == UnreadableMove || (fault == UnreadableGoal && error.line != 0);
  const long lines =
      std::count(text.begin(), text.end(), '\n') + std::count(text.begin(), text.end(), '\r') + 1;
  if (atLine != (error.line >= 1 && error.line <= lines)) {
    return "line " + std::to_string(error.line) + " for this fault";
  }
  if (fault == UnreadableMove && !IsShownWord(error.moveText)) {
    return "an unreadable move \"" + error.moveText + "\" not a word of the text shortened";
  }
  const std::string message = texts::NotationRefusal(error);
  if (message.empty() || message.find('\n') != std::string::npos) {
    return "the message \"" + message + "\"";
  }
  return {};
}

std::string Escaped(const std::string& text) {
  std::string shown;
  for (const char letter : text.substr(0, 600)) {
    const auto byte = static_cast<unsigned char>(letter);
    if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
      shown += letter;
    } else {
      char code[8];
      std::snprintf(code, sizeof code, "\\x%02X", byte);
      shown += code;
    }
  }
  return shown + (text.size() > 600 ? "..." : "");
}

}  // namespace

int main(int argc, char** argv) {
  const long seed = Option(argc, argv, "--seed", 1);
  const long cases = Option(argc, argv, "--cases", 100000);
  std::mt19937 random(static_cast<unsigned>(seed));
  GuardedMemory memory(kLongestText, 1);
  long failed = 0;
  long accepted = 0;
  // Measured, not judged: what reading took, for the record.
  double slowestMicroseconds = 0;
  double totalMicroseconds = 0;

  {
    // 10 MB of marbles, of which only the first page can be read.
    GuardedMemory huge(1, 10'000'000);
    const auto read = ReadGame(huge.Spanning(10'000'000, 'o'));
    const auto* error = std::get_if<NotationError>(&read);
    if (error == nullptr || error->fault != NotationFault::TooLong) {
      std::printf("a text of 10 MB is not refused as too long\n");
      ++failed;
    }
  }

  for (long n = 0; n < cases && failed < 10; ++n) {
    std::string text;
    std::optional<WrittenGame> meant;  // what an undamaged valid game must read as
    bool boardMeant = false;           // whether it was written with its board
    StyleNames names = StyleNames::Letters;
    const char* kind = nullptr;
    switch (n % 4) {
      case 0:
        kind = "random bytes";
        text = RandomBytes(random);
        break;
      case 1:
        kind = "random pieces";
        text = PieceText(random);
        break;
      case 2: {
        kind = "a valid game";
        ValidGame valid = RandomValidGame(random);
        text = std::move(valid.text);
        meant = std::move(valid.game);
        names = valid.names;
        boardMeant = valid.boardGiven;
        break;
      }
      default:
        kind = "a damaged game";
        text = Damaged(random, RandomValidGame(random).text);
        break;
    }
    text.resize(std::min(text.size(), kLongestText));

    const auto began = std::chrono::steady_clock::now();
    const auto read = ReadGame(memory.Holding(text));
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - began;
    slowestMicroseconds = std::max(slowestMicroseconds, took.count());
    totalMicroseconds += took.count();

    std::string problem;
    const auto* error = std::get_if<NotationError>(&read);
    if (const auto* game = std::get_if<WrittenGame>(&read)) {
      ++accepted;
      problem = text.size() > kNotationMaxBytes ? "a game from a text over the bound"
                                                : BrokenGame(*game, text);
      // Another legal reading of the same length may win, but it is said (rows from the top,
      // the game's own, win unsaid).
      const bool otherReading = meant && game->start == meant->start &&
                                game->moves.size() == meant->moves.size() &&
                                (game->choice.Made() || names == StyleNames::LettersFromBottom);
      if (problem.empty() && meant && !(*game == *meant) && !otherReading) {
        problem = "read as another game than it was written from";
      }
      if (problem.empty() && meant && GivesABoard(text) != boardMeant) {
        problem = boardMeant ? "its board not found" : "a board found where none was written";
      }
    } else {
      problem = meant ? "refused: " + texts::NotationRefusal(*error) : BrokenRefusal(*error, text);
    }
    // The bytes are checked before anything else is read.
    const bool byteFault = error != nullptr && (error->fault == NotationFault::ControlCharacter ||
                                                error->fault == NotationFault::InvalidUtf8);
    if (problem.empty() && text.size() <= kNotationMaxBytes && HasForbiddenByte(text) &&
        !byteFault) {
      problem = "a text with a forbidden byte not refused for its bytes";
    }
    if (!problem.empty()) {
      ++failed;
      std::printf("case %ld (%s): %s\n  text: \"%s\"\n", n, kind, problem.c_str(),
                  Escaped(text).c_str());
    }
  }

  std::printf(
      "notation_fuzz: seed %ld, %ld cases, %ld read as games; reads took %.1f us on average,"
      " %.0f us at most%s\n",
      seed, cases, accepted, totalMicroseconds / static_cast<double>(std::max(cases, 1L)),
      slowestMicroseconds, failed > 0 ? "; FAILED" : "");
  return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
