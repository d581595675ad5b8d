// The demonstration: the scripted 31-move solution driven by timer ticks.
#include "modes/demonstration.h"

#include <functional>

#include "game_fixture.h"
#include "main_window/background_mouse.h"
#include "modes/custom_setup.h"
#include "modes/menu_commands.h"
#include "rules/undo_redo.h"

namespace {

// Cell 31's image stands at (224, 244).
constexpr PixelPoint kLabelOnCell31{231, 253};

class DemonstrationTest : public LoadedGame {
 protected:
  void Tick(int times = 1) {
    for (int i = 0; i < times; ++i) {
      DemoTimerTick(game);
    }
  }
  void ExpectIdleOnTheStartingPosition() {
    EXPECT_EQ(Snap(game), (Snapshot{StartPosition(), 32, 0, kLabelOnCentre, true, false, false}));
    EXPECT_EQ(game.CountCaption(), "32");
    EXPECT_FALSE(game.timDemo.enabled);
    EXPECT_EQ(game.demoTick, 0);
    EXPECT_TRUE(game.Entry(MenuEntryId::Custom).enabled);
    EXPECT_EQ(game.Entry(MenuEntryId::Custom).caption, "定制(&C)");
    EXPECT_FALSE(game.customizing);
    ExpectDragMode(DragMode::Automatic);
  }
  void ExpectDragMode(DragMode mode) {
    for (const CellImage& marble : game.imgMarble) {
      if (marble.exists) {
        EXPECT_EQ(marble.dragMode, mode);
      }
    }
  }
};

TEST_F(DemonstrationTest, StartingSetsUpANewGameAndLocksTheBoard) {
  DragToHole(game, 10, 24);
  Choose(MenuEntryId::Demo);
  EXPECT_EQ(Snap(game), (Snapshot{StartPosition(), 32, 0, kLabelOnCentre, true, false, false}));
  EXPECT_EQ(game.moveHistory.Entry(1), RecordedMove{});
  EXPECT_TRUE(game.timDemo.enabled);
  EXPECT_EQ(game.demoTick, 0);
  EXPECT_FALSE(game.Entry(MenuEntryId::Custom).enabled);
  ExpectDragMode(DragMode::Manual);

  Choose(MenuEntryId::Custom);  // disabled during the run
  EXPECT_FALSE(game.customizing);
  EXPECT_EQ(ShownMarbles(game), StartPosition());
}

TEST_F(DemonstrationTest, PlaysTheWholeSolutionRestsThreeTicksAndStartsANewGame) {
  Choose(MenuEntryId::Demo);
  for (int tick = 1; tick <= kDemoMoves; ++tick) {
    SCOPED_TRACE(::testing::Message() << "tick " << tick);
    Tick();
    ASSERT_EQ(game.demoTick, tick);
    ASSERT_EQ(game.moveCount, tick);  // every row is a legal jump at its turn
    EXPECT_EQ(game.marblesLeft, 32 - tick);
    EXPECT_EQ(game.moveHistory.Entry(tick), kDemoScript[static_cast<std::size_t>(tick - 1)]);
    EXPECT_EQ(game.draggedMarble, kNoCell);
    EXPECT_TRUE(game.Entry(MenuEntryId::Undo).enabled);
    EXPECT_FALSE(game.Entry(MenuEntryId::Redo).enabled);
  }
  EXPECT_EQ(ShownMarbles(game), CellSet{kCentreCell});
  EXPECT_EQ(game.CountCaption(), "1");
  EXPECT_EQ(game.lblMarblesLeft.position, kLabelOnCell31);

  const Snapshot finalPosition = Snap(game);
  Tick(2);
  EXPECT_EQ(game.demoTick, 33);
  EXPECT_EQ(Snap(game), finalPosition);
  EXPECT_TRUE(game.timDemo.enabled);

  Tick();
  ExpectIdleOnTheStartingPosition();
}

TEST_F(DemonstrationTest, NewGameStopsTheRunAndTheNextRunStartsFromTheFirstRow) {
  Choose(MenuEntryId::Demo);
  Tick(5);
  Choose(MenuEntryId::NewGame);
  ExpectIdleOnTheStartingPosition();

  Choose(MenuEntryId::Demo);
  Tick();
  EXPECT_EQ(game.moveCount, 1);
  EXPECT_EQ(game.moveHistory.Entry(1), kDemoScript[0]);
}

// Our choice: choosing Demonstration again restarts the script from its first row.
TEST_F(DemonstrationTest, ChoosingItDuringARunRestartsFromTheFirstRow) {
  Choose(MenuEntryId::Demo);
  Tick(5);
  Choose(MenuEntryId::Demo);
  EXPECT_EQ(game.demoTick, 0);
  EXPECT_EQ(Snap(game), (Snapshot{StartPosition(), 32, 0, kLabelOnCentre, true, false, false}));
  EXPECT_TRUE(game.timDemo.enabled);

  Tick(kDemoMoves);
  EXPECT_EQ(game.moveCount, kDemoMoves);
  EXPECT_EQ(ShownMarbles(game), CellSet{kCentreCell});
  Tick(3);
  ExpectIdleOnTheStartingPosition();
}

// The script plays on the board it left: while it runs, undo and redo do nothing from any source
// and their entries cannot be chosen, so every row finds its jump.
TEST_F(DemonstrationTest, NothingTakesAMoveBackWhileItRuns) {
  struct Way {
    const char* name;
    std::function<void()> attempt;
  } const ways[] = {
      {"Undo entry", [&] { Choose(MenuEntryId::Undo); }},
      {"Redo entry", [&] { Choose(MenuEntryId::Redo); }},
      {"Ctrl+click",
       [&] {
         FormMouseDown(game, kLeftButton, kCtrlKey, {});
         FormMouseUp(game);
       }},
      {"Shift+click",
       [&] {
         FormMouseDown(game, kLeftButton, kShiftKey, {});
         FormMouseUp(game);
       }},
  };
  Choose(MenuEntryId::Demo);
  EXPECT_FALSE(EntryEnabled(game, MenuEntryId::Undo));
  for (int tick = 1; tick <= kDemoMoves; ++tick) {
    Tick();
    for (const Way& way : ways) {
      SCOPED_TRACE(::testing::Message() << "tick " << tick << ", " << way.name);
      way.attempt();
      ASSERT_EQ(game.moveCount, tick);
      ASSERT_EQ(game.marblesLeft, 32 - tick);
      ASSERT_EQ(static_cast<int>(ShownMarbles(game).size()), 32 - tick);
    }
    EXPECT_FALSE(EntryEnabled(game, MenuEntryId::Undo));
    EXPECT_FALSE(EntryEnabled(game, MenuEntryId::Redo));
  }
  EXPECT_EQ(ShownMarbles(game), CellSet{kCentreCell});
  Tick(3);
  ExpectIdleOnTheStartingPosition();
  DragToHole(game, 10, 24);
  EXPECT_TRUE(EntryEnabled(game, MenuEntryId::Undo));
}

// Its own copy of the 31 rows, written out apart from the program's table: played from the
// starting position, each row is a jump and the last leaves one marble, on the centre.
TEST_F(DemonstrationTest, PlaysTheWrittenSolutionRowByRow) {
  constexpr int kRows[kDemoMoves][2] = {
      {22, 24}, {9, 23},  {14, 16}, {17, 15}, {19, 17}, {4, 18},  {25, 11}, {2, 4},
      {4, 18},  {30, 16}, {44, 30}, {39, 25}, {25, 11}, {11, 9},  {9, 23},  {23, 37},
      {28, 14}, {14, 16}, {16, 18}, {34, 32}, {31, 33}, {20, 34}, {34, 32}, {46, 44},
      {44, 30}, {29, 31}, {31, 33}, {33, 19}, {19, 17}, {17, 31}, {38, 24}};
  Choose(MenuEntryId::Demo);
  CellSet board = StartPosition();
  for (int row = 0; row < kDemoMoves; ++row) {
    SCOPED_TRACE(::testing::Message() << "row " << row + 1);
    const auto from = static_cast<CellIndex>(kRows[row][0]);
    const auto to = static_cast<CellIndex>(kRows[row][1]);
    const auto over = static_cast<CellIndex>((from + to) / 2);
    ASSERT_TRUE(board.contains(from) && board.contains(over) && !board.contains(to));
    board.erase(from);
    board.erase(over);
    board.insert(to);
    Tick();
    ASSERT_EQ(ShownMarbles(game), board);
    ASSERT_EQ(game.moveHistory.Entry(row + 1), (RecordedMove{from, to}));
    ASSERT_EQ(game.lblMarblesLeft.position, CountLabelPositionOn(over));
  }
  EXPECT_EQ(board, CellSet{kCentreCell});
}

// With the sound on, a move tick requests the sound twice (the tick's own request and the
// move's); the rest ticks request none. A change of the setting counts from the next tick.
TEST_F(DemonstrationTest, SoundRequestsPerTick) {
  Choose(MenuEntryId::Demo);
  for (int tick = 1; tick <= kDemoLastTick; ++tick) {
    SCOPED_TRACE(::testing::Message() << "tick " << tick);
    // On before tick 11, off before tick 21, on again from tick 30 to the end.
    if (tick == 11 || tick == 21 || tick == 30) {
      Choose(MenuEntryId::Sound);
    }
    platform.soundsPlayed.clear();
    Tick();
    const bool soundOn = (tick >= 11 && tick <= 20) || tick >= 30;
    const std::size_t requests = soundOn && tick <= kDemoMoves ? 2 : 0;
    EXPECT_EQ(platform.soundsPlayed, std::vector<std::string>(requests, DropWavPath()));
  }
}

// Our choice: Demonstration ends a custom setup in progress before it starts.
TEST_F(DemonstrationTest, ChoosingItDuringCustomSetupEndsTheSetupFirst) {
  Choose(MenuEntryId::Custom);
  HoleMouseDown(game, 24, kLeftButton);
  Choose(MenuEntryId::Demo);

  EXPECT_FALSE(game.customizing);
  EXPECT_EQ(game.Entry(MenuEntryId::Custom).caption, "定制(&C)");
  EXPECT_FALSE(game.Entry(MenuEntryId::Custom).enabled);
  EXPECT_EQ(ShownMarbles(game), StartPosition());
  ExpectDragMode(DragMode::Manual);
  EXPECT_FALSE(game.lblMarblesLeft.visible);

  HoleMouseDown(game, 24, kLeftButton);  // no longer edits
  MarbleMouseDown(game, 10, kRightButton);
  EXPECT_EQ(ShownMarbles(game), StartPosition());

  Tick(kDemoMoves);
  EXPECT_EQ(ShownMarbles(game), CellSet{kCentreCell});
  Tick(2);
  EXPECT_FALSE(game.lblMarblesLeft.visible);
  Tick();
  ExpectIdleOnTheStartingPosition();
}

TEST_F(DemonstrationTest, RunsWithTheCountHiddenAfterASetupAndShowsItAtTheEnd) {
  Choose(MenuEntryId::Custom);
  Choose(MenuEntryId::Custom);
  Choose(MenuEntryId::Demo);
  for (int tick = 1; tick < kDemoLastTick; ++tick) {
    Tick();
    ASSERT_FALSE(game.lblMarblesLeft.visible) << "tick " << tick;
  }
  EXPECT_EQ(game.lblMarblesLeft.position, kLabelOnCell31);
  Tick();
  ExpectIdleOnTheStartingPosition();
}

}  // namespace
