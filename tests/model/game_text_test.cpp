// The game as text in the game: Copy writes the line so far, a paste or an opened game takes its
// place and keeps the game it replaced for undo to bring back, and a text that is no game changes
// nothing but says what is wrong.
#include <functional>
#include <random>
#include <string>

#include "game_fixture.h"
#include "play/notice.h"
#include "random_line.h"
#include "random_position.h"
#include "rules/notation.h"

namespace {

// Everything a paste may change or must keep: what the player sees, the menu, the whole line of
// play (undone moves included) and what the desktop was asked to do.
struct Whole {
  Snapshot seen;
  Mode mode = Mode::Playing;
  std::vector<Move> line;
  std::string customCaption;
  friend bool operator==(const Whole&, const Whole&) = default;
};

Whole Capture(const Game& game) {
  std::vector<Move> line;
  for (int n = 1; n <= game.history().Length(); ++n) {
    line.push_back(game.history().At(n));
  }
  return {Snap(game), game.mode(), line, StateOf(game, MenuEntryId::Custom).caption};
}

class GameTextTest : public PlayTest {
 public:
  Effects Paste(std::optional<std::string> text, TextSource source = TextSource::Clipboard) {
    return desktop.CarryOut(game.Handle(PastedText{std::move(text), source}));
  }
  // Copy's text, as the desktop puts it on the clipboard.
  std::string Copied() {
    const Effects copy = PressKey(Shortcut::Copy);
    EXPECT_TRUE(copy.copyText.has_value());
    return copy.copyText.value_or("");
  }
  std::string NoticeShown() const { return game.notice() ? NoticeText(*game.notice()) : ""; }
};

TEST_F(GameTextTest, CopyWritesTheFirstBoardAndTheMovesInForce) {
  DragToHole(22, 24);
  DragToHole(9, 23);
  DragToHole(14, 16);
  Undo();  // an undone move is not part of the game so far
  EXPECT_EQ(Copied(), WriteGame(Position::Start(), std::vector<Move>{{22, 24}, {9, 23}}));
  EXPECT_EQ(NoticeShown(), "已复制棋局");
  EXPECT_EQ(Capture(game).line.size(), 3u);  // copying changes nothing
}

TEST_F(GameTextTest, CopyInEveryMode) {
  ChooseEntry(MenuEntryId::Custom);
  mouse.Click(On(24), kLeft);
  mouse.Click(On(23), kLeft);
  Position composed = Position::Empty();
  composed.Place(24);
  composed.Place(23);
  EXPECT_EQ(Copied(), WriteGame(composed, {}));

  ChooseEntry(MenuEntryId::Demo);
  Tick();
  Tick();
  EXPECT_EQ(Copied(), WriteGame(Position::Start(), std::vector<Move>{{22, 24}, {9, 23}}));
  EXPECT_EQ(game.mode(), Mode::Demonstration);
}

// A custom setup with every marble taken off is no game a paste takes: Copy writes nothing then,
// so the clipboard keeps what it had, and says why; a single marble placed is a game again, which
// pastes back.
TEST_F(GameTextTest, CopyOfAnEmptyBoardWritesNothingAndSaysWhy) {
  ChooseEntry(MenuEntryId::Custom);
  ASSERT_EQ(game.board(), Position::Empty());
  const Effects copy = PressKey(Shortcut::Copy);
  EXPECT_FALSE(copy.copyText.has_value());
  EXPECT_TRUE(copy.startHintTextTime);
  EXPECT_EQ(NoticeShown(), "棋盘上没有弹珠，未复制");

  mouse.Click(On(2), kLeft);
  const std::string text = Copied();
  EXPECT_EQ(NoticeShown(), "已复制棋局");
  Paste(text);
  EXPECT_EQ(NoticeShown(), "已载入棋局");
  Position one = Position::Empty();
  one.Place(2);
  EXPECT_EQ(game.board(), one);
}

// The board as a finished custom setup leaves it: playing on, the count hidden, an empty line.
TEST_F(GameTextTest, ABoardIsPlayedOnAsAFinishedSetup) {
  Paste("  ooo\n  ooo\nooooooo\nooooooo\nooooooo\n  ooo\n  o.o");
  Position board = Position::Start();
  board.Place(kCentreCell);
  board.Remove(45);
  EXPECT_EQ(game.board(), board);
  EXPECT_EQ(game.mode(), Mode::Playing);
  EXPECT_FALSE(game.countShown());
  EXPECT_EQ(game.history().Length(), 0);
  EXPECT_EQ(StateOf(game, MenuEntryId::Custom).caption, "定制(&C)");
  EXPECT_TRUE(game.MarblesDraggable());
  EXPECT_EQ(NoticeShown(), "已载入棋局");
  DragToHole(31, 45);
  EXPECT_EQ(game.history().MovesMade(), 1);
  EXPECT_FALSE(game.countShown());  // hidden until the next new game, as after a setup
}

// Moves alone are a game from the start: the count shows on the hole the last move emptied.
TEST_F(GameTextTest, MovesAloneAreAGameFromTheStart) {
  Paste("1. b4-d4 2. c2-c4");
  Game byHand;
  Desktop elsewhere;
  Mouse(byHand, elsewhere).Drag(22, On(24));
  Mouse(byHand, elsewhere).Drag(9, On(23));
  EXPECT_EQ(Snap(game), Snap(byHand));
  EXPECT_TRUE(game.countShown());
  EXPECT_EQ(game.countLabelCell(), 16);
}

// Undo walks the pasted moves back to the pasted board; once more, and the game that was there
// comes back, its moves in force made; the paste dropped its move that waited for redo, as a move
// would have. Redo then goes forward into the pasted game again, at its first position.
TEST_F(GameTextTest, UndoAtThePastedGamesStartBringsBackTheGameItReplaced) {
  DragToHole(22, 24);
  DragToHole(9, 23);
  DragToHole(14, 16);
  Undo();
  const Whole before = Capture(game);

  const char* const pasted = "ooo/ooo/ooooooo/ooo.ooo/ooooooo/ooo/o.o d5-d7 b4-d4";  // a setup's
  Paste(pasted);
  ASSERT_EQ(game.history().MovesMade(), 2);
  EXPECT_TRUE(game.CanUndo());
  Undo();
  Undo();
  EXPECT_EQ(game.history().MovesMade(), 0);
  const Position pastedBoard = game.board();
  EXPECT_TRUE(game.CanUndo());  // the way back to the game replaced
  const int soundsBefore = desktop.sounds;
  TurnSoundOn();
  Undo();
  EXPECT_EQ(desktop.sounds, soundsBefore + 1);
  Whole back = Capture(game);
  EXPECT_EQ(back.seen.shown, before.seen.shown);
  EXPECT_EQ(back.seen.countLabelCell, before.seen.countLabelCell);
  EXPECT_EQ(back.seen.countShown, before.seen.countShown);
  EXPECT_EQ(back.line, (std::vector<Move>{{22, 24}, {9, 23}}));
  EXPECT_EQ(NoticeShown(), "已回到粘贴前的棋局");
  EXPECT_TRUE(game.CanRedo());  // into the pasted game
  Redo();
  EXPECT_EQ(game.history().MovesMade(), 0);
  EXPECT_EQ(game.board(), pastedBoard);
}

// Redo after undoing a paste goes forward into the pasted game, to its first position, with the
// move sound and the notice that it is loaded; its own moves then redo one by one, with its count
// hidden as a setup's is. A move made in the game brought back drops the pasted game instead.
TEST_F(GameTextTest, RedoGoesForwardIntoThePastedGameAgain) {
  DragToHole(22, 24);
  Paste("ooo/ooo/ooooooo/ooo.ooo/ooooooo/ooo/o.o d5-d7 b4-d4");
  const Whole pastedGame = Capture(game);
  Undo();
  Undo();
  const Position firstBoard = game.board();
  Undo();
  ASSERT_EQ(game.history().MovesMade(), 1);
  ASSERT_EQ(game.history().At(1), (Move{22, 24}));
  TurnSoundOn();
  const int soundsBefore = desktop.sounds;

  Redo();
  EXPECT_EQ(desktop.sounds, soundsBefore + 1);
  EXPECT_EQ(NoticeShown(), "已载入棋局");
  EXPECT_EQ(game.board(), firstBoard);
  EXPECT_EQ(game.history().MovesMade(), 0);
  EXPECT_FALSE(game.countShown());
  Redo();
  Redo();
  EXPECT_EQ(Capture(game), pastedGame);
  EXPECT_FALSE(game.CanRedo());

  Undo();
  Undo();
  Undo();             // the first game again
  DragToHole(9, 23);  // c2-c4 rather than the paste
  EXPECT_FALSE(game.CanRedo());
  EXPECT_EQ(game.history().MovesMade(), 2);
}

TEST_F(GameTextTest, EachPasteKeepsTheGameBeforeIt) {
  DragToHole(22, 24);
  Paste("b4-d4 c2-c4");
  Paste("d6-d4");
  Undo();  // the move of the second paste
  Undo();  // the first paste's game
  EXPECT_EQ(game.history().MovesMade(), 2);
  Undo();
  Undo();
  Undo();  // the game before any paste
  EXPECT_EQ(game.history().MovesMade(), 1);
  EXPECT_EQ(game.history().At(1), (Move{22, 24}));
  Undo();
  EXPECT_FALSE(game.CanUndo());
}

// A new line of play drops the games kept: undo at its start does nothing.
TEST_F(GameTextTest, ANewGameForgetsTheGamesReplaced) {
  for (const MenuEntryId entry : {MenuEntryId::NewGame, MenuEntryId::Custom, MenuEntryId::Demo}) {
    Paste("b4-d4");
    Undo();
    ChooseEntry(entry);
    EXPECT_FALSE(game.CanUndo()) << static_cast<int>(entry);
    ChooseEntry(MenuEntryId::NewGame);
  }
}

// A paste ends a demonstration and a custom setup; undo brings back the setup being edited, and
// the demonstration's board to play on, not its script.
TEST_F(GameTextTest, APasteEndsTheModes) {
  ChooseEntry(MenuEntryId::Demo);
  Tick();
  Paste("b4-d4 c2-c4");
  EXPECT_EQ(game.mode(), Mode::Playing);
  Undo();
  Undo();
  Undo();
  EXPECT_EQ(game.mode(), Mode::Playing);
  EXPECT_EQ(game.history().MovesMade(), 1);
  EXPECT_EQ(game.demoTick(), 0);

  ChooseEntry(MenuEntryId::Custom);
  mouse.Click(On(24), kLeft);
  Paste("b4-d4");
  EXPECT_EQ(game.mode(), Mode::Playing);
  Undo();
  Undo();
  EXPECT_EQ(game.mode(), Mode::Playing);
  EXPECT_TRUE(game.board().HasMarble(24));
  EXPECT_EQ(game.board().MarbleCount(), 1);
}

// A setup being edited when a text was pasted comes back as a finished setup leaves it: played on,
// its marbles dragged, the count hidden, the menu offering a new setup rather than its end.
TEST_F(GameTextTest, APasteDuringASetupUndoneIsAFinishedSetup) {
  ChooseEntry(MenuEntryId::Custom);
  for (const CellIndex cell : {22, 23}) {
    mouse.Click(On(cell), kLeft);
  }
  Paste("b4-d4");
  Undo();
  Undo();
  EXPECT_EQ(game.mode(), Mode::Playing);
  EXPECT_EQ(StateOf(game, MenuEntryId::Custom).caption, "定制(&C)");
  EXPECT_TRUE(game.MarblesDraggable());
  EXPECT_FALSE(game.countShown());
  EXPECT_EQ(game.history().Length(), 0);
  DragToHole(22, 24);
  EXPECT_EQ(game.history().MovesMade(), 1);
  EXPECT_EQ(game.MarblesLeft(), 1);
}

// A text that is no game leaves the game exactly as it was, and says what is wrong, naming where
// the text came from when it holds no game at all.
struct Refused {
  const char* name;
  std::optional<std::string> text;
  const char* message;
  TextSource source = TextSource::Clipboard;
};

class RefusedPasteTest : public GameTextTest, public ::testing::WithParamInterface<Refused> {};

TEST_P(RefusedPasteTest, ChangesNothingAndSaysWhy) {
  DragToHole(22, 24);
  DragToHole(9, 23);
  Undo();
  const Whole before = Capture(game);
  const Desktop desktopBefore = desktop;
  const Effects effects = Paste(GetParam().text, GetParam().source);
  EXPECT_EQ(Capture(game), before);
  EXPECT_EQ(desktop, desktopBefore);
  EXPECT_TRUE(effects.startHintTextTime);  // the message takes the hint's place for the hint's time
  EXPECT_EQ(NoticeShown(), GetParam().message);
  // Undo and redo still act on the game as it was.
  Redo();
  EXPECT_EQ(game.history().MovesMade(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RefusedPasteTest,
    ::testing::Values(
        Refused{"no_text_on_the_clipboard", std::nullopt, "剪贴板中没有棋局"},
        Refused{"empty", "", "剪贴板中没有棋局"},
        Refused{"random_text", "Hello, world!", "不是棋局：没有棋盘、跳法或目标"},
        Refused{"no_marble", ".../.../......./......./......./.../...", "棋盘上没有弹珠"},
        Refused{"ragged_row", "ooo/ooo/oooooo/ooo.ooo/ooooooo/ooo/ooo", "第 3 行长短不齐"},
        Refused{"control_character", std::string("b4-d4\x01"), "含有控制字符"},
        Refused{"not_utf8", std::string("d2-d4 \xff\xfe f3-d3"), "文字编码不是 UTF-8"},
        Refused{"illegal_at_its_turn", "b4-d4 b4-d4", "第 2 步不合规则：b4-d4"},
        Refused{"ten_megabytes", std::string(10 << 20, 'o'), "文字太长，不是棋局"},
        Refused{"unreadable_file", std::nullopt, "无法读取该文件", TextSource::File},
        Refused{"empty_file", "", "文件中没有棋局", TextSource::File},
        Refused{"file_of_notes", "shopping: milk\n", "文件中没有棋局", TextSource::File},
        Refused{"ragged_file", "ooo/ooo/oooooo/ooo.ooo/ooooooo/ooo/ooo", "第 3 行长短不齐",
                TextSource::File},
        Refused{"dropped_web_address", "https://example.org/", "拖入的内容中没有棋局",
                TextSource::Drop},
        Refused{"dropped_illegal_move", "b4-d4 b4-d4", "第 2 步不合规则：b4-d4", TextSource::Drop}),
    CaseName());

// Copy then paste gives the same board, moves and undo line, from the start and from composed
// positions alike.
TEST_F(GameTextTest, CopyThenPasteGivesTheSameGame) {
  std::mt19937 random(7);
  for (int run = 0; run < 200; ++run) {
    Game original;
    Position start = Position::Start();
    if (run % 2 == 1) {
      // Composed as a player does: the board set up cell by cell.
      start = RandomPosition(random, 1, 33);
      original.Handle(MenuEntryId::Custom);
      for (CellIndex cell = 0; cell <= kHighestCell; ++cell) {
        if (start.HasMarble(cell)) {
          Mouse(original, desktop).Click(On(cell), kLeft);
        }
      }
      original.Handle(MenuEntryId::Custom);
    }
    const std::vector<Move> line = RandomLine(random, start, 31);
    for (const Move& move : line) {
      Mouse(original, desktop).Drag(move.from, On(move.to));
    }
    const Effects copy = original.Handle(Shortcut::Copy);
    ASSERT_TRUE(copy.copyText.has_value());

    Game pasted;
    pasted.Handle(PastedText{copy.copyText});
    ASSERT_EQ(pasted.board(), original.board()) << *copy.copyText;
    ASSERT_EQ(Capture(pasted).line, Capture(original).line) << *copy.copyText;
    ASSERT_EQ(pasted.countShown(), original.countShown()) << *copy.copyText;
    for (std::size_t n = 0; n < line.size(); ++n) {
      pasted.Handle(MenuEntryId::Undo);
    }
    ASSERT_EQ(pasted.board(), start);
  }
}

// A game opened at start is played as a paste is.
TEST_F(GameTextTest, AnOpenedGameIsPlayedAsAPaste) {
  const auto read = ReadGame("b4-d4 c2-c4");
  ASSERT_TRUE(std::holds_alternative<WrittenGame>(read));
  desktop.CarryOut(game.Handle(OpenGame{std::get<WrittenGame>(read)}));
  Game pasted;
  pasted.Handle(PastedText{"b4-d4 c2-c4"});
  EXPECT_EQ(Capture(game), Capture(pasted));
  EXPECT_EQ(game.notice(), pasted.notice());
}

// A marble lifted by the keys goes home at a paste, refused or not; Copy leaves it up.
TEST_F(GameTextTest, ALiftedMarbleStaysForCopyAndGoesHomeAtAPaste) {
  PressKey(BoardKey::Up);
  PressKey(BoardKey::Activate);
  ASSERT_EQ(LiftedCell(game), 17);
  PressKey(Shortcut::Copy);
  EXPECT_EQ(LiftedCell(game), 17);
  PressKey(Shortcut::Paste);
  EXPECT_EQ(LiftedCell(game), 17);  // the clipboard's text has yet to come
  Paste("nonsense");
  EXPECT_EQ(LiftedCell(game), std::nullopt);
}

// P and Ctrl+O ask the desktop for the book and the file dialog and change nothing until the
// text comes.
TEST_F(GameTextTest, TheBookAndFileKeysAskTheDesktop) {
  const struct {
    Shortcut key;
    bool Effects::*asked;
  } kKeys[] = {{Shortcut::Book, &Effects::openBook}, {Shortcut::OpenFile, &Effects::openFile}};
  for (const auto& [key, asked] : kKeys) {
    Effects expected;
    expected.*asked = true;
    EXPECT_EQ(PressKey(key), expected) << static_cast<int>(key);
    EXPECT_EQ(Capture(game), Capture(Game()));
  }
}

// The clipboard's text comes after Ctrl+V, when its owner answers: the window reads it and plays
// it as one text, unless a command meanwhile ended the waiting paste, as the game's end table says.
class PasteAnswerTest : public GameTextTest {
 public:
  Effects Answer(PastedText pasted) { return desktop.CarryOut(game.Handle(std::move(pasted))); }
};

// Meanwhile the game goes on as ever; what the player does has moved on from the paste, and the
// text that comes after it is dropped. What is no action of the player's (the pointer passing,
// the demonstration's tick) leaves the paste waiting.
struct Meanwhile {
  const char* name;
  Command input;
  bool played;
};

class PasteMeanwhileTest : public PasteAnswerTest,
                           public ::testing::WithParamInterface<Meanwhile> {};

TEST_P(PasteMeanwhileTest, TheTextIsPlayedUnlessThePlayerMovedOn) {
  ChooseEntry(MenuEntryId::Demo);
  Tick();
  PressKey(Shortcut::Paste);
  EXPECT_EQ(game.EndsOf(GetParam().input).waitingPaste, !GetParam().played);
}

const PointerEvent kPassingOverCell{24, true, MouseButton::None, kNoKeys, false, {}, {}};
const PointerEvent kPressOnCell{24, true, MouseButton::Left, kNoKeys, false, {}, {}};

INSTANTIATE_TEST_SUITE_P(
    Inputs, PasteMeanwhileTest,
    ::testing::Values(Meanwhile{"a_demonstration_tick", DemoTimerTick{}, true},
                      Meanwhile{"the_pointer_passing", PointerMove{kPassingOverCell}, true},
                      Meanwhile{"a_click_on_the_board", PointerPress{kPressOnCell}, false},
                      Meanwhile{"an_arrow_key", BoardKey::Right, false},
                      Meanwhile{"the_hint_key", BoardKey::Hint, false},
                      Meanwhile{"ctrl_v_again", Shortcut::Paste, false},
                      Meanwhile{"a_menu_entry", MenuEntryId::Sound, false},
                      Meanwhile{"a_game_opened", PastedText{"d6-d4"}, false}),
    CaseName());

// The text that comes is played as one command: the lifted marble is as the paste key left it
// until then, and the game then is the text's.
TEST_F(PasteAnswerTest, TheTextIsPlayedWhenItComes) {
  ChooseEntry(MenuEntryId::Demo);
  Tick();
  PressKey(Shortcut::Paste);
  EXPECT_EQ(game.mode(), Mode::Demonstration);
  Answer(PastedText{"b4-d4 c2-c4"});
  EXPECT_EQ(game.history().MovesMade(), 2);
  EXPECT_EQ(game.mode(), Mode::Playing);
  EXPECT_EQ(NoticeShown(), "已载入棋局");
}

// An owner that did not answer in time: the paste ends, saying so, and the game is as it was.
TEST_F(PasteAnswerTest, AnOwnerThatDoesNotAnswerChangesNothingAndSaysSo) {
  DragToHole(22, 24);
  const Whole before = Capture(game);
  PressKey(Shortcut::Paste);
  const Effects answered = Answer(PastedText{.text = {}, .unanswered = true});
  EXPECT_EQ(Capture(game), before);
  EXPECT_TRUE(answered.startHintTextTime);
  EXPECT_EQ(NoticeShown(), "剪贴板没有应答");
}

}  // namespace
