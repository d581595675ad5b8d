// The load step of the main window and the starting position.
#include <random>

#include <cmath>

#include "game_fixture.h"
#include "main_window/background_mouse.h"
#include "main_window/window_shapes.h"
#include "modes/custom_setup.h"
#include "rules/new_game.h"

namespace {

struct PlacementCase {
  const char* screen;
  double widthTwips;
  double heightTwips;
  double left;
  double top;
};

class WindowPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(WindowPlacement, CentresThe7800TwipWindowOnTheScreen) {
  const PlacementCase& c = GetParam();
  FakePlatform platform;
  platform.screenWidthTwips = c.widthTwips;
  platform.screenHeightTwips = c.heightTwips;
  Game game{platform};
  FormLoad(game);
  // Twips to screen pixels at 15 twips per pixel.
  EXPECT_EQ(platform.window, (ScreenPoint{static_cast<std::int32_t>(std::lround(c.left / 15)),
                                          static_cast<std::int32_t>(std::lround(c.top / 15))}));
  // Centred: the window overhangs (or leaves free) the same amount on both opposite edges.
  EXPECT_DOUBLE_EQ(c.left, c.widthTwips - (c.left + kWindowSizeTwips));
  EXPECT_DOUBLE_EQ(c.top, c.heightTwips - (c.top + kWindowSizeTwips));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, WindowPlacement,
    ::testing::Values(PlacementCase{"1024x768_at_15", 15360, 11520, 3780, 1860},
                      PlacementCase{"exactly_the_window", 7800, 7800, 0, 0},
                      PlacementCase{"narrower_and_lower", 6000, 7000, -900, -400},
                      PlacementCase{"lower_only", 19200, 7200, 5700, -300}),
    [](const auto& testCase) { return std::string(testCase.param.screen); });

using FormLoadTest = LoadedGame;

TEST_F(FormLoadTest, CutsTheWindowRoundOnceAndMarksRound) {
  ASSERT_EQ(platform.regionsSet.size(), 1u);
  EXPECT_EQ(platform.regionsSet[0], RoundRegion());
  EXPECT_TRUE(game.Entry(MenuEntryId::Round).checked);
  EXPECT_FALSE(game.Entry(MenuEntryId::Cross).checked);
  EXPECT_EQ(game.caption, "Tolvaro");
}

TEST_F(FormLoadTest, CreatesImagesOnlyForPlayableCellsAndTheTemplates) {
  int holesShown = 0;
  for (CellIndex cell = 0; cell <= kHighestCell; ++cell) {
    SCOPED_TRACE(cell);
    const bool expected = cell == 0 || IsPlayable(cell);
    EXPECT_EQ(game.imgMarble[cell].exists, expected);
    EXPECT_EQ(game.imgHole[cell].exists, expected);
    EXPECT_EQ(game.imgHole[cell].visible, IsPlayable(cell));
    holesShown += game.imgHole[cell].visible ? 1 : 0;
    if (expected) {
      EXPECT_EQ(game.imgMarble[cell].dragMode, DragMode::Automatic);
    }
  }
  EXPECT_EQ(holesShown, 33);
  EXPECT_FALSE(game.imgMarble[0].visible);
  EXPECT_FALSE(game.imgHole[0].visible);
  for (CellIndex corner : {1, 5, 6, 7, 8, 12, 13, 35, 36, 40, 41, 42, 43}) {
    EXPECT_FALSE(game.imgMarble[corner].exists) << corner;
  }
}

TEST_F(FormLoadTest, StartsANewGame) {
  EXPECT_EQ(ShownMarbles(game), StartPosition());
  EXPECT_EQ(ShownMarbles(game).size(), 32u);
  EXPECT_EQ(game.marblesLeft, 32);
  EXPECT_EQ(game.CountCaption(), "32");
  EXPECT_EQ(game.lblMarblesLeft.position, kLabelOnCentre);
  EXPECT_TRUE(game.lblMarblesLeft.visible);
  EXPECT_EQ(game.moveCount, 0);
  EXPECT_EQ(game.draggedMarble, kNoCell);
  EXPECT_FALSE(game.timDemo.enabled);
  EXPECT_EQ(game.demoTick, 0);
  EXPECT_FALSE(game.customizing);
  EXPECT_FALSE(game.movingWindow);
}

TEST(CellGeometry, ImagePositionsOnTheBoard) {
  struct {
    CellIndex cell;
    PixelPoint image;
  } const cases[] = {{2, {174, 44}},   {14, {74, 144}},  {20, {374, 144}},
                     {24, {224, 194}}, {46, {274, 344}}, {31, {224, 244}}};
  for (const auto& c : cases) {
    EXPECT_EQ(CellImagePosition(c.cell), c.image) << c.cell;
  }
  EXPECT_EQ(CountLabelPositionOn(kCentreCell), kLabelOnCentre);
  EXPECT_EQ(PlayableCells().size(), 33u);
  EXPECT_EQ(*PlayableCells().rbegin(), kHighestCell);
}

// NewGame restores the starting position and the game counters from any state, and leaves the
// modes, the shape and the sound setting to its callers.
TEST_F(FormLoadTest, NewGameFromAnyPositionRestoresTheStartAndNothingElse) {
  for (unsigned seed = 1; seed <= 50; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    std::bernoulli_distribution coin(0.5);
    for (CellIndex cell : PlayableCells()) {
      game.SetMarbleShown(cell, coin(random));
    }
    game.SetMarbleShown(kCentreCell, true);
    for (int n = 1; n <= MoveHistory::kEntries; ++n) {
      game.moveHistory.SetEntry(n, {static_cast<CellIndex>(n), static_cast<CellIndex>(n + 2)});
    }
    game.moveCount = static_cast<std::int16_t>(random() % 30);
    game.marblesLeft = static_cast<std::int16_t>(random() % 40);
    game.draggedMarble = 10;
    game.Entry(MenuEntryId::Undo).enabled = coin(random);
    game.Entry(MenuEntryId::Redo).enabled = coin(random);
    game.lblMarblesLeft.position = {1, 2};
    const bool labelShown = coin(random);
    game.lblMarblesLeft.visible = labelShown;
    const bool sound = coin(random);
    game.Entry(MenuEntryId::Sound).checked = sound;
    const bool customizing = coin(random);
    game.customizing = customizing;
    game.timDemo.enabled = true;
    game.demoTick = 7;
    game.imgMarble[10].dragMode = DragMode::Manual;

    NewGame(game);

    EXPECT_EQ(ShownMarbles(game), StartPosition());
    EXPECT_FALSE(game.imgMarble[0].visible);
    for (int n = 1; n <= MoveHistory::kEntries; ++n) {
      EXPECT_EQ(game.moveHistory.Entry(n), RecordedMove{}) << n;
    }
    EXPECT_EQ(game.moveCount, 0);
    EXPECT_EQ(game.marblesLeft, 32);
    EXPECT_EQ(game.CountCaption(), "32");
    EXPECT_EQ(game.draggedMarble, kNoCell);
    EXPECT_FALSE(game.Entry(MenuEntryId::Undo).enabled);
    EXPECT_FALSE(game.Entry(MenuEntryId::Redo).enabled);
    EXPECT_EQ(game.lblMarblesLeft.position, kLabelOnCentre);
    // Left alone:
    EXPECT_EQ(game.lblMarblesLeft.visible, labelShown);
    EXPECT_EQ(game.Entry(MenuEntryId::Sound).checked, sound);
    EXPECT_EQ(game.customizing, customizing);
    EXPECT_TRUE(game.timDemo.enabled);
    EXPECT_EQ(game.demoTick, 7);
    EXPECT_EQ(game.imgMarble[10].dragMode, DragMode::Manual);
    EXPECT_TRUE(game.Entry(MenuEntryId::Round).checked);
    EXPECT_EQ(platform.regionsSet.size(), 1u);
    for (CellIndex cell : PlayableCells()) {
      EXPECT_TRUE(game.imgHole[cell].visible) << cell;
    }
  }
}

TEST_F(FormLoadTest, NewGameEmptiesACentreFilledInCustomSetup) {
  Custom(game);
  HoleMouseDown(game, kCentreCell, kLeftButton);
  HoleMouseDown(game, 10, kLeftButton);
  CustomDone(game);
  ASSERT_TRUE(game.MarbleShown(kCentreCell));
  NewGame(game);
  EXPECT_EQ(ShownMarbles(game), StartPosition());
}

}  // namespace
