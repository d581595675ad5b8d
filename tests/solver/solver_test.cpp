// The solver's answers against the plain search: whether the centre and whether one marble can
// still be reached, the hinted move, the undos back to a winnable position, and stopping.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <random>
#include <thread>
#include <vector>

#include "board_picture.h"
#include "fewest_undos.h"
#include "plain_search.h"
#include "play/demonstration_script.h"
#include "random_line.h"
#include "random_position.h"
#include "solver/solver.h"

namespace {

const std::atomic<bool> kNeverStop{false};

Position Complement(const Position& position) {
  Position complement = Position::Empty();
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (!position.HasMarble(cell)) {
      complement.Place(cell);
    }
  }
  return complement;
}

struct Expected {
  PlainSearch centre{true};
  PlainSearch oneMarble{false};

  Aim AimOf(const Position& position) {
    return centre.CanWin(position)      ? Aim::Centre
           : oneMarble.CanWin(position) ? Aim::OneMarble
                                        : Aim::None;
  }
  bool Keeps(Aim aim, const Position& position) {
    return aim == Aim::Centre ? centre.CanWin(position) : oneMarble.CanWin(position);
  }
};

class SolverTest : public ::testing::Test {
 protected:
  // One solver for every case, as one serves every hint of a game: what it keeps from one search
  // must not spoil another. Its endgame table is small, to be cheap, and small enough that most
  // of these positions reach it.
  Solver solver{6};
  Expected expected;
  int aims[3] = {0, 0, 0};

  void CheckHint(const Position& position) {
    SCOPED_TRACE(Drawing(position));
    EXPECT_EQ(solver.CanReachCentre(position, kNeverStop), expected.centre.CanWin(position));
    EXPECT_EQ(solver.CanReachOneMarble(position, kNeverStop), expected.oneMarble.CanWin(position));
    const std::optional<Hint> hint = solver.Advise(position, {}, kNeverStop);
    ASSERT_TRUE(hint.has_value());
    const Aim aim = expected.AimOf(position);
    EXPECT_EQ(hint->aim, aim);
    ++aims[static_cast<int>(aim)];
    if (aim == Aim::None || position.MarbleCount() == 1) {
      EXPECT_FALSE(hint->move.has_value());
      return;
    }
    ASSERT_TRUE(hint->move.has_value());
    ASSERT_TRUE(CheckJump(position, hint->move->from, hint->move->to).has_value())
        << hint->move->from << " -> " << hint->move->to;
    Position after = position;
    Apply(after, *hint->move);
    EXPECT_TRUE(expected.Keeps(aim, after)) << hint->move->from << " -> " << hint->move->to;
  }
};

TEST_F(SolverTest, AgreesWithThePlainSearchOnRandomSmallPositions) {
  std::mt19937 random(7);
  for (int n = 0; n < 600; ++n) {
    const int marbles = 1 + n % 12;
    CheckHint(RandomPosition(random, marbles, marbles));
  }
  CheckHint(Position::Empty());
  EXPECT_GE(aims[1], 50);
  EXPECT_GE(aims[2], 50);
}

// Positions played backwards from one marble: each reverse jump is a jump on the complement of
// the position (the marble and the hole swap roles), so every one of them can end on that marble.
TEST_F(SolverTest, AgreesWithThePlainSearchOnPositionsPlayedBackFromOneMarble) {
  std::mt19937 random(9);
  for (int n = 0; n < 300; ++n) {
    // A third end on the centre, the others on a random cell.
    Position position = RandomPosition(random, 1, 1);
    if (n % 3 == 0) {
      position = Position::Empty();
      position.Place(kCentreCell);
    }
    for (int back = n % 11; back > 0; --back) {
      const std::vector<Move> reverse = LegalJumps(Complement(position));
      if (reverse.empty()) {
        break;
      }
      TakeBack(position, reverse[random() % reverse.size()]);
    }
    CheckHint(position);
  }
  EXPECT_GE(aims[0], 100);
  EXPECT_GE(aims[1], 100);
}

TEST_F(SolverTest, AgreesWithThePlainSearchLateInLinesFromTheStart) {
  std::mt19937 random(11);
  for (int n = 0; n < 150; ++n) {
    Position position = Position::Start();
    for (const Move& move : RandomLine(random, position, 16 + n % 16)) {
      Apply(position, move);
    }
    CheckHint(position);
  }
  // Random play loses early: most of these can no longer end with one marble.
  EXPECT_GE(aims[2], 100);
}

