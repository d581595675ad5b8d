// A problem's goal in the game: the goal key adds holes to it and takes them away, the goal
// belongs to the game on the board (a loaded game brings its own, undo of a paste brings back the
// replaced game's, a new game has none), Copy writes it, the hint asks the solver for it, and a
// goal the position's class rules out is told at once.
#include <string>
#include <vector>

#include "game_fixture.h"
#include "play/notice.h"
#include "rules/notation.h"

namespace {

Position Holes(std::initializer_list<CellIndex> cells) {
  Position position = Position::Empty();
  for (const CellIndex cell : cells) {
    position.Place(cell);
  }
  return position;
}

// Holes the class of the start allows a last marble on (the middle of the bottom edge), and one
// it rules out (a corner of the middle square).
const CellIndex kBottomMiddle = CellAt(6, 3);
const CellIndex kLeftMiddle = CellAt(3, 0);
const CellIndex kRuledOutCorner = CellAt(2, 2);

class GoalTest : public PlayTest {
 public:
  // The arrows to the cell, by the middle row, where every column has a cell, then G.
  Effects GoalKeyOn(CellIndex cell) {
    for (int row = CellRow(game.cursor()); row != 3; row += row < 3 ? 1 : -1) {
      PressKey(row < 3 ? BoardKey::Down : BoardKey::Up);
    }
    for (int column = CellColumn(game.cursor()); column != CellColumn(cell);
         column += column < CellColumn(cell) ? 1 : -1) {
      PressKey(column < CellColumn(cell) ? BoardKey::Right : BoardKey::Left);
    }
    for (int row = 3; row != CellRow(cell); row += row < CellRow(cell) ? 1 : -1) {
      PressKey(row < CellRow(cell) ? BoardKey::Down : BoardKey::Up);
    }
    EXPECT_EQ(game.cursor(), cell);
    return PressKey(BoardKey::Goal);
  }
  Effects Paste(const std::string& text) { return desktop.CarryOut(game.Handle(PastedText{text})); }
  std::string NoticeShown() const { return game.notice() ? NoticeText(*game.notice()) : ""; }
};

TEST_F(GoalTest, TheGoalKeyAddsTheCursorsCellToTheGoalAndTakesItAway) {
  EXPECT_FALSE(game.goal().has_value());
  GoalKeyOn(kBottomMiddle);
  EXPECT_EQ(game.goal(), Holes({kBottomMiddle}));
  EXPECT_EQ(NoticeShown(), "已设目标：第7行第4列");
  // A second hole makes a pattern.
  GoalKeyOn(kLeftMiddle);
  EXPECT_EQ(game.goal(), Holes({kBottomMiddle, kLeftMiddle}));
  GoalKeyOn(kBottomMiddle);
  EXPECT_EQ(game.goal(), Holes({kLeftMiddle}));
  EXPECT_EQ(NoticeShown(), "已取消目标：第7行第4列");
  // The last hole taken away leaves no goal.
  GoalKeyOn(kLeftMiddle);
  EXPECT_FALSE(game.goal().has_value());
  EXPECT_EQ(game.board(), Position::Start());  // no marble moved
}

TEST_F(GoalTest, TheGoalKeyWorksInACustomSetupButNotUnderTheDemonstration) {
  ChooseEntry(MenuEntryId::Custom);
  GoalKeyOn(kBottomMiddle);
  ChooseEntry(MenuEntryId::Custom);  // the setup done: the goal stays with the composed board
  EXPECT_EQ(game.goal(), Holes({kBottomMiddle}));
  ChooseEntry(MenuEntryId::Demo);
  EXPECT_EQ(PressKey(BoardKey::Goal), Effects{});
  EXPECT_FALSE(game.goal().has_value());
}

// A new game of any kind is no problem: it starts without a goal.
class GoalForgottenTest : public GoalTest, public ::testing::WithParamInterface<MenuEntryId> {};

TEST_P(GoalForgottenTest, ANewGameStartsWithoutAGoal) {
  GoalKeyOn(kBottomMiddle);
  ChooseEntry(GetParam());
  EXPECT_FALSE(game.goal().has_value());
}

INSTANTIATE_TEST_SUITE_P(NewGameSetupOrDemonstration, GoalForgottenTest,
                         ::testing::Values(MenuEntryId::NewGame, MenuEntryId::Custom,
                                           MenuEntryId::Demo));

TEST_F(GoalTest, AnOpenedGameBringsItsGoal) {
  Position start = Position::Start();
  start.Place(kCentreCell);
  start.Remove(kBottomMiddle);
  game.Handle(OpenGame{WrittenGame{.start = start, .moves = {}, .goal = Holes({kBottomMiddle})}});
  EXPECT_EQ(game.board(), start);
  EXPECT_EQ(game.goal(), Holes({kBottomMiddle}));
  // One without a goal has none, whatever the game before had.
  game.Handle(OpenGame{WrittenGame{}});
  EXPECT_FALSE(game.goal().has_value());
}

TEST_F(GoalTest, APastedGameBringsItsGoalAndUndoOfThePasteTheReplacedGamesOwn) {
  GoalKeyOn(kBottomMiddle);
  DragToHole(10, 24);
  Paste("b4-d4\ngoal a4");
  EXPECT_EQ(game.goal(), Holes({kLeftMiddle}));
  Paste("b4-d4");
  EXPECT_FALSE(game.goal().has_value());
  GoalKeyOn(kRuledOutCorner);
  Undo();  // the pasted move
  Undo();  // the second paste
  EXPECT_EQ(game.goal(), Holes({kLeftMiddle}));
  Undo();
  Undo();  // the first paste
  EXPECT_EQ(game.goal(), Holes({kBottomMiddle}));
  EXPECT_EQ(game.history().MovesMade(), 1);
}

// What Copy writes, a paste reads back with the same goal, a hole or a pattern.
TEST_F(GoalTest, CopyThenPasteKeepsTheGoal) {
  DragToHole(10, 24);
  for (const CellIndex cell : {kBottomMiddle, kLeftMiddle}) {
    GoalKeyOn(cell);
    const Position goal = *game.goal();
    const Effects copy = PressKey(Shortcut::Copy);
    ASSERT_TRUE(copy.copyText.has_value());
    ChooseEntry(MenuEntryId::NewGame);
    Paste(*copy.copyText);
    EXPECT_EQ(game.goal(), goal) << *copy.copyText;
    EXPECT_EQ(game.history().MovesMade(), 1);
  }
}

TEST_F(GoalTest, CopyWritesTheGoal) {
  DragToHole(10, 24);
  GoalKeyOn(kBottomMiddle);
  GoalKeyOn(kLeftMiddle);
  const Effects copy = PressKey(Shortcut::Copy);
  EXPECT_EQ(copy.copyText, WriteGame(Position::Start(), std::vector<Move>{{10, 24}},
                                     Holes({kBottomMiddle, kLeftMiddle})));
}

TEST_F(GoalTest, TheHintAsksForTheGoal) {
  EXPECT_EQ(PressKey(BoardKey::Hint).askHint->goal, std::nullopt);
  GoalKeyOn(kBottomMiddle);
  const Effects ask = PressKey(BoardKey::Hint);
  ASSERT_TRUE(ask.askHint.has_value());
  EXPECT_EQ(ask.askHint->goal, Holes({kBottomMiddle}));
}

// A goal the class rules out takes no search, for the hint and the play-out alike, and no undo
// could bring it within reach: the notice says so at once.
class RuledOutGoalTest : public GoalTest, public ::testing::WithParamInterface<BoardKey> {};

TEST_P(RuledOutGoalTest, IsToldAtOnceWithoutASearch) {
  DragToHole(10, 24);
  GoalKeyOn(kRuledOutCorner);
  const Effects effects = PressKey(GetParam());
  EXPECT_FALSE(effects.askHint.has_value());
  EXPECT_TRUE(effects.startHintTextTime);
  EXPECT_FALSE(game.hintSearching());
  EXPECT_FALSE(game.playingOut());
  EXPECT_EQ(NoticeShown(), "类别不合，目标不可达成");
  EXPECT_EQ(game.history().MovesMade(), 1);
}

INSTANTIATE_TEST_SUITE_P(HintAndPlayOut, RuledOutGoalTest,
                         ::testing::Values(BoardKey::Hint, BoardKey::PlayOut));

}  // namespace
