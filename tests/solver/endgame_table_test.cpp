// The endgame table against the plain search: every position of a few marbles it holds can end
// with one marble, and every such position is in it, whether built or read from the built-in
// positions; its families are closed under symmetry, and its building stops when asked.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <random>
#include <set>
#include <vector>

#include "board_picture.h"
#include "plain_search.h"
#include "solver/endgame_table.h"

namespace {

const std::atomic<bool> kNeverStop{false};

std::vector<int> PlayableCells() {
  std::vector<int> cells;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (IsPlayable(cell)) {
      cells.push_back(cell);
    }
  }
  return cells;
}

// The three families' tables of positions of `marbles` marbles.
std::vector<std::vector<Bits>> Tables(int marbles) {
  std::vector<std::vector<Bits>> tables;
  for (int family = 0; family < 3; ++family) {
    tables.push_back(*EndgameTable::Build(family, marbles, kNeverStop));
  }
  return tables;
}

bool InTables(const std::vector<std::vector<Bits>>& tables, Bits position) {
  const int family = EndgameTable::FamilyOf(PositionClass(position));
  if (family < 0) {
    return false;
  }
  const std::vector<Bits>& table = tables[static_cast<std::size_t>(family)];
  return std::binary_search(table.begin(), table.end(), Canonical(position));
}

TEST(EndgameTableTest, HoldsExactlyThePositionsOfFourMarblesThatCanEndWithOne) {
  const std::vector<std::vector<Bits>> tables = Tables(4);
  PlainSearch plain(false);
  const std::vector<int> cells = PlayableCells();
  int held = 0;
  // Every position of four marbles.
  for (std::size_t a = 0; a < cells.size(); ++a) {
    for (std::size_t b = a + 1; b < cells.size(); ++b) {
      for (std::size_t c = b + 1; c < cells.size(); ++c) {
        for (std::size_t d = c + 1; d < cells.size(); ++d) {
          const Bits position =
              CellBit(cells[a]) | CellBit(cells[b]) | CellBit(cells[c]) | CellBit(cells[d]);
          const bool expected = plain.CanWin(ToPosition(position));
          ASSERT_EQ(InTables(tables, position), expected) << Drawing(ToPosition(position));
          held += expected ? 1 : 0;
        }
      }
    }
  }
  EXPECT_GT(held, 800);
}

TEST(EndgameTableTest, HoldsOnlyCanonicalPositionsOfSevenMarblesThatCanEndWithOne) {
  PlainSearch plain(false);
  std::size_t held = 0;
  for (const std::vector<Bits>& table : Tables(7)) {
    for (const Bits position : table) {
      ASSERT_EQ(std::popcount(position), 7);
      ASSERT_EQ(Canonical(position), position);
      ASSERT_TRUE(plain.CanWin(ToPosition(position))) << Drawing(ToPosition(position));
    }
    held += table.size();
  }
  EXPECT_GT(held, 5000u);
}

// A position played back from a random single marble to `marbles` marbles, from another single
// marble when a line backwards comes to a position that no jump backwards leads to.
Bits PlayedBack(std::mt19937& random, int marbles) {
  const std::vector<int> cells = PlayableCells();
  for (;;) {
    Bits position = CellBit(cells[random() % cells.size()]);
    std::vector<Bits> before{position};
    while (std::popcount(position) < marbles && !before.empty()) {
      const Bits holes = PlayableBits() ^ position;
      before.clear();
      for (const Jump& jump : Jumps()) {
        if (CanJump(holes, jump)) {
          before.push_back(AfterJump(position, jump));
        }
      }
      position = before.empty() ? position : before[random() % before.size()];
    }
    if (std::popcount(position) == marbles) {
      return position;
    }
  }
}

// Positions played back from a random single marble, and random ones, against what the table
// finds through its index: of seven marbles, built from the single marbles; of twelve, read from
// the positions built into the game.
class EndgameSampleTest : public ::testing::TestWithParam<int> {};

TEST_P(EndgameSampleTest, AgreesWithThePlainSearchOnASample) {
  const int marbles = GetParam();
  EndgameTable table(marbles);
  PlainSearch plain(false);
  std::mt19937 random(17);
  std::vector<int> cells = PlayableCells();
  int held = 0;
  int families[3] = {0, 0, 0};
  for (int n = 0; n < 2000; ++n) {
    Bits position = 0;
    if (n % 2 == 0) {
      position = PlayedBack(random, marbles);
    } else {
      std::shuffle(cells.begin(), cells.end(), random);
      for (std::size_t k = 0; k < static_cast<std::size_t>(marbles); ++k) {
        position |= CellBit(cells[k]);
      }
    }
    const bool expected = plain.CanWin(ToPosition(position));
    ASSERT_EQ(table.CanEndWithOneMarble(Canonical(position), kNeverStop), expected)
        << Drawing(ToPosition(position));
    held += expected ? 1 : 0;
    const int family = EndgameTable::FamilyOf(PositionClass(position));
    families[family < 0 ? 0 : family] += expected ? 1 : 0;
  }
  EXPECT_GE(held, 1000);
  EXPECT_GE(std::min({families[0], families[1], families[2]}), 50);
}

INSTANTIATE_TEST_SUITE_P(BuiltOrBuiltIn, EndgameSampleTest,
                         ::testing::Values(7, EndgameTable::kDefaultMarbles));

// A position and its images under the symmetries fall in the same family, which is what lets a
// family's table hold only least images; the single marbles fall in three families.
TEST(EndgameTableTest, TheFamiliesAreClosedUnderSymmetry) {
  std::set<int> families;
  for (const int cell : PlayableCells()) {
    families.insert(EndgameTable::FamilyOf(PositionClass(CellBit(cell))));
  }
  EXPECT_EQ(families, (std::set<int>{0, 1, 2}));
  std::mt19937_64 random(19);
  for (int n = 0; n < 500; ++n) {
    const Bits position = random() & PlayableBits();
    for (int s = 1; s < 8; ++s) {
      EXPECT_EQ(EndgameTable::FamilyOf(PositionClass(Transformed(position, s))),
                EndgameTable::FamilyOf(PositionClass(position)));
    }
  }
}

TEST(EndgameTableTest, AStopRaisedStopsTheBuildingAndLeavesNothingBuilt) {
  const std::atomic<bool> stop{true};
  EXPECT_FALSE(EndgameTable::Build(1, 8, stop).has_value());
  EndgameTable table(8);
  EXPECT_FALSE(table.CanEndWithOneMarble(Canonical(ToBits(Position::Start())), stop).has_value());
  EXPECT_EQ(table.MemoryBytes(), 0u);
}

}  // namespace
