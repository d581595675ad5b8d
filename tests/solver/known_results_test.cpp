// The table of known results: what it finds is what was stored, for the same position and goal;
// a full bucket gives way to the newcomer, dropping its entry of fewest marbles.
#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <vector>

#include "solver/known_results.h"

namespace {

// An answer that differs between the goals and from one position to the next.
bool AnswerFor(Bits position, int goal) {
  return ((position >> 5) ^ static_cast<Bits>(goal)) & 1;
}

TEST(KnownResultsTest, FindsWhatWasStoredForTheSamePositionAndGoal) {
  KnownResults known;
  EXPECT_FALSE(known.Find(CellBit(kCentreCell), 0).has_value());
  std::mt19937_64 random(23);
  std::vector<Bits> positions;
  // Cell 2 stays empty in every position stored.
  const Bits neverStored = CellBit(2);
  for (int n = 0; n < 100000; ++n) {
    positions.push_back(random() & PlayableBits() & ~neverStored);
    for (const int goal : {0, 1}) {
      known.Store(positions.back(), goal, AnswerFor(positions.back(), goal));
    }
  }
  int found = 0;
  for (const Bits position : positions) {
    for (const int goal : {0, 1}) {
      if (const auto answer = known.Find(position, goal)) {
        EXPECT_EQ(*answer, AnswerFor(position, goal));
        ++found;
      }
    }
    EXPECT_FALSE(known.Find(position | neverStored, 0).has_value());
  }
  // A few buckets overflow even this far below the table's size.
  EXPECT_GE(found, 199000);
}

// Positions of many marbles stand for long searches: a flood of positions of few marbles, more
// than the table holds, leaves nearly all of them in place.
TEST(KnownResultsTest, AFloodOfSmallPositionsLeavesTheLargeOnes) {
  KnownResults known;
  std::mt19937_64 random(29);
  std::vector<Bits> large;
  while (large.size() < 100000) {
    const Bits position = ~(random() & random() & random()) & PlayableBits();
    if (std::popcount(position) >= 20) {
      large.push_back(position);
      known.Store(position, 0, true);
    }
  }
  for (int n = 0; n < 3500000; ++n) {
    const Bits position = random() & random() & PlayableBits();
    if (std::popcount(position) <= 16) {
      known.Store(position, 0, false);
    }
  }
  int found = 0;
  for (const Bits position : large) {
    found += known.Find(position, 0) == std::optional<bool>(true) ? 1 : 0;
  }
  EXPECT_GE(found, 95000);
}

}  // namespace
