// Drag-and-drop of marbles and the delivery of raw mouse input to the window's controls.
#include <functional>

#include "game_fixture.h"
#include "main_window/background_mouse.h"
#include "main_window/mouse_router.h"
#include "modes/demonstration.h"
#include "rules/undo_redo.h"

namespace {

PixelPoint Centre(CellIndex cell) {
  const PixelPoint corner = CellImagePosition(cell);
  return {corner.x + 16, corner.y + 16};
}
// Sky between rows 0 and 1 of column 3, inside either window shape: no image lies there.
constexpr PixelPoint kSky{240, 85};
// Below the client area, outside the window.
constexpr PixelPoint kOutside{240, 600};

// Where the pointer stands on the screen for the presses and releases below.
constexpr ScreenPoint kCursor{500, 400};

MouseEvent Press(PixelPoint at, std::int16_t button, std::int16_t shift = 0,
                 bool otherButtonsHeld = false) {
  return {at, true, button, shift, otherButtonsHeld, kCursor};
}
MouseEvent Release(PixelPoint at, std::int16_t button, bool otherButtonsHeld = false) {
  return {at, at.y < 480, button, 0, otherButtonsHeld, kCursor};
}
MouseEvent Move(PixelPoint at, bool buttonHeld, ScreenPoint screen = kCursor) {
  return {at, at.y < 480, 0, 0, buttonHeld, screen};
}

class RouterTest : public LoadedGame {
 public:
  using LoadedGame::Choose;
  using LoadedGame::game;

  // Moves the cursor on the screen from where it stands and reports the move at a client point.
  void MoveCursorBy(int dx, int dy, PixelPoint at, bool buttonHeld) {
    cursor.x += dx;
    cursor.y += dy;
    router.Move(Move(at, buttonHeld, cursor));
  }

