// The solver aiming at a problem's goal, a hole or a pattern: its answers against the plain search
// on small positions, the undos back to a position that can still reach the goal, and every
// problem of a single vacancy and a finishing hole.
#include <gtest/gtest.h>

#include <atomic>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "board_picture.h"
#include "case_name.h"
#include "fewest_undos.h"
#include "legal_jumps.h"
#include "plain_search.h"
#include "random_line.h"
#include "random_position.h"
#include "rules/notation.h"
#include "solver/known_results.h"
#include "solver/solver.h"

namespace {

const std::atomic<bool> kNeverStop{false};

Position Complement(const Position& position) {
  Position complement = Position::Empty();
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (IsPlayable(cell) && !position.HasMarble(cell)) {
      complement.Place(cell);
    }
  }
  return complement;
}

Position OneMarbleOn(int cell) {
  Position position = Position::Empty();
  position.Place(cell);
  return position;
}

// A position that can reach `goal`: up to `jumps` jumps played backwards from it (each a jump on
// the complement).
template <typename Random>
Position PlayedBackFrom(const Position& goal, int jumps, Random& random) {
  Position position = goal;
  for (; jumps > 0; --jumps) {
    const std::vector<Move> reverse = LegalJumps(Complement(position));
    if (reverse.empty()) {
      break;
    }
    TakeBack(position, reverse[random() % reverse.size()]);
  }
  return position;
}

// The moves must be legal one after the other and end on exactly the goal.
void ExpectLineEndsOn(const Position& start, const std::vector<Move>& line, const Position& goal) {
  Position position = start;
  for (const Move& move : line) {
    ASSERT_TRUE(CheckJump(position, move.from, move.to).has_value())
        << MoveName(move) << Drawing(position);
    Apply(position, move);
  }
  EXPECT_EQ(position, goal) << Drawing(position);
}

class GoalSolverTest : public ::testing::Test {
 protected:
  // One solver for every case, as in a game: with more goals than it keeps numbers for, a goal
  // searched for again after its number went to another must not find the other's results.
  Solver solver{6};
  int reachable = 0;
  int unreachable = 0;

  void Check(const Position& position, const Position& goal) {
    SCOPED_TRACE("position" + Drawing(position) + "\ngoal" + Drawing(goal));
    PlainSearch plain(goal);
    const bool expected = plain.CanWin(position);
    (expected ? reachable : unreachable) += 1;
    EXPECT_EQ(solver.CanReachGoal(position, goal, kNeverStop), expected);
    if (Solver::ClassRulesOut(position, goal)) {
      EXPECT_FALSE(expected);
    }
    const std::optional<Hint> hint = solver.Advise(position, {}, goal, kNeverStop);
    ASSERT_TRUE(hint.has_value());
    EXPECT_EQ(hint->aim, expected ? Aim::Goal : Aim::None);
    EXPECT_FALSE(hint->undosToAim.has_value());
    if (!expected || position == goal) {
      EXPECT_FALSE(hint->move.has_value());
    } else {
      ASSERT_TRUE(hint->move.has_value());
      ASSERT_TRUE(CheckJump(position, hint->move->from, hint->move->to).has_value())
          << MoveName(*hint->move);
      Position after = position;
      Apply(after, *hint->move);
      EXPECT_TRUE(plain.CanWin(after)) << MoveName(*hint->move);
    }
    const std::optional<std::vector<Move>> line = solver.LineToGoal(position, goal, kNeverStop);
    EXPECT_EQ(line.has_value(), expected);
    if (line) {
      ExpectLineEndsOn(position, *line, goal);
    }
  }
};

