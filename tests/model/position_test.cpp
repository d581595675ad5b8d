// The board's cells and the position: which playable cells hold a marble.
#include "own_rules.h"

namespace {

TEST(CellTest, ThirtyThreePlayableCellsFormTheCross) {
  // Every cell drawn 'o' must be playable and every ' ' not: the picture checks both ways.
  const Position full = FullPicture();
  EXPECT_EQ(full.MarbleCount(), 33);

  int playable = 0;
  int highest = -1;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (IsPlayable(cell)) {
      ++playable;
      highest = cell;
    }
  }
  EXPECT_EQ(playable, 33);
  EXPECT_EQ(highest, kHighestCell);
  EXPECT_EQ(CellAt(CellRow(kCentreCell), CellColumn(kCentreCell)), kCentreCell);
  EXPECT_EQ(CellRow(kCentreCell), 3);
  EXPECT_EQ(CellColumn(kCentreCell), 3);
}

TEST(CellTest, CornersAndCellsOffTheGridAreNotPlayable) {
  for (int cell : {int{kNoCell}, 1, 5, 6, 7, 8, 12, 13, 35, 36, 40, 41, 42, 43, 47, 48, -1, 49,
                   kCellCount + 2}) {
    EXPECT_FALSE(IsPlayable(cell)) << cell;
  }
  for (int cell : {2, 4, 14, 20, 28, 34, 44, 46}) {
    EXPECT_TRUE(IsPlayable(cell)) << cell;
  }
}

TEST(PositionTest, StartFillsEveryPlayableCellButTheCentre) {
  EXPECT_EQ(Position::Start(), StartPicture());
  EXPECT_EQ(Position::Start().MarbleCount(), 32);
  EXPECT_EQ(Position::Empty().MarbleCount(), 0);
}

TEST(PositionTest, PlaceAndRemoveActOnPlayableCellsOnly) {
  Position position = Position::Empty();
  for (int cell : {0, 1, 48, 49, -1, 100}) {
    position.Place(cell);
    EXPECT_FALSE(position.HasMarble(cell)) << cell;
  }
  EXPECT_EQ(position, Position::Empty());

  position.Place(24);
  position.Place(24);
  position.Place(2);
  EXPECT_EQ(position.MarbleCount(), 2);
  EXPECT_EQ(position, Picture({
                          "  o..  ",
                          "  ...  ",
                          ".......",
                          "...o...",
                          ".......",
                          "  ...  ",
                          "  ...  ",
                      }));

  Position start = Position::Start();
  for (int cell : {0, 6, 49, -1}) {
    start.Remove(cell);
  }
  EXPECT_EQ(start, Position::Start());
  start.Remove(24);  // already empty
  start.Remove(46);
  start.Remove(46);
  EXPECT_EQ(start.MarbleCount(), 31);
  EXPECT_FALSE(start.HasMarble(46));
}

}  // namespace
