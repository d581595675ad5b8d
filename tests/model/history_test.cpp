// The line of play: moves recorded in order, undone and redone by a cursor, and its bound.
#include <random>
#include <vector>

#include "own_rules.h"
#include "rules/history.h"

namespace {

// Moves need not be legal here: the line keeps whatever it is given.
Move NthMove(int n) {
  return {static_cast<CellIndex>(n), static_cast<CellIndex>(n + 2)};
}

TEST(HistoryTest, AnEmptyLineHasNothingToUndoOrRedo) {
  const History history;
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.MovesMade(), 0);
  EXPECT_EQ(history.Length(), 0);
}

TEST(HistoryTest, UndoneMovesWaitForRedoUntilANewMoveReplacesThem) {
  History history;
  for (int n = 1; n <= 3; ++n) {
    ASSERT_TRUE(history.Record(NthMove(n)));
  }
  EXPECT_EQ(history.Undo(), NthMove(3));
  EXPECT_EQ(history.Undo(), NthMove(2));
  EXPECT_EQ(history.MovesMade(), 1);
  EXPECT_EQ(history.Length(), 3);
  EXPECT_TRUE(history.CanUndo());
  EXPECT_TRUE(history.CanRedo());
  EXPECT_EQ(history.At(3), NthMove(3));  // kept for redo

  EXPECT_EQ(history.Redo(), NthMove(2));
  EXPECT_EQ(history.MovesMade(), 2);

  ASSERT_TRUE(history.Record(NthMove(9)));
  EXPECT_EQ(history.MovesMade(), 3);
  EXPECT_EQ(history.Length(), 3);
  EXPECT_EQ(history.At(3), NthMove(9));
  EXPECT_FALSE(history.CanRedo());

  EXPECT_EQ(history.Undo(), NthMove(9));
  EXPECT_EQ(history.Undo(), NthMove(2));
  EXPECT_EQ(history.Undo(), NthMove(1));
  EXPECT_FALSE(history.CanUndo());
  ASSERT_TRUE(history.Record(NthMove(5)));
  EXPECT_EQ(history.Length(), 1);
  EXPECT_FALSE(history.CanRedo());
}

// The line holds 34 moves; a full line refuses the next one and stays as it was. Taking one back
// makes room again.
TEST(HistoryTest, HoldsThirtyFourMovesAndRefusesMore) {
  History history;
  for (int n = 1; n <= History::kCapacity; ++n) {
    ASSERT_TRUE(history.Record(NthMove(n))) << n;
  }
  EXPECT_EQ(History::kCapacity, 34);
  EXPECT_FALSE(history.Record(NthMove(40)));
  EXPECT_EQ(history.Length(), 34);
  EXPECT_EQ(history.MovesMade(), 34);
  EXPECT_EQ(history.At(34), NthMove(34));
  EXPECT_FALSE(history.CanRedo());

  EXPECT_EQ(history.Undo(), NthMove(34));
  EXPECT_TRUE(history.Record(NthMove(41)));
  EXPECT_EQ(history.At(34), NthMove(41));
  EXPECT_FALSE(history.Record(NthMove(42)));
}

// Random records, undos and redos against a line kept by the test alone, up to the bound.
TEST(HistoryTest, FollowsAReferenceLineThroughRandomSteps) {
  for (unsigned seed = 1; seed <= 100; ++seed) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    History history;
    std::vector<Move> line;
    std::size_t inForce = 0;
    for (int step = 0; step < 400; ++step) {
      // Even seeds wander about the middle; odd ones lean to recording and reach the bound.
      switch (random() % (seed % 2 == 0 ? 3 : 4)) {
        case 0:
          if (history.CanUndo()) {
            ASSERT_GT(inForce, 0u);
            ASSERT_EQ(history.Undo(), line[--inForce]);
          }
          break;
        case 1:
          if (history.CanRedo()) {
            ASSERT_LT(inForce, line.size());
            ASSERT_EQ(history.Redo(), line[inForce++]);
          }
          break;
        default: {
          const Move move = NthMove(static_cast<int>(random() % 40));
          const bool room = inForce < static_cast<std::size_t>(History::kCapacity);
          ASSERT_EQ(history.Record(move), room);
          if (room) {
            line.resize(inForce);
            line.push_back(move);
            ++inForce;
          }
          break;
        }
      }
      ASSERT_EQ(history.CanUndo(), inForce > 0);
      ASSERT_EQ(history.CanRedo(), inForce < line.size());
      ASSERT_EQ(history.MovesMade(), static_cast<int>(inForce));
      ASSERT_EQ(history.Length(), static_cast<int>(line.size()));
      for (int n = 1; n <= history.Length(); ++n) {
        ASSERT_EQ(history.At(n), line[static_cast<std::size_t>(n - 1)]) << n;
      }
    }
  }
}

}  // namespace
