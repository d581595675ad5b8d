// The round and cross shapes of the main window and the two entries that switch them.
#include "main_window/window_shapes.h"
#include "game_fixture.h"

namespace {

// Where the client area begins, in pixels from the window's outer top-left corner.
constexpr int kClientLeft = 3;
constexpr int kClientTop = 27;

bool InsideEllipse(const WindowRegion& region, double x, double y) {
  const double cx = (region.left + region.right) / 2.0;
  const double cy = (region.top + region.bottom) / 2.0;
  const double rx = (region.right - region.left) / 2.0;
  const double ry = (region.bottom - region.top) / 2.0;
  const double u = (x - cx) / rx;
  const double v = (y - cy) / ry;
  return u * u + v * v <= 1;
}

// Non-zero winding number of the polygon around the point.
bool InsideWindingPolygon(const WindowRegion& region, double x, double y) {
  int winding = 0;
  const auto& p = region.points;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const RegionPoint& a = p[i];
    const RegionPoint& b = p[(i + 1) % p.size()];
    const double side = (b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y);
    if (a.y <= y && b.y > y && side > 0) {
      ++winding;
    } else if (a.y > y && b.y <= y && side < 0) {
      --winding;
    }
  }
  return winding != 0;
}

bool Inside(const WindowRegion& region, double x, double y) {
  return region.kind == WindowRegion::Kind::Ellipse ? InsideEllipse(region, x, y)
                                                    : InsideWindingPolygon(region, x, y);
}

TEST(WindowShapeTest, RoundIsTheCircleInscribedIn30_24_456_450) {
  EXPECT_EQ(RoundRegion(), WindowRegion::Ellipse(30, 24, 456, 450));
}

TEST(WindowShapeTest, CrossIsTheTwelvePointWindingPolygon) {
  const WindowRegion cross = CrossRegion();
  EXPECT_EQ(cross.kind, WindowRegion::Kind::WindingPolygon);
  const std::vector<RegionPoint> expected{{156, 42},  {329, 42},  {329, 154}, {439, 154},
                                          {439, 317}, {329, 317}, {329, 429}, {156, 429},
                                          {156, 317}, {46, 317},  {46, 154},  {156, 154}};
  EXPECT_EQ(cross.points, expected);
}

TEST(WindowShapeTest, WindowPointsInsideAndOutsideEachShape) {
  struct {
    int x;
    int y;
    bool inCircle;
    bool inCross;
  } const cases[] = {
      {100, 100, true, false}, {50, 200, true, true},  {40, 237, true, false},
      {243, 20, false, false}, {243, 237, true, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Inside(RoundRegion(), c.x, c.y), c.inCircle) << c.x << ", " << c.y;
    EXPECT_EQ(Inside(CrossRegion(), c.x, c.y), c.inCross) << c.x << ", " << c.y;
  }
}

// Both shapes leave every cell image whole, so the entire board can be seen and played.
TEST(WindowShapeTest, EveryCellImageLiesInsideBothShapes) {
  for (CellIndex cell : PlayableCells()) {
    const PixelPoint corner = CellImagePosition(cell);
    for (int dx : {0, kCellImageSize}) {
      for (int dy : {0, kCellImageSize}) {
        const int x = kClientLeft + corner.x + dx;
        const int y = kClientTop + corner.y + dy;
        EXPECT_TRUE(Inside(RoundRegion(), x, y)) << cell;
        EXPECT_TRUE(Inside(CrossRegion(), x, y)) << cell;
      }
    }
  }
}

using ShapeEntryTest = LoadedGame;

TEST_F(ShapeEntryTest, CrossThenRound) {
  const int moves = platform.windowMoves;
  Choose(MenuEntryId::Cross);
  EXPECT_EQ(platform.regionsSet.back(), CrossRegion());
  EXPECT_TRUE(game.Entry(MenuEntryId::Cross).checked);
  EXPECT_FALSE(game.Entry(MenuEntryId::Round).checked);

  Choose(MenuEntryId::Round);
  EXPECT_EQ(platform.regionsSet.back(), RoundRegion());
  EXPECT_TRUE(game.Entry(MenuEntryId::Round).checked);
  EXPECT_FALSE(game.Entry(MenuEntryId::Cross).checked);
  EXPECT_EQ(platform.regionsSet.size(), 3u);  // the load step's, then one per choice
  EXPECT_EQ(platform.windowMoves, moves);
}

TEST_F(ShapeEntryTest, ChoosingTheShapeInForceAgainSetsANewRegionOfTheSameShape) {
  Choose(MenuEntryId::Cross);
  Choose(MenuEntryId::Cross);
  ASSERT_EQ(platform.regionsSet.size(), 3u);
  EXPECT_EQ(platform.regionsSet[1], CrossRegion());
  EXPECT_EQ(platform.regionsSet[2], CrossRegion());
  EXPECT_TRUE(game.Entry(MenuEntryId::Cross).checked);
  EXPECT_FALSE(game.Entry(MenuEntryId::Round).checked);

  Choose(MenuEntryId::Round);
  Choose(MenuEntryId::Round);
  ASSERT_EQ(platform.regionsSet.size(), 5u);
  EXPECT_EQ(platform.regionsSet[4], RoundRegion());
  EXPECT_TRUE(game.Entry(MenuEntryId::Round).checked);
  EXPECT_FALSE(game.Entry(MenuEntryId::Cross).checked);
}

TEST_F(ShapeEntryTest, ShapesChangeNothingOfTheGame) {
  DragToHole(game, 10, 24);
  const Snapshot before = Snap(game);
  Choose(MenuEntryId::Cross);
  Choose(MenuEntryId::Round);
  EXPECT_EQ(Snap(game), before);
}

}  // namespace
