// The demonstration: the scripted 31-move solution driven by timer ticks.
#include "modes/demonstration.h"
#include "game_fixture.h"
#include "main_window/background_mouse.h"
#include "modes/custom_setup.h"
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

// Undo during the run takes back scripted moves; the script does not adapt, and a row that the
// rule refuses leaves a marble on its From cell, even one that was empty, and the run goes on.
TEST_F(DemonstrationTest, RefusedRowLeavesAMarbleOnItsFromCellAndTheRunGoesOn) {
  TurnSoundOn();
  Choose(MenuEntryId::Demo);
  Tick(8);
  Choose(MenuEntryId::Undo);                   // row 8: 2 -> 4 over 3
  FormMouseDown(game, kLeftButton, kCtrlKey);  // row 7: 25 -> 11 over 18
  FormMouseUp(game);
  ASSERT_EQ(game.moveCount, 6);
  ASSERT_FALSE(game.MarbleShown(4));
  ASSERT_FALSE(game.MarbleShown(11));
  CellSet expected = ShownMarbles(game);
  expected.insert(4);
  platform.soundsPlayed.clear();

  Tick();  // row 9: 4 -> 18 over the empty 11
  EXPECT_EQ(game.demoTick, 9);
  EXPECT_EQ(game.moveCount, 6);
  EXPECT_EQ(game.marblesLeft, 26);
  EXPECT_EQ(ShownMarbles(game), expected);
  EXPECT_EQ(game.moveHistory.Entry(7), kDemoScript[6]);  // nothing recorded: still redoable
  EXPECT_TRUE(game.Entry(MenuEntryId::Redo).enabled);
  EXPECT_EQ(game.draggedMarble, kNoCell);
  EXPECT_EQ(platform.soundsPlayed.size(), 1u);  // the tick's own request only

  Tick();  // row 10: 30 -> 16 over 23 fits the board as it is
  EXPECT_EQ(game.moveCount, 7);
  EXPECT_EQ(game.moveHistory.Entry(7), kDemoScript[9]);
  EXPECT_FALSE(game.Entry(MenuEntryId::Redo).enabled);

  Tick(kDemoLastTick - 10);
  ExpectIdleOnTheStartingPosition();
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