  MouseRouter router{game};
  ScreenPoint cursor = kCursor;
};

TEST_F(RouterTest, LeftPressOnAMarbleLiftsItForTheWholeDrag) {
  router.Press(Press(Centre(10), kLeftButton));
  EXPECT_TRUE(router.Dragging());
  EXPECT_FALSE(game.MarbleShown(10));
  EXPECT_EQ(game.draggedMarble, 10);
  // Not a press on the background.
  EXPECT_FALSE(game.movingWindow);

  // Passing over another marble, the background and outside the window keeps it lifted; the
  // background gets no mouse moves while a drag is under way.
  router.Move(Move(Centre(3), true));
  router.Move(Move(kSky, true));
  router.Move(Move(kOutside, true));
  EXPECT_FALSE(game.MarbleShown(10));
  EXPECT_TRUE(game.MarbleShown(3));
  EXPECT_EQ(game.draggedMarble, 10);
  EXPECT_TRUE(router.Dragging());
}

struct DropPlace {
  const char* name;
  PixelPoint at;
};

class RefusedDropTest : public RouterTest, public ::testing::WithParamInterface<DropPlace> {};

TEST_P(RefusedDropTest, PutsTheMarbleBackAndChangesNothingElse) {
  TurnSoundOn();
  const Snapshot before = Snap(game);
  router.Press(Press(Centre(10), kLeftButton));
  router.Move(Move(GetParam().at, true));
  router.Release(Release(GetParam().at, kLeftButton));
  EXPECT_EQ(Snap(game), before);
  EXPECT_EQ(game.draggedMarble, kNoCell);
  EXPECT_FALSE(router.Dragging());
  EXPECT_TRUE(platform.soundsPlayed.empty());
}

INSTANTIATE_TEST_SUITE_P(Places, RefusedDropTest,
                         ::testing::Values(DropPlace{"own_hole", Centre(10)},
                                           DropPlace{"another_marble", Centre(3)},
                                           DropPlace{"marble_it_would_jump", Centre(17)},
                                           DropPlace{"background", kSky}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(RouterTest, ReleaseOverTheEmptyHoleTwoCellsAwayMakesTheMove) {
  router.Press(Press(Centre(10), kLeftButton));
  router.Move(Move(Centre(17), true));
  router.Move(Move(Centre(24), true));
  router.Release(Release(Centre(24), kLeftButton));
  EXPECT_EQ(game.moveCount, 1);
  EXPECT_EQ(game.moveHistory.Entry(1), (RecordedMove{10, 24}));
  EXPECT_TRUE(game.MarbleShown(24));
  EXPECT_FALSE(game.MarbleShown(17));
  EXPECT_FALSE(game.MarbleShown(10));
  EXPECT_EQ(game.draggedMarble, kNoCell);
}

TEST_F(RouterTest, ReleaseOutsideTheWindowReturnsTheMarbleOnlyAtAMoveOverTheBackground) {
  router.Press(Press(Centre(10), kLeftButton));
  router.Move(Move(kOutside, true));
  router.Release(Release(kOutside, kLeftButton));
  EXPECT_FALSE(router.Dragging());
  EXPECT_FALSE(game.MarbleShown(10));
  EXPECT_EQ(game.draggedMarble, 10);

  for (PixelPoint notBackground : {Centre(24), Centre(3), Centre(10), kOutside}) {
    router.Move(Move(notBackground, false));
    EXPECT_FALSE(game.MarbleShown(10)) << notBackground;
    EXPECT_EQ(game.draggedMarble, 10);
  }
  router.Move(Move(kSky, false));
  EXPECT_TRUE(game.MarbleShown(10));
  EXPECT_EQ(game.draggedMarble, kNoCell);
  EXPECT_EQ(ShownMarbles(game), StartPosition());
  EXPECT_EQ(game.moveCount, 0);
}

// Once back, the marble is no longer remembered: an undo that empties its cell leaves it empty
// through later moves over the background.
TEST_F(RouterTest, ReturnedMarbleIsNotShownAgainAfterAnUndoEmptiesItsCell) {
  router.Press(Press(Centre(10), kLeftButton));
  router.Release(Release(Centre(24), kLeftButton));
  ASSERT_EQ(game.moveCount, 1);

  router.Press(Press(Centre(24), kLeftButton));
  router.Release(Release(kOutside, kLeftButton));
  router.Move(Move(kSky, false));
  ASSERT_TRUE(game.MarbleShown(24));

  router.Press(Press(kSky, kLeftButton, kCtrlKey));
  router.Release(Release(kSky, kLeftButton));
  EXPECT_EQ(game.moveCount, 0);
  router.Move(Move(kSky, false));
  router.Move(Move({250, 85}, false));
  EXPECT_FALSE(game.MarbleShown(24));
  EXPECT_EQ(ShownMarbles(game), StartPosition());
}

TEST_F(RouterTest, NoDragStartsDuringCustomSetup) {
  Choose(MenuEntryId::Custom);
  router.Press(Press(Centre(10), kLeftButton));  // places a marble on the empty hole
  router.Release(Release(Centre(10), kLeftButton));
  ASSERT_TRUE(game.MarbleShown(10));

  router.Press(Press(Centre(10), kLeftButton));
  EXPECT_FALSE(router.Dragging());
  EXPECT_TRUE(game.MarbleShown(10));
  EXPECT_EQ(game.draggedMarble, kNoCell);
  router.Move(Move(Centre(24), true));
  router.Release(Release(Centre(24), kLeftButton));
  EXPECT_EQ(ShownMarbles(game), CellSet{10});
}

TEST_F(RouterTest, NoDragStartsDuringTheDemonstration) {
  Choose(MenuEntryId::Demo);
  router.Press(Press(Centre(10), kLeftButton));
  EXPECT_FALSE(router.Dragging());
  EXPECT_TRUE(game.MarbleShown(10));
  EXPECT_EQ(game.draggedMarble, kNoCell);
  router.Release(Release(Centre(24), kLeftButton));
  EXPECT_EQ(game.moveCount, 0);
}

struct ImagePress {
  const char* name;
  CellIndex cell;
  std::int16_t button;
  std::int16_t shift;
};

class ImagePressTest : public RouterTest, public ::testing::WithParamInterface<ImagePress> {};

// With both undo and redo available, no press on a hole or marble image moves the window, undoes,
// redoes or opens the menu, also when the pointer then moves with the button held.
TEST_P(ImagePressTest, IsNotABackgroundPress) {
  const ImagePress& c = GetParam();
  DragToHole(game, 10, 24);
  DragToHole(game, 15, 17);
  Undo(game);  // cells 10 and 17 are empty holes now
  const Snapshot before = Snap(game);
  const ScreenPoint window = platform.window;

  router.Press(Press(Centre(c.cell), c.button, c.shift));
  MoveCursorBy(10, 10, Centre(c.cell), true);
  MoveCursorBy(10, 10, kSky, true);
  router.Release(Release(Centre(c.cell), c.button));

  EXPECT_EQ(Snap(game), before);
  EXPECT_FALSE(game.movingWindow);
  EXPECT_EQ(platform.window, window);
  EXPECT_EQ(platform.gameMenuOpenings, 0);
}

INSTANTIATE_TEST_SUITE_P(Presses, ImagePressTest,
                         ::testing::Values(ImagePress{"shift_left_on_hole", 10, 1, 1},
                                           ImagePress{"ctrl_left_on_hole", 17, 1, 2},
                                           ImagePress{"right_on_hole", 10, 2, 0},
                                           ImagePress{"shift_right_on_hole", 17, 2, 1},
                                           ImagePress{"shift_left_on_marble", 3, 1, 1},
                                           ImagePress{"ctrl_left_on_marble", 3, 1, 2},
                                           ImagePress{"right_on_marble", 3, 2, 0},
                                           ImagePress{"ctrl_right_on_marble", 3, 2, 2},
                                           ImagePress{"shift_middle_on_marble", 3, 4, 1}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// After a press on the background the window keeps the mouse until the release, wherever the
// pointer goes.
TEST_F(RouterTest, BackgroundKeepsTheMouseUntilReleaseAlsoOutsideTheWindow) {
  const int left = platform.window.x;
  const int top = platform.window.y;
  router.Press(Press(kSky, kLeftButton));
  EXPECT_TRUE(game.movingWindow);

  MoveCursorBy(10, 0, kOutside, true);
  EXPECT_EQ(platform.window.x, left + 10);
  MoveCursorBy(0, -4, Centre(3), true);  // over a marble
  EXPECT_EQ(platform.window.y, top - 4);
  EXPECT_TRUE(game.MarbleShown(3));

  router.Release(Release(kOutside, kLeftButton));
  EXPECT_FALSE(game.movingWindow);
  MoveCursorBy(10, 10, kSky, false);
  EXPECT_EQ(platform.window.x, left + 10);
  EXPECT_EQ(platform.window.y, top - 4);
}

// A hole keeps the mouse after a press on it, too: while the button is held the background gets
// neither the moves nor a second button's press (which would redo and open the menu).
TEST_F(RouterTest, ImageKeepsTheMouseUntilReleaseSoTheBackgroundGetsNothing) {
  DragToHole(game, 10, 24);
  Undo(game);
  const Snapshot before = Snap(game);
  router.Press(Press(Centre(24), kLeftButton));
  MoveCursorBy(10, 0, kSky, true);
  router.Press(Press(kSky, kRightButton, kShiftKey, true));
  router.Release(Release(kSky, kRightButton, true));
  EXPECT_EQ(platform.gameMenuOpenings, 0);
  EXPECT_EQ(Snap(game), before);
  EXPECT_FALSE(game.movingWindow);
  router.Release(Release(kSky, kLeftButton));

  router.Press(Press(kSky, kRightButton, kShiftKey));  // the background has the mouse again
  EXPECT_EQ(platform.gameMenuOpenings, 1);
  EXPECT_EQ(game.moveCount, 1);
}

TEST_F(RouterTest, RightReleaseWhileLeftIsHeldEndsTheMove) {
  const int left = platform.window.x;
  router.Press(Press(kSky, kLeftButton));
  router.Press(Press(kSky, kRightButton, 0, true));
  router.Release(Release(kSky, kRightButton, true));
  EXPECT_FALSE(game.movingWindow);

  MoveCursorBy(20, 0, kSky, true);
  EXPECT_EQ(platform.window.x, left);
  router.Release(Release(kSky, kLeftButton));
  EXPECT_FALSE(game.movingWindow);
}

// A right press during a window move opens the menu, whose popup takes both releases.
TEST_F(RouterTest, ReleasesTakenByAPopupEndTheMoveWhenTheMouseComesBack) {
  router.Press(Press(kSky, kLeftButton));
  router.Press(Press(kSky, kRightButton, 0, true));
  ASSERT_EQ(platform.gameMenuOpenings, 1);
  ASSERT_TRUE(game.movingWindow);

  const int left = platform.window.x;
  MoveCursorBy(20, 0, kSky, false);
  EXPECT_FALSE(game.movingWindow);
  EXPECT_EQ(platform.window.x, left);

  router.Press(Press(kSky, kLeftButton));
  EXPECT_TRUE(game.movingWindow);
  router.Release(Release(kSky, kLeftButton));
  EXPECT_FALSE(game.movingWindow);
}

// A marble released outside the window stays lifted while the mouse passes over marbles and
// holes; whatever changes the board or starts a new drag first puts it back on its cell, so the
// board never loses a marble nor shows one twice.
struct NextStep {
  const char* name;
  std::function<void(RouterTest&)> run;
  int marblesAfter;  // marbles on the board afterwards; the count says the same
};

class LiftedMarbleTest : public RouterTest, public ::testing::WithParamInterface<NextStep> {};

TEST_P(LiftedMarbleTest, GoesHomeBeforeAnythingElseHappens) {
  DragToHole(game, 22, 24);  // something to undo: 31 marbles, holes on 22 and 23
  router.Press(Press(Centre(10), kLeftButton));
  router.Move(Move(kOutside, true));
  router.Release(Release(kOutside, kLeftButton));
  router.Move(Move(Centre(3), false));  // over a marble: still lifted
  ASSERT_FALSE(game.MarbleShown(10));
  ASSERT_EQ(game.draggedMarble, 10);

  GetParam().run(*this);

  EXPECT_EQ(game.draggedMarble, kNoCell);
  EXPECT_EQ(static_cast<int>(ShownMarbles(game).size()), GetParam().marblesAfter);
  if (game.lblMarblesLeft.visible) {
    EXPECT_EQ(game.marblesLeft, GetParam().marblesAfter);
  }
}

void Drag(RouterTest& test, CellIndex from, CellIndex to) {
  test.router.Press(Press(Centre(from), kLeftButton));
  test.router.Move(Move(Centre(to), true));
  test.router.Release(Release(Centre(to), kLeftButton));
}
void Click(RouterTest& test, PixelPoint at, std::int16_t button, std::int16_t shift = 0) {
  test.router.Press(Press(at, button, shift));
  test.router.Release(Release(at, button));
}

INSTANTIATE_TEST_SUITE_P(
    NextSteps, LiftedMarbleTest,
    ::testing::Values(
        NextStep{"another_drag_9_over_16_into_23", [](RouterTest& test) { Drag(test, 9, 23); }, 30},
        NextStep{"a_refused_drag_of_the_same_marble", [](RouterTest& test) { Drag(test, 10, 24); },
                 31},
        NextStep{"press_on_a_hole", [](RouterTest& test) { Click(test, Centre(22), kLeftButton); },
                 31},
        NextStep{"background_press", [](RouterTest& test) { Click(test, kSky, kLeftButton); }, 31},
        NextStep{"ctrl_click_undoes",
                 [](RouterTest& test) { Click(test, kSky, kLeftButton, kCtrlKey); }, 32},
        NextStep{"shift_click_redoes_after_an_undo",
                 [](RouterTest& test) {
                   test.Choose(MenuEntryId::Undo);
                   Click(test, kSky, kLeftButton, kShiftKey);
                 },
                 31},
        NextStep{"undo_entry", [](RouterTest& test) { test.Choose(MenuEntryId::Undo); }, 32},
        NextStep{"new_game", [](RouterTest& test) { test.Choose(MenuEntryId::NewGame); }, 32},
        NextStep{"sound", [](RouterTest& test) { test.Choose(MenuEntryId::Sound); }, 31},
        NextStep{"demonstration_tick",
                 [](RouterTest& test) {
                   test.Choose(MenuEntryId::Demo);
                   DemoTimerTick(test.game);
                 },
                 31},
        NextStep{"custom_setup_places_a_marble",
                 [](RouterTest& test) {
                   test.Choose(MenuEntryId::Custom);
                   Click(test, Centre(10), kLeftButton);
                 },
                 1}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(RouterTest, NoMoveOverTheBackgroundMovesTheWindowWithoutAPressOnIt) {
  const int left = platform.window.x;
  MoveCursorBy(30, 0, kSky, false);
  MoveCursorBy(30, 0, kSky, true);  // a button pressed outside the window
  EXPECT_EQ(platform.window.x, left);
}

}  // namespace
