// The demonstration: the scripted 31-move solution played one move a timer tick, three resting
// ticks, then a new game.
#include <functional>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "play/demonstration_script.h"

namespace {

// The test's own copy of the 31 rows, written out apart from the program's table.
constexpr int kWrittenRows[kDemoMoves][2] = {
    {22, 24}, {9, 23},  {14, 16}, {17, 15}, {19, 17}, {4, 18},  {25, 11}, {2, 4},
    {4, 18},  {30, 16}, {44, 30}, {39, 25}, {25, 11}, {11, 9},  {9, 23},  {23, 37},
    {28, 14}, {14, 16}, {16, 18}, {34, 32}, {31, 33}, {20, 34}, {34, 32}, {46, 44},
    {44, 30}, {29, 31}, {31, 33}, {33, 19}, {19, 17}, {17, 31}, {38, 24}};

Move Row(int tick) {
  return {static_cast<CellIndex>(kWrittenRows[tick - 1][0]),
          static_cast<CellIndex>(kWrittenRows[tick - 1][1])};
}

// Whether the row is a jump on the position, by the tests' own rule.
bool Fits(const Position& position, const Move& row) {
  for (const Move& jump : LegalJumps(position)) {
    if (jump == row) {
      return true;
    }
  }
  return false;
}

class DemonstrationTest : public PlayTest {
 protected:
  void Ticks(int times) {
    for (int i = 0; i < times; ++i) {
      Tick();
    }
  }
  void ExpectIdleOnTheStartingPosition() {
    EXPECT_EQ(Snap(game), NewGameSnapshot());
    EXPECT_EQ(game.mode(), Mode::Playing);
    EXPECT_EQ(game.demoTick(), 0);
    EXPECT_TRUE(game.MarblesDraggable());
    EXPECT_EQ(StateOf(game, MenuEntryId::Custom), (EntryState{"定制(&C)", true, false}));
  }
};

TEST_F(DemonstrationTest, StartingSetsUpANewGameAndLocksTheBoard) {
  DragToHole(10, 24);
  Effects started;
  started.restartDemoInterval = true;  // the timer waits a whole interval for the first move
  EXPECT_EQ(ChooseEntry(MenuEntryId::Demo), started);
  EXPECT_EQ(Snap(game), NewGameSnapshot());
  EXPECT_EQ(game.mode(), Mode::Demonstration);
  EXPECT_EQ(game.demoTick(), 0);
  EXPECT_EQ(desktop.demoStarts, 1);
  EXPECT_FALSE(game.MarblesDraggable());
  EXPECT_FALSE(StateOf(game, MenuEntryId::Custom).enabled);

  ChooseEntry(MenuEntryId::Custom);  // disabled during the run
  EXPECT_EQ(game.mode(), Mode::Demonstration);
  EXPECT_EQ(Shown(game), StartPicture());
}

TEST_F(DemonstrationTest, PlaysTheWholeSolutionRestsThreeTicksAndStartsANewGame) {
  ChooseEntry(MenuEntryId::Demo);
  for (int tick = 1; tick <= kDemoMoves; ++tick) {
    SCOPED_TRACE(::testing::Message() << "tick " << tick);
    Tick();
    ASSERT_EQ(game.demoTick(), tick);
    ASSERT_EQ(game.history().MovesMade(), tick);  // every row is a legal jump at its turn
    EXPECT_EQ(game.MarblesLeft(), 32 - tick);
    EXPECT_EQ(game.history().At(tick), kDemoScript[static_cast<std::size_t>(tick - 1)]);
    EXPECT_EQ(LiftedCell(game), std::nullopt);
    EXPECT_TRUE(StateOf(game, MenuEntryId::Undo).enabled);  // every scripted move is recorded
    EXPECT_FALSE(StateOf(game, MenuEntryId::Redo).enabled);
  }
  const Snapshot finalPosition = Snap(game);
  EXPECT_EQ(finalPosition, (Snapshot{SolvedPicture(), 1, 31, 31, 31, true, true, false}));

  Ticks(2);
  EXPECT_EQ(game.demoTick(), 33);
  EXPECT_EQ(Snap(game), finalPosition);
  EXPECT_EQ(game.mode(), Mode::Demonstration);

  Tick();
  ExpectIdleOnTheStartingPosition();
}

TEST_F(DemonstrationTest, NewGameStopsTheRunAndTheNextRunStartsFromTheFirstRow) {
  ChooseEntry(MenuEntryId::Demo);
  Ticks(5);
  ChooseEntry(MenuEntryId::NewGame);
  ExpectIdleOnTheStartingPosition();
  EXPECT_EQ(Tick(), Effects{});  // a tick late from the stopped run
  ExpectIdleOnTheStartingPosition();

  ChooseEntry(MenuEntryId::Demo);
  EXPECT_EQ(desktop.demoStarts, 2);
  Tick();
  EXPECT_EQ(game.history().MovesMade(), 1);
  EXPECT_EQ(game.history().At(1), kDemoScript[0]);
}

// Choosing Demonstration again restarts the script from its first row, and the timer with it.
TEST_F(DemonstrationTest, ChoosingItDuringARunRestartsFromTheFirstRow) {
  ChooseEntry(MenuEntryId::Demo);
  Ticks(5);
  ChooseEntry(MenuEntryId::Demo);
  EXPECT_EQ(game.demoTick(), 0);
  EXPECT_EQ(desktop.demoStarts, 2);
  EXPECT_EQ(Snap(game), NewGameSnapshot());
  EXPECT_EQ(game.mode(), Mode::Demonstration);

  Ticks(kDemoMoves);
  EXPECT_EQ(game.history().MovesMade(), kDemoMoves);
  EXPECT_EQ(Shown(game), SolvedPicture());
  Ticks(3);
  ExpectIdleOnTheStartingPosition();
}

// One way of the player's to take a move back and one to make it again.
struct UndoRedoWay {
  const char* name;
  std::function<Effects(PlayTest&)> undo;
  std::function<Effects(PlayTest&)> redo;
};

class DemonstrationUndoTest : public DemonstrationTest,
                              public ::testing::WithParamInterface<UndoRedoWay> {};

// After three scripted moves the player takes the third back: the board is the one after two,
// the count label on the hole the third move filled. The script does not adapt: row 4 (17 over
// 16 into 15) no longer fits, as 15 holds a marble again and 16 is empty, so tick 4 changes
// nothing and marble 17 stays shown. Redo then replays the third move, and the run goes on to
// its closing new game.
TEST_P(DemonstrationUndoTest, TakesBackAScriptedMoveAndTheNextRowIsRefused) {
  const Position afterTwo = Picture({
      "  ooo  ",
      "  .oo  ",
      "oo.oooo",
      "o.ooooo",
      "ooooooo",
      "  ooo  ",
      "  ooo  ",
  });
  const Position afterThree = Picture({
      "  ooo  ",
      "  .oo  ",
      "..ooooo",
      "o.ooooo",
      "ooooooo",
      "  ooo  ",
      "  ooo  ",
  });
  TurnSoundOn();
  ChooseEntry(MenuEntryId::Demo);
  Ticks(3);
  ASSERT_EQ(Shown(game), afterThree);

  EXPECT_EQ(GetParam().undo(*this), Effects::Sounds(1));
  const Snapshot undone{afterTwo, 30, 2, 3, 16, true, true, true};
  EXPECT_EQ(Snap(game), undone);
  EXPECT_EQ(game.mode(), Mode::Demonstration);

  EXPECT_EQ(Tick(), Effects::Sounds(1));  // the tick's own sound; no move follows it
  EXPECT_EQ(game.demoTick(), 4);
  EXPECT_EQ(Snap(game), undone);
  EXPECT_TRUE(game.MarbleShownOn(17));

  EXPECT_EQ(GetParam().redo(*this), Effects::Sounds(1));
  EXPECT_EQ(Snap(game), (Snapshot{afterThree, 29, 3, 3, 15, true, true, false}));

  while (game.mode() == Mode::Demonstration) {
    Tick();
    ASSERT_LE(game.demoTick(), Game::kDemoLastTick);
  }
  ExpectIdleOnTheStartingPosition();
}

INSTANTIATE_TEST_SUITE_P(
    Ways, DemonstrationUndoTest,
    ::testing::Values(
        UndoRedoWay{"menu_entries",
                    [](PlayTest& play) { return play.ChooseEntry(MenuEntryId::Undo); },
                    [](PlayTest& play) { return play.ChooseEntry(MenuEntryId::Redo); }},
        UndoRedoWay{"ctrl_and_shift_click_on_the_sky",
                    [](PlayTest& play) { return play.mouse.Click(kSky, kLeft, kCtrl); },
                    [](PlayTest& play) { return play.mouse.Click(kSky, kLeft, kShift); }},
        UndoRedoWay{"shortcut_keys", [](PlayTest& play) { return play.PressKey(Shortcut::Undo); },
                    [](PlayTest& play) { return play.PressKey(Shortcut::Redo); }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// After k scripted moves and one undo, the next tick makes its own row exactly when that row is
// a jump on the board as it then is, by the tests' own rule; a refused row changes nothing. Every
// run still ends at tick 34 on the starting position, and along the way the board is always the
// line's start with the moves in force made.
TEST_F(DemonstrationTest, AfterAnUndoEachRowIsJudgedOnTheBoardAsItIs) {
  std::vector<Position> scripted{StartPicture()};
  for (int tick = 1; tick <= kDemoMoves; ++tick) {
    scripted.push_back(scripted.back());
    Apply(scripted.back(), Row(tick));
  }
  int refused = 0;
  for (int k = 1; k < kDemoMoves; ++k) {
    SCOPED_TRACE(::testing::Message() << "undo after move " << k);
    ChooseEntry(MenuEntryId::Demo);
    Ticks(k);
    ChooseEntry(MenuEntryId::Undo);
    ASSERT_EQ(Shown(game), scripted[k - 1]);
    const Snapshot before = Snap(game);
    Tick();
    if (Fits(scripted[k - 1], Row(k + 1))) {
      Position expected = scripted[k - 1];
      Apply(expected, Row(k + 1));
      EXPECT_EQ(Shown(game), expected);
      EXPECT_EQ(game.history().MovesMade(), k);
      EXPECT_EQ(game.history().At(k), Row(k + 1));
      EXPECT_FALSE(game.CanRedo());  // the new move ends the undone one
    } else {
      ++refused;
      EXPECT_EQ(Snap(game), before);
    }
    while (game.mode() == Mode::Demonstration) {
      Tick();
      Position replay = StartPicture();
      for (int n = 1; n <= game.history().MovesMade(); ++n) {
        Apply(replay, game.history().At(n));
      }
      ASSERT_EQ(Shown(game), replay) << "tick " << game.demoTick();
      ASSERT_EQ(game.MarblesLeft(), 32 - game.history().MovesMade());
    }
    ExpectIdleOnTheStartingPosition();
  }
  EXPECT_GT(refused, 0);
}

// Played from the starting position, each written row is a jump and the last leaves one marble,
// on the centre.
TEST_F(DemonstrationTest, PlaysTheWrittenSolutionRowByRow) {
  ChooseEntry(MenuEntryId::Demo);
  Position board = StartPicture();
  for (int row = 0; row < kDemoMoves; ++row) {
    SCOPED_TRACE(::testing::Message() << "row " << row + 1);
    const auto from = static_cast<CellIndex>(kWrittenRows[row][0]);
    const auto to = static_cast<CellIndex>(kWrittenRows[row][1]);
    const auto over = static_cast<CellIndex>((from + to) / 2);
    ASSERT_TRUE(board.HasMarble(from) && board.HasMarble(over) && !board.HasMarble(to));
    board.Remove(from);
    board.Remove(over);
    board.Place(to);
    Tick();
    ASSERT_EQ(Shown(game), board);
    ASSERT_EQ(game.history().At(row + 1), (Move{from, to}));
    ASSERT_EQ(game.countLabelCell(), over);
  }
  EXPECT_EQ(board, SolvedPicture());
}

// With the sound on, a move tick asks for the sound twice (the tick's own request and the move's);
// the resting ticks ask for none. A change of the setting counts from the next tick.
TEST_F(DemonstrationTest, SoundRequestsPerTick) {
  ChooseEntry(MenuEntryId::Demo);
  for (int tick = 1; tick <= Game::kDemoLastTick; ++tick) {
    SCOPED_TRACE(::testing::Message() << "tick " << tick);
    // On before tick 11, off before tick 21, on again from tick 30 to the end.
    if (tick == 11 || tick == 21 || tick == 30) {
      ChooseEntry(MenuEntryId::Sound);
    }
    const bool soundOn = (tick >= 11 && tick <= 20) || tick >= 30;
    EXPECT_EQ(Tick(), Effects::Sounds(soundOn && tick <= kDemoMoves ? 2 : 0));
  }
}

// Demonstration ends a custom setup in progress before it starts; the count stays hidden until
// the run's closing new game.
TEST_F(DemonstrationTest, ChoosingItDuringCustomSetupEndsTheSetupFirst) {
  ChooseEntry(MenuEntryId::Custom);
  mouse.Click(On(24), kLeft);
  ChooseEntry(MenuEntryId::Demo);

  EXPECT_EQ(game.mode(), Mode::Demonstration);
  EXPECT_EQ(StateOf(game, MenuEntryId::Custom), (EntryState{"定制(&C)", false, false}));
  EXPECT_EQ(Shown(game), StartPicture());
  EXPECT_FALSE(game.MarblesDraggable());
  EXPECT_FALSE(game.countShown());

  mouse.Click(On(24), kLeft);  // no longer edits
  mouse.Click(On(10), kRight);
  EXPECT_EQ(Shown(game), StartPicture());

  Ticks(kDemoMoves);
  EXPECT_EQ(Shown(game), SolvedPicture());
  Ticks(2);
  EXPECT_FALSE(game.countShown());
  Tick();
  ExpectIdleOnTheStartingPosition();
}

TEST_F(DemonstrationTest, RunsWithTheCountHiddenAfterASetupAndShowsItAtTheEnd) {
  ChooseEntry(MenuEntryId::Custom);
  ChooseEntry(MenuEntryId::Custom);
  ChooseEntry(MenuEntryId::Demo);
  for (int tick = 1; tick < Game::kDemoLastTick; ++tick) {
    Tick();
    ASSERT_FALSE(game.countShown()) << "tick " << tick;
  }
  EXPECT_EQ(game.countLabelCell(), 31);
  Tick();
  ExpectIdleOnTheStartingPosition();
}

}  // namespace