// The player who follows every hint from the start ends with one marble on the centre.
TEST_F(SolverTest, FollowingTheHintsFromTheStartEndsOnTheCentre) {
  Position position = Position::Start();
  for (int n = 0; n < 31; ++n) {
    const std::optional<Hint> hint = solver.Advise(position, {}, kNeverStop);
    ASSERT_TRUE(hint.has_value());
    ASSERT_EQ(hint->aim, Aim::Centre) << "move " << n + 1 << Drawing(position);
    ASSERT_TRUE(hint->move.has_value());
    ASSERT_TRUE(CheckJump(position, hint->move->from, hint->move->to).has_value());
    Apply(position, *hint->move);
  }
  Position centre = Position::Empty();
  centre.Place(kCentreCell);
  EXPECT_EQ(position, centre);
  const std::optional<Hint> won = solver.Advise(position, {}, kNeverStop);
  EXPECT_EQ(won, (Hint{Aim::Centre, std::nullopt, std::nullopt}));
}

// Lines that leave the demonstration's winning line after its 16th move with random moves: when
// the centre is lost, the hint names the fewest undos that lead back to a position from which the
// centre can be reached, and that many undos do. The moves in force begin either at the start, so
// that the built-in table answers, or at the 16th move, so that the search does.
class UndoCountTest : public SolverTest, public ::testing::WithParamInterface<bool> {};

TEST_P(UndoCountTest, NamesTheFewestUndosBackToAWinnablePosition) {
  const bool fromStart = GetParam();
  Position lineStart = Position::Start();
  std::vector<Move> demoMoves;
  for (int n = 0; n < 16; ++n) {
    demoMoves.push_back(kDemoScript[static_cast<std::size_t>(n)]);
    Apply(lineStart, demoMoves.back());
  }
  std::mt19937 random(13);
  int named = 0;
  for (int n = 0; n < 80; ++n) {
    const std::vector<Move> line = RandomLine(random, lineStart, 1 + n % 12);
    Position position = lineStart;
    for (const Move& move : line) {
      Apply(position, move);
    }
    std::vector<Move> inForce = fromStart ? demoMoves : std::vector<Move>{};
    inForce.insert(inForce.end(), line.begin(), line.end());
    const std::optional<Hint> hint = solver.Advise(position, inForce, kNeverStop);
    ASSERT_TRUE(hint.has_value());
    EXPECT_EQ(hint->aim, expected.AimOf(position)) << Drawing(position);
    if (hint->aim == Aim::Centre) {
      EXPECT_FALSE(hint->undosToAim.has_value());
      continue;
    }
    // The plain search, one undo at a time; the 16th move's position can reach the centre.
    const std::optional<int> fewest = FewestUndosBack(
        position, line,
        [this](const Position& earlier) { return expected.centre.CanWin(earlier); });
    EXPECT_EQ(hint->undosToAim, fewest) << Drawing(position);
    named += fewest ? 1 : 0;
  }
  EXPECT_GE(named, 20);
}

INSTANTIATE_TEST_SUITE_P(FromTheStartOrFromTheSixteenthMove, UndoCountTest, ::testing::Bool());

// The position that the stop tests search: 27 marbles, of a class that rules out the centre, whose
// finish with one marble the search takes millions of positions to find, well after the endgame
// table it asks is ready.
Position LongSearchPosition() {
  return Picture({
      "  ooo  ",
      "  .oo  ",
      "o..oooo",
      "oooooo.",
      "ooo.ooo",
      "  .oo  ",
      "  ooo  ",
  });
}

TEST(SolverStopTest, AStopRaisedBeforeTheSearchStopsIt) {
  Solver solver;
  const std::atomic<bool> stop{true};
  EXPECT_FALSE(solver.Advise(LongSearchPosition(), {}, stop).has_value());
  EXPECT_FALSE(solver.CanReachOneMarble(LongSearchPosition(), stop).has_value());
}

TEST(SolverStopTest, AStopRaisedFromAnotherThreadStopsASearchUnderWay) {
  Solver solver;
  std::atomic<bool> stop{false};
  std::thread stopper([&stop] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    stop = true;
  });
  EXPECT_FALSE(solver.Advise(LongSearchPosition(), {}, stop).has_value());
  stopper.join();
}

}  // namespace