// Goals of each kind on small random positions: a hole anywhere (the centre among them), a
// pattern the position can reach by random play, and a random pattern of a few marbles.
TEST_F(GoalSolverTest, AgreesWithThePlainSearchOnSmallPositions) {
  std::mt19937 random(21);
  for (int n = 0; n < 900; ++n) {
    const Position position = RandomPosition(random, 2, 12);
    Position goal;
    switch (n % 3) {
      case 0:
        goal = n % 30 == 0 ? OneMarbleOn(kCentreCell) : RandomPosition(random, 1, 1);
        break;
      case 1: {
        goal = position;
        for (int jumps = 1 + n % 5; jumps > 0; --jumps) {
          const std::vector<Move> moves = LegalJumps(goal);
          if (moves.empty()) {
            break;
          }
          Apply(goal, moves[random() % moves.size()]);
        }
        break;
      }
      default:
        goal = RandomPosition(random, 2, 4);
    }
    Check(position, goal);
  }
  EXPECT_GE(reachable, 150);
  EXPECT_GE(unreachable, 150);
}

// Positions played back from a hole or a pattern: all of them can reach it, most through many
// positions that cannot.
TEST_F(GoalSolverTest, AgreesWithThePlainSearchOnPositionsPlayedBackFromTheGoal) {
  std::mt19937 random(23);
  for (int n = 0; n < 300; ++n) {
    const Position goal = RandomPosition(random, 1, 1 + n % 4);
    Check(PlayedBackFrom(goal, 1 + n % 11, random), goal);
  }
  EXPECT_EQ(unreachable, 0);
}

// The solver keeps its results for a few dozen goals, each under a number; a goal that takes the
// number of one searched for long ago must not find that one's results. Two holes of one class
// that no symmetry of the board keeps, so that a position stands as itself for both.
TEST(GoalResultsTest, AGoalTakingTheNumberOfAnOldOneFindsOnlyItsOwnResults) {
  const Position oldGoal = OneMarbleOn(CellAt(2, 1));
  const Position newGoal = OneMarbleOn(CellAt(2, 4));
  std::mt19937 random(27);
  std::vector<Position> positions;
  for (int n = 0; n < 30; ++n) {
    positions.push_back(PlayedBackFrom(oldGoal, 6 + n % 4, random));
  }
  // Between the two, however many other goals it takes for the new goal to get the old one's
  // number: a marble on (2, 1) and one on another hole.
  std::vector<int> otherCells;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (IsPlayable(cell) && cell != CellAt(2, 1) && cell != CellAt(2, 4)) {
      otherCells.push_back(cell);
    }
  }
  for (std::size_t others = 0; others < otherCells.size(); ++others) {
    SCOPED_TRACE(std::to_string(others) + " other goals");
    Solver fresh{6};
    for (const Position& position : positions) {
      ASSERT_EQ(fresh.CanReachGoal(position, oldGoal, kNeverStop), true);
    }
    for (std::size_t other = 0; other < others; ++other) {
      Position goal = OneMarbleOn(otherCells[other]);
      goal.Place(CellAt(2, 1));
      fresh.CanReachGoal(Position::Start(), goal, kNeverStop);
    }
    for (const Position& position : positions) {
      PlainSearch plain(newGoal);
      ASSERT_EQ(fresh.CanReachGoal(position, newGoal, kNeverStop), plain.CanWin(position))
          << Drawing(position);
    }
  }
}

// Lines that leave a way to the goal with random moves: once the goal is lost, the hint names the
// fewest undos back to a position from which it can be reached, and that many undos do.
struct UndoCase {
  const char* name;
  Position goal;
  int jumpsBack;  // from the goal to the line's start: few enough for the plain search
  friend void PrintTo(const UndoCase& undoCase, std::ostream* out) { *out << undoCase.name; }
};

class GoalUndoTest : public ::testing::TestWithParam<UndoCase> {};

