// Custom setup: emptying the board, placing and removing marbles, and playing on.
#include "modes/custom_setup.h"
#include "game_fixture.h"
#include "main_window/background_mouse.h"
#include "main_window/mouse_router.h"
#include "rules/undo_redo.h"

namespace {

PixelPoint Centre(CellIndex cell) {
  const PixelPoint corner = CellImagePosition(cell);
  return {corner.x + 16, corner.y + 16};
}

void Click(MouseRouter& router, CellIndex cell, std::int16_t button) {
  router.Press({Centre(cell), true, button, 0, false, {}});
  router.Release({Centre(cell), true, button, 0, false, {}});
}

class CustomSetupTest : public LoadedGame {
 protected:
  void ExpectDragMode(DragMode mode) {
    for (const CellImage& marble : game.imgMarble) {
      if (marble.exists) {
        EXPECT_EQ(marble.dragMode, mode);
      }
    }
  }

  MouseRouter router{game};
};

TEST_F(CustomSetupTest, StartingEmptiesTheBoardAndHidesTheCount) {
  DragToHole(game, 10, 24);
  Choose(MenuEntryId::Custom);

  EXPECT_TRUE(ShownMarbles(game).empty());
  for (CellIndex cell : PlayableCells()) {
    EXPECT_TRUE(game.imgHole[cell].visible) << cell;
  }
  EXPECT_FALSE(game.lblMarblesLeft.visible);
  EXPECT_FALSE(game.Entry(MenuEntryId::Undo).enabled);
  EXPECT_FALSE(game.Entry(MenuEntryId::Redo).enabled);
  EXPECT_EQ(game.Entry(MenuEntryId::Custom).caption, "定制完毕(&C)");
  EXPECT_TRUE(game.customizing);
  EXPECT_EQ(game.marblesLeft, 32);
  EXPECT_EQ(game.moveCount, 0);
  EXPECT_EQ(game.moveHistory.Entry(1), RecordedMove{});
  ExpectDragMode(DragMode::Manual);
}

struct EditPress {
  const char* name;
  bool editing;
  bool onMarble;  // the press lands on cell 3, which holds a marble, else on empty cell 10
  std::int16_t button;
  bool marbleAfter;
};

class EditPressTest : public CustomSetupTest, public ::testing::WithParamInterface<EditPress> {};

TEST_P(EditPressTest, OnlyLeftOnAHoleAndRightOnAMarbleEditWhileEditing) {
  const EditPress& c = GetParam();
  TurnSoundOn();
  if (c.editing) {
    Choose(MenuEntryId::Custom);
    HoleMouseDown(game, 3, kLeftButton);
  } else {
    DragToHole(game, 10, 24);
  }
  ASSERT_TRUE(game.MarbleShown(3));
  ASSERT_FALSE(game.MarbleShown(10));
  platform.soundsPlayed.clear();
  Snapshot expected = Snap(game);
  const CellIndex cell = c.onMarble ? 3 : 10;
  if (c.marbleAfter) {
    expected.marbles.insert(cell);
  } else {
    expected.marbles.erase(cell);
  }

  Click(router, cell, c.button);

  EXPECT_EQ(Snap(game), expected);
  EXPECT_TRUE(platform.soundsPlayed.empty());
  EXPECT_EQ(game.moveHistory.Entry(game.moveCount + 1), RecordedMove{});
  EXPECT_FALSE(game.movingWindow);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, EditPressTest,
    ::testing::Values(EditPress{"editing_left_on_hole", true, false, 1, true},
                      EditPress{"editing_right_on_hole", true, false, 2, false},
                      EditPress{"editing_middle_on_hole", true, false, 4, false},
                      EditPress{"editing_right_on_marble", true, true, 2, false},
                      EditPress{"editing_left_on_marble", true, true, 1, true},
                      EditPress{"editing_middle_on_marble", true, true, 4, true},
                      EditPress{"playing_left_on_hole", false, false, 1, false},
                      EditPress{"playing_right_on_marble", false, true, 2, true}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The composed position is played under the ordinary rule, with the count carried on from 32
// and Undo going back to the composed position and no further.
TEST_F(CustomSetupTest, PlayOnFromTheComposedPosition) {
  Choose(MenuEntryId::Custom);
  for (CellIndex cell : {10, 17, 31}) {
    Click(router, cell, kLeftButton);
  }
  Choose(MenuEntryId::Custom);  // done

  EXPECT_EQ(game.Entry(MenuEntryId::Custom).caption, "定制(&C)");
  EXPECT_FALSE(game.customizing);
  ExpectDragMode(DragMode::Automatic);
  EXPECT_FALSE(game.lblMarblesLeft.visible);
  EXPECT_EQ(game.marblesLeft, 32);  // not recounted
  const Snapshot composed = Snap(game);
  EXPECT_EQ(composed.marbles, (CellSet{10, 17, 31}));

  Click(router, 24, kLeftButton);  // no longer places a marble
  EXPECT_EQ(Snap(game), composed);

  router.Press({Centre(10), true, kLeftButton, 0, false, {}});
  router.Release({Centre(24), true, kLeftButton, 0, false, {}});
  EXPECT_EQ(ShownMarbles(game), (CellSet{24, 31}));
  EXPECT_EQ(game.marblesLeft, 31);
  EXPECT_EQ(game.CountCaption(), "31");
  EXPECT_EQ(game.lblMarblesLeft.position, (PixelPoint{231, 153}));
  EXPECT_FALSE(game.lblMarblesLeft.visible);  // moves only move it while it is hidden
  EXPECT_TRUE(game.Entry(MenuEntryId::Undo).enabled);

  Choose(MenuEntryId::Undo);
  EXPECT_EQ(ShownMarbles(game), composed.marbles);
  EXPECT_EQ(game.marblesLeft, 32);
  EXPECT_FALSE(game.Entry(MenuEntryId::Undo).enabled);
  const Snapshot undone = Snap(game);
  FormMouseDown(game, kLeftButton, kCtrlKey, {});
  EXPECT_EQ(Snap(game), undone);
}

class ExtremeSetupTest : public CustomSetupTest, public ::testing::WithParamInterface<bool> {};

// With no marble, or with every cell filled, no move is possible; drags go nowhere and nothing
// else happens.
TEST_P(ExtremeSetupTest, LeavesABoardWithoutMoves) {
  const bool full = GetParam();
  Choose(MenuEntryId::Custom);
  if (full) {
    for (CellIndex cell : PlayableCells()) {
      Click(router, cell, kLeftButton);
    }
  }
  Choose(MenuEntryId::Custom);
  const Snapshot composed = Snap(game);
  EXPECT_EQ(composed.marbles, full ? PlayableCells() : CellSet{});
  EXPECT_TRUE(LegalJumps(game).empty());

  router.Press({Centre(10), true, kLeftButton, 0, false, {}});
  EXPECT_EQ(router.Dragging(), full);
  router.Release({Centre(24), true, kLeftButton, 0, false, {}});
  EXPECT_EQ(Snap(game), composed);
  EXPECT_EQ(game.draggedMarble, kNoCell);
  EXPECT_EQ(platform.gameMenuOpenings + platform.endProgramCalls, 0);
}

INSTANTIATE_TEST_SUITE_P(Boards, ExtremeSetupTest, ::testing::Bool(),
                         [](const auto& testCase) { return testCase.param ? "full" : "empty"; });

TEST_F(CustomSetupTest, NewGameDuringEditingDiscardsTheComposedPosition) {
  Choose(MenuEntryId::Custom);
  Click(router, 24, kLeftButton);
  Click(router, 10, kLeftButton);
  Choose(MenuEntryId::NewGame);

  EXPECT_EQ(Snap(game), (Snapshot{StartPosition(), 32, 0, kLabelOnCentre, true, false, false}));
  EXPECT_EQ(game.CountCaption(), "32");
  EXPECT_EQ(game.Entry(MenuEntryId::Custom).caption, "定制(&C)");
  EXPECT_FALSE(game.customizing);
  ExpectDragMode(DragMode::Automatic);

  Click(router, 24, kLeftButton);  // the empty centre
  EXPECT_FALSE(game.MarbleShown(24));
  Click(router, 3, kRightButton);
  EXPECT_TRUE(game.MarbleShown(3));
}

TEST_F(CustomSetupTest, NewGameAfterAFinishedSetupShowsTheCountAgain) {
  Choose(MenuEntryId::Custom);
  Choose(MenuEntryId::Custom);
  ASSERT_FALSE(game.lblMarblesLeft.visible);
  Choose(MenuEntryId::NewGame);
  EXPECT_TRUE(game.lblMarblesLeft.visible);
  EXPECT_EQ(game.CountCaption(), "32");
  EXPECT_EQ(game.lblMarblesLeft.position, kLabelOnCentre);
}

}  // namespace
