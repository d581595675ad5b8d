// The jump rule: which moves it allows on a position, and what a move does to the position.
#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "case_name.h"
#include "own_rules.h"
#include "random_position.h"

namespace {

TEST(JumpTest, FromTheStartFourMovesLeadIntoTheCentre) {
  const Position start = Position::Start();
  const std::vector<Move> expected{{10, 24}, {22, 24}, {26, 24}, {38, 24}};
  EXPECT_EQ(LegalJumps(start), expected);
  for (const Move& move : expected) {
    EXPECT_EQ(CheckJump(start, move.from, move.to), move);
  }

  Position position = start;
  Apply(position, Move{10, 24});
  EXPECT_EQ(position, AfterFirstMovePicture());
  TakeBack(position, Move{10, 24});
  EXPECT_EQ(position, start);
}

TEST(JumpTest, TheJumpedCellLiesHalfwayAlongTheRowOrColumn) {
  struct {
    Move move;
    CellIndex jumped;
  } const cases[] = {{{10, 24}, 17}, {{24, 10}, 17}, {{22, 24}, 23},
                     {{26, 24}, 25}, {{2, 16}, 9},   {{46, 44}, 45}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.move.Jumped(), c.jumped) << c.move.from << " -> " << c.move.to;
  }
}

struct RefusedJump {
  const char* name;
  CellIndex from;
  CellIndex to;
  CellIndex alsoEmpty;  // emptied besides 10 and 17, kNoCell for none
};

class RefusedJumpTest : public ::testing::TestWithParam<RefusedJump> {};

// Each case is played on the start after 10 -> 24, which leaves 10 and 17 empty.
TEST_P(RefusedJumpTest, IsNoMove) {
  const RefusedJump& c = GetParam();
  Position position = AfterFirstMovePicture();
  position.Remove(c.alsoEmpty);
  const std::optional<Move> move = CheckJump(position, c.from, c.to);
  EXPECT_FALSE(move.has_value()) << Drawing(position);
}

INSTANTIATE_TEST_SUITE_P(
    Jumps, RefusedJumpTest,
    ::testing::Values(RefusedJump{"back_on_its_own_cell", 3, 3, kNoCell},
                      RefusedJump{"one_cell_in_a_column", 3, 10, kNoCell},
                      RefusedJump{"one_cell_in_a_row", 16, 17, kNoCell},
                      RefusedJump{"three_cells_in_a_column", 31, 10, kNoCell},
                      RefusedJump{"three_cells_in_a_row", 14, 17, kNoCell},
                      RefusedJump{"four_cells_over_a_marble", 14, 18, 18},
                      RefusedJump{"diagonal_two_by_two", 22, 10, kNoCell},
                      RefusedJump{"over_an_empty_hole", 3, 17, kNoCell},
                      RefusedJump{"into_a_full_hole", 2, 16, kNoCell},
                      RefusedJump{"from_an_empty_hole", 31, 17, 31},
                      RefusedJump{"into_a_corner", 21, 7, kNoCell},
                      RefusedJump{"from_no_cell", kNoCell, 2, kNoCell},
                      RefusedJump{"below_the_grid", 45, 59, kNoCell},
                      // Indexes two apart that lie in different rows: (2,5) to (3,0).
                      RefusedJump{"index_two_apart_across_a_row_end", 19, 21, 21},
                      RefusedJump{"index_two_apart_across_a_row_start", 27, 29, 29}),
    CaseName());

// On random positions the rule allows exactly the jumps of the tests' own rule, from any cell to
// any cell (off the grid included); a move takes one marble off, and taking it back restores the
// position.
TEST(JumpTest, AllowsExactlyTheJumpsOfTheRuleOnRandomPositions) {
  for (unsigned seed = 1; seed <= 300; ++seed) {
    std::mt19937 random(seed);
    // Every third position crowded, where empty cells to jump into are few.
    const Position position =
        seed % 3 == 0 ? RandomPosition(random, 22, 32) : RandomPosition(random, 0, 33);
    const std::vector<Move> legal = LegalJumps(position);
    int allowed = 0;
    for (int from = -2; from < kCellCount + 2; ++from) {
      for (int to = -2; to < kCellCount + 2; ++to) {
        const auto move =
            CheckJump(position, static_cast<CellIndex>(from), static_cast<CellIndex>(to));
        const Move asked{static_cast<CellIndex>(from), static_cast<CellIndex>(to)};
        const bool expected = std::find(legal.begin(), legal.end(), asked) != legal.end();
        ASSERT_EQ(move.has_value(), expected)
            << "seed " << seed << ", " << from << " -> " << to << Drawing(position);
        if (!move) {
          continue;
        }
        ++allowed;
        ASSERT_EQ(*move, asked);
        Position after = position;
        Apply(after, *move);
        EXPECT_EQ(after.MarbleCount(), position.MarbleCount() - 1);
        EXPECT_FALSE(after.HasMarble(from));
        EXPECT_FALSE(after.HasMarble(move->Jumped()));
        EXPECT_TRUE(after.HasMarble(to));
        TakeBack(after, *move);
        EXPECT_EQ(after, position);
      }
    }
    EXPECT_EQ(allowed, static_cast<int>(legal.size()));
  }
}

}  // namespace
