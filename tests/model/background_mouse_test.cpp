// The mouse on the window's background: the shortcuts and moving the window.
#include "main_window/background_mouse.h"
#include "game_fixture.h"
#include "rules/undo_redo.h"

namespace {

struct Shortcut {
  const char* name;
  std::int16_t button;
  std::int16_t shift;
  bool startsMoving;
  int moveCountChange;  // +1 redo, -1 undo
  bool opensMenu;
};

class ShortcutTest : public LoadedGame, public ::testing::WithParamInterface<Shortcut> {
 protected:
  // Both undo and redo available: one move in force, one undone.
  void SetUp() override {
    DragToHole(game, 10, 24);
    DragToHole(game, 15, 17);
    Undo(game);
    ASSERT_TRUE(game.Entry(MenuEntryId::Undo).enabled);
    ASSERT_TRUE(game.Entry(MenuEntryId::Redo).enabled);
  }
};

TEST_P(ShortcutTest, PressOnTheBackground) {
  const Shortcut& c = GetParam();
  platform.window = {7, 8};
  int moveCountWhenMenuOpened = -1;
  platform.onShowGameMenu = [&] { moveCountWhenMenuOpened = game.moveCount; };

  FormMouseDown(game, c.button, c.shift, {123, 456});

  EXPECT_EQ(game.movingWindow, c.startsMoving);
  if (c.startsMoving) {
    EXPECT_EQ(game.moveStartCursor, (ScreenPoint{123, 456}));
    EXPECT_EQ(game.moveStartWindow, (ScreenPoint{7, 8}));
  }
  EXPECT_EQ(game.moveCount, 1 + c.moveCountChange);
  EXPECT_EQ(platform.gameMenuOpenings, c.opensMenu ? 1 : 0);
  if (c.opensMenu) {
    // Undo or redo comes first; the menu opens on the changed game.
    EXPECT_EQ(moveCountWhenMenuOpened, game.moveCount);
  }
}

constexpr std::int16_t kLeft = kLeftButton;
constexpr std::int16_t kRight = kRightButton;
constexpr std::int16_t kMiddle = kMiddleButton;

INSTANTIATE_TEST_SUITE_P(
    Combinations, ShortcutTest,
    ::testing::Values(Shortcut{"left", kLeft, 0, true, 0, false},
                      Shortcut{"shift_left", kLeft, 1, true, +1, false},
                      Shortcut{"ctrl_left", kLeft, 2, true, -1, false},
                      Shortcut{"shift_ctrl_left", kLeft, 3, true, 0, false},
                      Shortcut{"alt_left", kLeft, 4, true, 0, false},
                      Shortcut{"shift_alt_left", kLeft, 5, true, 0, false},
                      Shortcut{"ctrl_alt_left", kLeft, 6, true, 0, false},
                      Shortcut{"shift_ctrl_alt_left", kLeft, 7, true, 0, false},
                      Shortcut{"right", kRight, 0, false, 0, true},
                      Shortcut{"shift_right", kRight, 1, false, +1, true},
                      Shortcut{"ctrl_right", kRight, 2, false, -1, true},
                      Shortcut{"shift_ctrl_right", kRight, 3, false, 0, true},
                      Shortcut{"alt_right", kRight, 4, false, 0, true},
                      Shortcut{"middle", kMiddle, 0, false, 0, false},
                      Shortcut{"shift_middle", kMiddle, 1, false, +1, false},
                      Shortcut{"ctrl_middle", kMiddle, 2, false, -1, false},
                      Shortcut{"shift_ctrl_middle", kMiddle, 3, false, 0, false},
                      Shortcut{"alt_middle", kMiddle, 4, false, 0, false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

using WindowMovingTest = LoadedGame;

// The window keeps the offset to the pointer that it had at the press, in whole screen pixels:
// each step is measured from the press, whatever the twips per pixel, and no bound keeps the
// window on the screen.
TEST_F(WindowMovingTest, FollowsThePointerFromThePressWithoutAnyBound) {
  platform.window = {252, 124};
  FormMouseDown(game, kLeftButton, 0, {500, 400});

  FormMouseMove(game, {510, 400});
  EXPECT_EQ(platform.window, (ScreenPoint{262, 124}));
  FormMouseMove(game, {510, 400});  // no further travel
  EXPECT_EQ(platform.window, (ScreenPoint{262, 124}));

  // A twips per pixel that is not whole changes nothing: the window never runs ahead of the
  // pointer or lags behind it.
  for (const double twips : {7.5, 6.5, 14.4}) {
    platform.twipsPerPixelX = platform.twipsPerPixelY = twips;
    FormMouseMove(game, {520, 390});
    EXPECT_EQ(platform.window, (ScreenPoint{272, 114})) << twips;
  }

  FormMouseMove(game, {-300, 100});
  EXPECT_EQ(platform.window, (ScreenPoint{-548, -176}));  // wholly off the left edge
  FormMouseMove(game, {3000, 100});
  EXPECT_EQ(platform.window, (ScreenPoint{2752, -176}));  // wholly off the right edge

  FormMouseUp(game);
  EXPECT_FALSE(game.movingWindow);
  const int moves = platform.windowMoves;
  FormMouseMove(game, {0, 0});
  EXPECT_EQ(platform.windowMoves, moves);
}

// Whoever moved the window last (a window manager, another program), a new drag goes on from
// where the window stands: nothing puts it back.
TEST_F(WindowMovingTest, AWindowMovedByOthersStaysWhereTheyPutIt) {
  platform.window = {252, 124};
  FormMouseDown(game, kLeftButton, 0, {500, 400});
  FormMouseMove(game, {540, 430});
  FormMouseUp(game);
  ASSERT_EQ(platform.window, (ScreenPoint{292, 154}));

  platform.window = {10, 20};  // moved by someone else
  const int moves = platform.windowMoves;
  FormMouseMove(game, {600, 300});
  EXPECT_EQ(platform.window, (ScreenPoint{10, 20}));
  EXPECT_EQ(platform.windowMoves, moves);

  FormMouseDown(game, kLeftButton, 0, {600, 300});
  FormMouseMove(game, {640, 330});
  EXPECT_EQ(platform.window, (ScreenPoint{50, 50}));
}

}  // namespace
