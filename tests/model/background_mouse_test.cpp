// The mouse on the window's background: the shortcuts and moving the window in twips.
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
  platform.cursor = {123, 456};
  int moveCountWhenMenuOpened = -1;
  platform.onShowGameMenu = [&] { moveCountWhenMenuOpened = game.moveCount; };

  FormMouseDown(game, c.button, c.shift);

  EXPECT_EQ(game.movingWindow, c.startsMoving);
  if (c.startsMoving) {
    EXPECT_EQ(game.lastCursorX, 123);
    EXPECT_EQ(game.lastCursorY, 456);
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

struct Travel {
  const char* name;
  double twipsPerPixelX;
  double twipsPerPixelY;
  int dxPixels;
  int dyPixels;
  double dLeft;
  double dTop;
};

class WindowMoveTest : public LoadedGame, public ::testing::WithParamInterface<Travel> {};

TEST_P(WindowMoveTest, MovesByTheCursorTravelInWholeTwipsPerPixel) {
  const Travel& c = GetParam();
  platform.twipsPerPixelX = c.twipsPerPixelX;
  platform.twipsPerPixelY = c.twipsPerPixelY;
  const double left = game.windowLeft;
  const double top = game.windowTop;
  FormMouseDown(game, kLeftButton, 0);
  platform.cursor.x += c.dxPixels;
  platform.cursor.y += c.dyPixels;
  FormMouseMove(game);
  EXPECT_DOUBLE_EQ(game.windowLeft - left, c.dLeft);
  EXPECT_DOUBLE_EQ(game.windowTop - top, c.dTop);
}

INSTANTIATE_TEST_SUITE_P(
    Travels, WindowMoveTest,
    ::testing::Values(Travel{"ten_right_at_15", 15, 15, 10, 0, 150, 0},
                      Travel{"at_7_5_the_factor_is_8", 7.5, 7.5, 10, 10, 80, 80},
                      Travel{"at_6_5_the_factor_is_6", 6.5, 6.5, 10, -10, 60, -60},
                      Travel{"axes_rounded_apart", 14.4, 15.6, 1, 1, 14, 16},
                      Travel{"axes_differ", 15, 12, -3, 2, -45, 24},
                      Travel{"no_travel", 15, 15, 0, 0, 0, 0}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

using WindowMovingTest = LoadedGame;

// Each step moves by the travel since the previous step, with the twips per pixel read anew; no
// bound keeps the window on the screen.
TEST_F(WindowMovingTest, StepsAddUpWithoutAnyBound) {
  platform.cursor = {500, 400};
  FormMouseDown(game, kLeftButton, 0);
  const double left = game.windowLeft;  // 3780
  const double top = game.windowTop;    // 1860

  platform.cursor = {510, 400};
  FormMouseMove(game);
  FormMouseMove(game);  // no further travel
  EXPECT_DOUBLE_EQ(game.windowLeft, left + 150);

  platform.twipsPerPixelX = 7.5;
  platform.cursor = {520, 400};
  FormMouseMove(game);
  EXPECT_DOUBLE_EQ(game.windowLeft, left + 150 + 80);

  platform.twipsPerPixelX = 15;
  platform.cursor = {-300, 100};
  FormMouseMove(game);
  EXPECT_DOUBLE_EQ(game.windowLeft, left + 230 - 820 * 15);
  EXPECT_DOUBLE_EQ(game.windowTop, top - 300 * 15);
  EXPECT_LT(game.windowLeft + kWindowSizeTwips, 0);  // wholly off the left edge

  platform.cursor = {3000, 100};
  FormMouseMove(game);
  EXPECT_GT(game.windowLeft, platform.screenWidthTwips);  // wholly off the right edge

  FormMouseUp(game);
  EXPECT_FALSE(game.movingWindow);
  const double restingLeft = game.windowLeft;
  platform.cursor = {0, 0};
  FormMouseMove(game);
  EXPECT_DOUBLE_EQ(game.windowLeft, restingLeft);
}

TEST(RoundHalfEvenTest, RoundsHalvesToTheEvenNeighbour) {
  struct {
    double value;
    std::int32_t rounded;
  } const cases[] = {{15, 15},  {7.5, 8},   {6.5, 6},    {0.5, 0},    {1.5, 2},
                     {2.5, 2},  {8.5, 8},   {14.49, 14}, {14.51, 15}, {11.999, 12},
                     {-0.5, 0}, {-1.5, -2}, {-2.5, -2},  {-2.6, -3}};
  for (const auto& c : cases) {
    EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
  }
}

}  // namespace
