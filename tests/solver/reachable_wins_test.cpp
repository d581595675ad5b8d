// The table of winnable positions reachable from the start: the built-in one against the plain
// search and against its own definition, and the file format's reading of damaged files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "board_picture.h"
#include "plain_search.h"
#include "solver/board_bits.h"
#include "solver/reachable_wins.h"
#include "solver/reachable_wins_data.h"

namespace {

const ReachableWins& Table() {
  return ReachableWins::BuiltIn();
}

bool AnyJumpStaysIn(Bits position) {
  for (const Jump& jump : Jumps()) {
    if (CanJump(position, jump) && Table().Contains(AfterJump(position, jump))) {
      return true;
    }
  }
  return false;
}

// The published count of winnable reachable positions up to symmetry is 1,679,072; a position
// and its complement are winnable and reachable together, and the table holds the larger half.
TEST(ReachableWinsTest, TheBuiltInTableIsWholeAndHoldsHalfThePublishedCount) {
  const std::optional<ReachableWins> whole = ReachableWins::Open(ReachableWinsBytes());
  ASSERT_TRUE(whole.has_value());
  EXPECT_EQ(whole->size(), 1'679'072u / 2);
  EXPECT_EQ(Table().size(), whole->size());
  Position centre = Position::Empty();
  centre.Place(kCentreCell);
  EXPECT_TRUE(Table().Contains(ToBits(Position::Start())));
  EXPECT_TRUE(Table().Contains(ToBits(centre)));
  EXPECT_FALSE(Table().Contains(0));
  EXPECT_FALSE(Table().Contains(PlayableBits()));
}

// Along random lines of play from the start, a position of up to 16 marbles (looked up by its
// complement) is in the table exactly when the plain search can end it on the centre, and one of
// 17 or more (looked up as itself) exactly when one of its jumps leads into the table.
TEST(ReachableWinsTest, AgreesWithThePlainSearchAndWithItsDefinitionAlongLinesFromTheStart) {
  PlainSearch centre(true);
  std::mt19937 random(17);
  int winnable = 0;
  int checked = 0;
  for (int line = 0; line < 60; ++line) {
    Position position = Position::Start();
    for (;;) {
      const Bits bits = ToBits(position);
      SCOPED_TRACE(Drawing(position));
      if (position.MarbleCount() <= 16) {
        EXPECT_EQ(Table().Contains(bits), centre.CanWin(position));
      } else {
        EXPECT_EQ(Table().Contains(bits), AnyJumpStaysIn(bits));
      }
      winnable += Table().Contains(bits) ? 1 : 0;
      ++checked;
      const std::vector<Move> moves = LegalJumps(position);
      if (moves.empty()) {
        break;
      }
      // Half the lines keep to the table while they can, so that winnable positions of every
      // size are checked and not only the lost ones random play soon reaches.
      std::vector<Move> keeping;
      for (const Move& move : moves) {
        Position next = position;
        Apply(next, move);
        if (line % 2 == 0 && Table().Contains(ToBits(next))) {
          keeping.push_back(move);
        }
      }
      const std::vector<Move>& choice = keeping.empty() ? moves : keeping;
      Apply(position, choice[random() % choice.size()]);
    }
  }
  EXPECT_GE(winnable, checked / 3);
}

// A symmetric image of a position is looked up the same.
TEST(ReachableWinsTest, ImagesOfAPositionUnderTheSymmetriesShareTheAnswer) {
  std::mt19937 random(19);
  for (int n = 0; n < 200; ++n) {
    Position position = Position::Start();
    for (int moves = static_cast<int>(random() % 31); moves > 0; --moves) {
      const std::vector<Move> legal = LegalJumps(position);
      if (legal.empty()) {
        break;
      }
      Apply(position, legal[random() % legal.size()]);
    }
    const Bits bits = ToBits(position);
    for (int s = 1; s < 8; ++s) {
      EXPECT_EQ(Table().Contains(Transformed(bits, s)), Table().Contains(bits)) << s;
    }
  }
}

// Least images of positions of 17 marbles or more, random but for the seed.
std::vector<Bits> SomePositions(std::size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<Bits> positions;
  while (positions.size() < count) {
    Bits position = PlayableBits();
    for (int removed = static_cast<int>(random() % 17); removed > 0; --removed) {
      position &= ~CellBit(static_cast<int>(random() % kCellCount));
    }
    positions.push_back(Canonical(position));
  }
  return positions;
}

// Over several blocks: the first of a block, the last, and those between are all found, and
// nothing else.
TEST(ReachableWinsTest, AFileReadsBackAsWritten) {
  const std::vector<Bits> written = SomePositions(100, 23);
  const std::vector<std::uint8_t> bytes = ReachableWins::Encode(written);
  const std::optional<ReachableWins> table = ReachableWins::Open(bytes);
  ASSERT_TRUE(table.has_value());
  std::vector<Bits> distinct = written;
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  EXPECT_EQ(table->size(), distinct.size());
  for (const Bits position : written) {
    EXPECT_TRUE(table->Contains(Transformed(position, static_cast<int>(position % 8))));
  }
  for (const Bits position : SomePositions(300, 29)) {
    EXPECT_EQ(table->Contains(position),
              std::binary_search(distinct.begin(), distinct.end(), position));
  }
  EXPECT_TRUE(ReachableWins::Open(ReachableWins::Encode({})).has_value());
}

// A damaged file is refused whole rather than read as some other set of positions.
TEST(ReachableWinsTest, ADamagedFileIsRefused) {
  const std::vector<std::uint8_t> good = ReachableWins::Encode(SomePositions(2, 31));
  ASSERT_TRUE(ReachableWins::Open(good).has_value());
  // The header, then one block: its first position, where its others begin, then the one other.
  const std::vector<std::uint8_t> header = {'T', 'R', 'W', '2', 2, 0, 0, 0, 1, 0, 0, 0};
  const std::vector<std::uint8_t> firstIsOne = {1, 0, 0, 0, 0, 0, 0, 0, 0};
  const auto file = [&](std::vector<std::uint8_t> first, std::vector<std::uint8_t> rest) {
    std::vector<std::uint8_t> bytes = header;
    bytes.insert(bytes.end(), first.begin(), first.end());
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    return bytes;
  };
  ASSERT_TRUE(ReachableWins::Open(file(firstIsOne, {0x05})).has_value());
  // Whether the damage is in the header or the index, which the quick reading checks too.
  struct Damage {
    const char* what;
    std::vector<std::uint8_t> bytes;
    bool inHeaderOrIndex;
  };
  std::vector<Damage> cases = {
      {"empty", {}, true},
      {"cut in the header", {good.begin(), good.begin() + 10}, true},
      {"cut in a position", {good.begin(), good.end() - 1}, false},
      {"bytes after the last position", file(firstIsOne, {0x05, 0x05}), false},
      {"a position written again", file(firstIsOne, {0x00}), false},
      {"a difference of too many groups", file(firstIsOne, {0x81, 0x80, 0x80, 0x80, 0x80, 0x00}),
       false},
      {"a cell beyond the board", file({0, 0, 0, 0, 2, 0, 0, 0, 0}, {0x05}), true},
      {"a block beginning beyond the bytes", file({1, 0, 0, 0, 0, 9, 0, 0, 0}, {0x05}), true},
  };
  cases.push_back({"another format", good, true});
  cases.back().bytes[3] = '1';
  cases.push_back({"more positions counted than the blocks hold", good, true});
  cases.back().bytes[4] = 40;
  cases.push_back({"more blocks counted than the index holds", good, true});
  cases.back().bytes[4] = 200;
  cases.back().bytes[8] = 7;
  for (const Damage& damage : cases) {
    EXPECT_FALSE(ReachableWins::Open(damage.bytes).has_value()) << damage.what;
    EXPECT_EQ(ReachableWins::Open(damage.bytes, ReachableWins::Reading::HeaderAndIndex).has_value(),
              !damage.inHeaderOrIndex)
        << damage.what;
  }
}

}  // namespace
