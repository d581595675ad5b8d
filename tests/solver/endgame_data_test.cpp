// The endgame table's built-in positions: the file against what the backward builder makes, the
// file format's round trip and its reading of damaged files, and the numbering of positions it
// rests on.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "solver/combination_rank.h"
#include "solver/endgame_data.h"
#include "solver/endgame_table.h"

namespace {

const std::atomic<bool> kNeverStop{false};

std::vector<std::uint32_t> Numbers(const std::vector<Bits>& positions) {
  std::vector<std::uint32_t> numbers;
  for (const Bits position : positions) {
    numbers.push_back(CombinationRank(position));
  }
  return numbers;
}

std::array<std::vector<Bits>, EndgameData::kFamilies> Families(int marbles) {
  std::array<std::vector<Bits>, EndgameData::kFamilies> families;
  for (int family = 0; family < EndgameData::kFamilies; ++family) {
    families[static_cast<std::size_t>(family)] = *EndgameTable::Build(family, marbles, kNeverStop);
  }
  return families;
}

// The centre's family is built here as a program without the file would build it, and must come
// back from the file number for number: stale or damaged data fails. The table read from the file
// must then hold every one of them, and of random positions of its family only those. The other
// two families (bench/endgame_check compares all three byte for byte) are read whole, with their
// counts.
TEST(EndgameDataTest, TheBuiltInFileHoldsWhatTheBackwardBuilderMakes) {
  const std::span<const std::uint8_t> file = EndgameData::BuiltIn();
  ASSERT_EQ(EndgameData::Marbles(file), EndgameTable::kDefaultMarbles);
  const std::vector<Bits> built =
      *EndgameTable::Build(0, EndgameTable::kDefaultMarbles, kNeverStop);
  const std::optional<std::vector<std::uint32_t>> centre = EndgameData::Decode(file, 0);
  ASSERT_TRUE(centre.has_value());
  EXPECT_EQ(*centre, Numbers(built));
  EXPECT_EQ(centre->size(), 229'614u);
  EXPECT_EQ(EndgameData::Decode(file, 1).value_or(std::vector<std::uint32_t>{}).size(), 1'718'599u);
  EXPECT_EQ(EndgameData::Decode(file, 2).value_or(std::vector<std::uint32_t>{}).size(), 1'523'148u);

  EndgameTable table;
  for (const Bits position : built) {
    ASSERT_EQ(table.CanEndWithOneMarble(position, kNeverStop), true);
  }
  std::mt19937_64 random(23);
  std::vector<int> cells;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (IsPlayable(cell)) {
      cells.push_back(cell);
    }
  }
  int asked = 0;
  while (asked < 20'000) {
    std::shuffle(cells.begin(), cells.end(), random);
    Bits position = 0;
    for (std::size_t n = 0; n < EndgameTable::kDefaultMarbles; ++n) {
      position |= CellBit(cells[n]);
    }
    position = Canonical(position);
    if (EndgameTable::FamilyOf(PositionClass(position)) != 0) {
      continue;
    }
    ASSERT_EQ(table.CanEndWithOneMarble(position, kNeverStop),
              std::binary_search(built.begin(), built.end(), position));
    ++asked;
  }
}

TEST(EndgameDataTest, FamiliesOfSevenMarblesComeBackAsTheirNumbers) {
  const auto families = Families(7);
  const std::vector<std::uint8_t> file = EndgameData::Encode(7, families);
  EXPECT_EQ(EndgameData::Marbles(file), 7);
  for (int family = 0; family < EndgameData::kFamilies; ++family) {
    const std::vector<Bits>& positions = families[static_cast<std::size_t>(family)];
    ASSERT_FALSE(positions.empty());
    EXPECT_EQ(EndgameData::Decode(file, family), Numbers(positions)) << "family " << family;
  }
  EXPECT_FALSE(EndgameData::Decode(file, 3).has_value());
  EXPECT_FALSE(EndgameData::Decode(file, -1).has_value());
}

// Each header field at its place: the marbles at 4, then a count and a length for each family
// from 8 on. Every damage is refused for the family it touches (the parts are read in
// turn, so a longer part 0 moves where part 1 begins).
TEST(EndgameDataTest, DamagedFilesAreRefused) {
  const std::vector<std::uint8_t> good = EndgameData::Encode(7, Families(7));
  const auto setNumber = [](std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
      bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
  };
  const auto number = [&good](std::size_t at) {
    return static_cast<std::uint32_t>(good[at] | good[at + 1] << 8 | good[at + 2] << 16 |
                                      good[at + 3] << 24);
  };
  struct Damage {
    const char* what;
    int family;
    std::function<void(std::vector<std::uint8_t>&)> apply;
  };
  const std::vector<Damage> damages = {
      {"another magic", 0, [](auto& bytes) { bytes[3] = '2'; }},
      {"a header cut short", 0, [](auto& bytes) { bytes.resize(20); }},
      {"more marbles than cells", 0, [&](auto& bytes) { setNumber(bytes, 4, 34); }},
      {"fewer marbles: numbers past the count", 0, [&](auto& bytes) { setNumber(bytes, 4, 2); }},
      {"one more position than the part holds", 0,
       [&](auto& bytes) { setNumber(bytes, 8, number(8) + 1); }},
      {"one position fewer than the part holds", 0,
       [&](auto& bytes) { setNumber(bytes, 8, number(8) - 1); }},
      {"a part one byte longer", 0, [&](auto& bytes) { setNumber(bytes, 12, number(12) + 1); }},
      {"a part one byte shorter", 0, [&](auto& bytes) { setNumber(bytes, 12, number(12) - 1); }},
      {"the last part past the end", 2, [](auto& bytes) { bytes.pop_back(); }},
      {"a part beyond the file", 1,
       [&](auto& bytes) { setNumber(bytes, 20, static_cast<std::uint32_t>(bytes.size())); }},
      {"a later part shifted by a longer first", 1,
       [&](auto& bytes) { setNumber(bytes, 12, number(12) + 1); }},
  };
  for (int family = 0; family < EndgameData::kFamilies; ++family) {
    ASSERT_TRUE(EndgameData::Decode(good, family).has_value());
  }
  for (const Damage& damage : damages) {
    std::vector<std::uint8_t> bytes = good;
    damage.apply(bytes);
    EXPECT_FALSE(EndgameData::Decode(bytes, damage.family).has_value()) << damage.what;
  }
}

// The numbers of k marbles run from 0 to C(33, k) - 1 in the order of the positions' values:
// every position of 2 and of 31 marbles, in increasing order, is numbered 0, 1, 2, ...
TEST(CombinationRankTest, NumbersThePositionsOfAsManyMarblesInOrderWithoutAGap) {
  EXPECT_EQ(CombinationCount(0), 1u);
  EXPECT_EQ(CombinationCount(12), 354'817'320u);
  EXPECT_EQ(CombinationCount(33), 1u);
  for (const bool complement : {false, true}) {
    std::vector<Bits> positions;
    for (int a = 0; a < kCellCount; ++a) {
      for (int b = a + 1; b < kCellCount; ++b) {
        if (IsPlayable(a) && IsPlayable(b)) {
          const Bits pair = CellBit(a) | CellBit(b);
          positions.push_back(complement ? PlayableBits() ^ pair : pair);
        }
      }
    }
    std::sort(positions.begin(), positions.end());
    ASSERT_EQ(positions.size(), CombinationCount(complement ? 31 : 2));
    for (std::size_t n = 0; n < positions.size(); ++n) {
      ASSERT_EQ(CombinationRank(positions[n]), n) << std::popcount(positions[n]) << " marbles";
    }
  }
  EXPECT_EQ(CombinationRank(PlayableBits()), 0u);
}

}  // namespace
