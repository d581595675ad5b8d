// The demonstration: the scripted 31-move solution played one move a timer tick, three resting
// ticks, then a new game.
#include <functional>

#include "game_fixture.h"
#include "play/demonstration_script.h"

namespace {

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
  started.demoStarted = true;  // the timer waits a whole interval for the first move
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
    EXPECT_EQ(game.lifted(), kNoCell);
    EXPECT_FALSE(game.CanUndo());
    EXPECT_FALSE(game.CanRedo());
  }
  const Snapshot finalPosition = Snap(game);
  EXPECT_EQ(finalPosition, (Snapshot{SolvedPicture(), 1, 31, 31, 31, true, false, false}));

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

// The script plays on the board it left: while it runs, undo and redo do nothing from any source
// and their entries cannot be chosen, so every row finds its jump.
TEST_F(DemonstrationTest, NothingTakesAMoveBackWhileItRuns) {
  struct Way {
    const char* name;
    std::function<void()> attempt;
  } const ways[] = {
      {"Undo entry", [&] { ChooseEntry(MenuEntryId::Undo); }},
      {"Redo entry", [&] { ChooseEntry(MenuEntryId::Redo); }},
      {"Ctrl+click", [&] { mouse.Click(kSky, kLeftButton, kCtrlKey); }},
      {"Shift+click", [&] { mouse.Click(kSky, kLeftButton, kShiftKey); }},
      {"Undo", [&] { Undo(); }},
      {"Redo", [&] { Redo(); }},
  };
  TurnSoundOn();
  ChooseEntry(MenuEntryId::Demo);
  EXPECT_FALSE(StateOf(game, MenuEntryId::Undo).enabled);
  for (int tick = 1; tick <= kDemoMoves; ++tick) {
    Tick();
    const int sounds = desktop.sounds;
    for (const Way& way : ways) {
      SCOPED_TRACE(::testing::Message() << "tick " << tick << ", " << way.name);
      way.attempt();
      ASSERT_EQ(game.history().MovesMade(), tick);
      ASSERT_EQ(game.MarblesLeft(), 32 - tick);
      ASSERT_EQ(Shown(game).MarbleCount(), 32 - tick);
      ASSERT_EQ(desktop.sounds, sounds);
    }
    EXPECT_FALSE(StateOf(game, MenuEntryId::Undo).enabled);
    EXPECT_FALSE(StateOf(game, MenuEntryId::Redo).enabled);
  }
  EXPECT_EQ(Shown(game), SolvedPicture());
  Ticks(3);
  ExpectIdleOnTheStartingPosition();
  DragToHole(10, 24);
  EXPECT_TRUE(StateOf(game, MenuEntryId::Undo).enabled);
}

// Its own copy of the 31 rows, written out apart from the program's table: played from the
// starting position, each row is a jump and the last leaves one marble, on the centre.
TEST_F(DemonstrationTest, PlaysTheWrittenSolutionRowByRow) {
  constexpr int kRows[kDemoMoves][2] = {
      {22, 24}, {9, 23},  {14, 16}, {17, 15}, {19, 17}, {4, 18},  {25, 11}, {2, 4},
      {4, 18},  {30, 16}, {44, 30}, {39, 25}, {25, 11}, {11, 9},  {9, 23},  {23, 37},
      {28, 14}, {14, 16}, {16, 18}, {34, 32}, {31, 33}, {20, 34}, {34, 32}, {46, 44},
      {44, 30}, {29, 31}, {31, 33}, {33, 19}, {19, 17}, {17, 31}, {38, 24}};
  ChooseEntry(MenuEntryId::Demo);
  Position board = StartPicture();
  for (int row = 0; row < kDemoMoves; ++row) {
    SCOPED_TRACE(::testing::Message() << "row " << row + 1);
    const auto from = static_cast<CellIndex>(kRows[row][0]);
    const auto to = static_cast<CellIndex>(kRows[row][1]);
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
  mouse.Click(On(24), kLeftButton);
  ChooseEntry(MenuEntryId::Demo);

  EXPECT_EQ(game.mode(), Mode::Demonstration);
  EXPECT_EQ(StateOf(game, MenuEntryId::Custom), (EntryState{"定制(&C)", false, false}));
  EXPECT_EQ(Shown(game), StartPicture());
  EXPECT_FALSE(game.MarblesDraggable());
  EXPECT_FALSE(game.countShown());

  mouse.Click(On(24), kLeftButton);  // no longer edits
  mouse.Click(On(10), kRightButton);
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