TEST_P(GoalUndoTest, NamesTheFewestUndosBackToThePositionThatReachesTheGoal) {
  const Position& goal = GetParam().goal;
  Solver solver{6};
  PlainSearch plain(goal);
  std::mt19937 random(29);
  int named = 0;
  for (int n = 0; n < 60; ++n) {
    const Position lineStart = PlayedBackFrom(goal, GetParam().jumpsBack, random);
    const std::vector<Move> line = RandomLine(random, lineStart, 1 + n % 8);
    Position position = lineStart;
    for (const Move& move : line) {
      Apply(position, move);
    }
    const std::optional<Hint> hint = solver.Advise(position, line, goal, kNeverStop);
    ASSERT_TRUE(hint.has_value());
    if (plain.CanWin(position)) {
      EXPECT_EQ(hint->aim, Aim::Goal);
      EXPECT_FALSE(hint->undosToAim.has_value());
      continue;
    }
    EXPECT_EQ(hint->aim, Aim::None);
    const std::optional<int> fewest = FewestUndosBack(
        position, line, [&plain](const Position& earlier) { return plain.CanWin(earlier); });
    EXPECT_EQ(hint->undosToAim, fewest) << Drawing(position);
    named += fewest ? 1 : 0;
  }
  EXPECT_GE(named, 15);
}

INSTANTIATE_TEST_SUITE_P(HolesAndPatterns, GoalUndoTest,
                         ::testing::Values(UndoCase{"Centre", OneMarbleOn(kCentreCell), 12},
                                           UndoCase{"CornerOfTheMiddle", OneMarbleOn(CellAt(2, 2)),
                                                    12},
                                           UndoCase{"EdgeMiddle", OneMarbleOn(CellAt(0, 3)), 12},
                                           UndoCase{"Pattern",
                                                    Picture({
                                                        "  ...  ",
                                                        "  .o.  ",
                                                        "...o...",
                                                        ".o...o.",
                                                        ".......",
                                                        "  ...  ",
                                                        "  ...  ",
                                                    }),
                                                    9}),
                         CaseName());

// The vacancy's place, as the case's name.
struct CellName {
  std::string operator()(const ::testing::TestParamInfo<int>& cell) const {
    return "Row" + std::to_string(CellRow(cell.param)) + "Column" +
           std::to_string(CellColumn(cell.param));
  }
};

// Every problem of a single vacancy and a finishing hole. A single marble can finish only on a
// hole whose row and column are those of the vacancy give or take a multiple of three (the rule
// of the position classes), and on this board every such finish can be reached (a known result of
// the literature): the solver must say which, the class rule must rule out the others at once,
// and the line it gives must be legal and end on the hole.
class SingleVacancyTest : public ::testing::TestWithParam<int> {};

TEST_P(SingleVacancyTest, ReachesExactlyTheHolesTheClassesAllow) {
  const int vacancy = GetParam();
  Position start = Complement(OneMarbleOn(vacancy));
  Solver solver;
  for (int finish = 0; finish < kCellCount; ++finish) {
    if (!IsPlayable(finish)) {
      continue;
    }
    SCOPED_TRACE("finish on row " + std::to_string(CellRow(finish)) + ", column " +
                 std::to_string(CellColumn(finish)));
    const Position goal = OneMarbleOn(finish);
    const bool allowed = (CellRow(finish) - CellRow(vacancy)) % 3 == 0 &&
                         (CellColumn(finish) - CellColumn(vacancy)) % 3 == 0;
    EXPECT_EQ(Solver::ClassRulesOut(start, goal), !allowed);
    EXPECT_EQ(solver.CanReachGoal(start, goal, kNeverStop), allowed);
    if (!allowed) {
      continue;
    }
    const std::optional<std::vector<Move>> line = solver.LineToGoal(start, goal, kNeverStop);
    ASSERT_TRUE(line.has_value());
    ExpectLineEndsOn(start, *line, goal);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryHole, SingleVacancyTest, ::testing::ValuesIn([] {
                           std::vector<int> cells;
                           for (int cell = 0; cell < kCellCount; ++cell) {
                             if (IsPlayable(cell)) {
                               cells.push_back(cell);
                             }
                           }
                           return cells;
                         }()),
                         CellName());

}  // namespace
