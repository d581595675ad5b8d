#include "solver/endgame_table.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <span>

#include "base/sort_unique.h"
#include "solver/combination_rank.h"
#include "solver/endgame_data.h"
#include "solver/golden_product.h"

namespace {

// A set of positions in one block, open addressing with 0 for an empty slot (every position
// here has a marble): few and large allocations, which the allocator gives back when done.
class PositionSet {
 public:
  explicit PositionSet(std::size_t expected) : slots_(std::bit_ceil(2 * expected + 1024), 0) {}

  void Insert(Bits position) {
    if (10 * used_ > 7 * slots_.size()) {
      Grow();
    }
    Bits& slot = SlotFor(position);
    used_ += slot == 0 ? 1 : 0;
    slot = position;
  }

  std::vector<Bits> Sorted() const {
    std::vector<Bits> positions;
    positions.reserve(used_);
    std::copy_if(slots_.begin(), slots_.end(), std::back_inserter(positions),
                 [](Bits slot) { return slot != 0; });
    std::sort(positions.begin(), positions.end());
    return positions;
  }

 private:
  Bits& SlotFor(Bits position) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = static_cast<std::size_t>(GoldenProduct(position) >> 20) & mask;
    while (slots_[slot] != 0 && slots_[slot] != position) {
      slot = (slot + 1) & mask;
    }
    return slots_[slot];
  }

  void Grow() {
    std::vector<Bits> old(2 * slots_.size(), 0);
    old.swap(slots_);
    for (const Bits position : old) {
      if (position != 0) {
        SlotFor(position) = position;
      }
    }
  }

  std::vector<Bits> slots_;
  std::size_t used_ = 0;
};

// The least images of the positions one jump before any of `level`'s; nothing when stopped.
std::optional<std::vector<Bits>> LevelAbove(const std::vector<Bits>& level,
                                            const std::atomic<bool>& stop) {
  // Near the top a level holds about two and a half times as many positions as the one below;
  // lower down, where the sets are small, more, and they grow on their own. Room for three keeps
  // the top level's set from growing, at a load under one half.
  PositionSet above(3 * level.size());
  for (std::size_t n = 0; n < level.size(); ++n) {
    if ((n & 4095) == 0 && stop.load(std::memory_order_relaxed)) {
      return std::nullopt;
    }
    const Bits holes = PlayableBits() ^ level[n];
    for (const Jump& jump : Jumps()) {
      if (CanJump(holes, jump)) {
        above.Insert(Canonical(AfterJump(level[n], jump)));
      }
    }
  }
  return above.Sorted();
}

}  // namespace

int EndgameTable::FamilyOf(int positionClass) {
  static const auto families = [] {
    // A family is known by the least class of its members, and numbered by the rank of that.
    std::array<int, 16> least;
    least.fill(-1);
    for (int cell = 0; cell < kCellCount; ++cell) {
      if (!IsPlayable(cell)) {
        continue;
      }
      int family = PositionClass(CellBit(cell));
      for (int s = 1; s < 8; ++s) {
        family = std::min(family, PositionClass(Transformed(CellBit(cell), s)));
      }
      least[static_cast<std::size_t>(PositionClass(CellBit(cell)))] = family;
    }
    std::vector<int> distinct(least.begin(), least.end());
    SortUnique(distinct);
    std::array<int, 16> numbered;
    for (std::size_t c = 0; c < least.size(); ++c) {
      // distinct starts with -1 when some class has no single marble.
      const auto rank = std::lower_bound(distinct.begin(), distinct.end(), least[c]) -
                        std::upper_bound(distinct.begin(), distinct.end(), -1);
      numbered[c] = least[c] < 0 ? -1 : static_cast<int>(rank);
    }
    return numbered;
  }();
  return families[static_cast<std::size_t>(positionClass)];
}

std::optional<std::vector<Bits>> EndgameTable::Build(int family, int marbles,
                                                     const std::atomic<bool>& stop) {
  std::vector<Bits> level;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (IsPlayable(cell) && FamilyOf(PositionClass(CellBit(cell))) == family) {
      level.push_back(Canonical(CellBit(cell)));
    }
  }
  SortUnique(level);
  for (int count = 1; count < marbles; ++count) {
    std::optional<std::vector<Bits>> above = LevelAbove(level, stop);
    if (!above) {
      return std::nullopt;
    }
    level = std::move(*above);
  }
  return level;
}

EndgameTable::Family::Family(const std::vector<std::uint32_t>& numbers, int marbles)
    : bits(std::max(1, static_cast<int>(std::bit_width(CombinationCount(marbles) - 1)))),
      lowBits(bits - std::clamp(static_cast<int>(std::bit_width(numbers.size())) - 3,
                                std::max(0, bits - 16), bits)),
      lows(numbers.size()),
      starts((std::size_t{1} << (bits - lowBits)) + 1, 0) {
  // Counted into the bucket after each, added up into where each bucket starts, then filled in,
  // each bucket's start moving to the next's, and moved back.
  for (const std::uint32_t number : numbers) {
    ++starts[(Scrambled(number) >> lowBits) + 1];
  }
  for (std::size_t bucket = 1; bucket < starts.size(); ++bucket) {
    starts[bucket] += starts[bucket - 1];
  }
  const std::uint32_t lowMask = (std::uint32_t{1} << lowBits) - 1;
  for (const std::uint32_t number : numbers) {
    const std::uint32_t scrambled = Scrambled(number);
    lows[starts[scrambled >> lowBits]++] = static_cast<std::uint16_t>(scrambled & lowMask);
  }
  for (std::size_t bucket = starts.size() - 1; bucket > 0; --bucket) {
    starts[bucket] = starts[bucket - 1];
  }
  starts[0] = 0;
}

std::uint32_t EndgameTable::Family::Scrambled(std::uint32_t number) const {
  // Each step is one to one on numbers of `bits` bits: a product with an odd number, and an
  // exclusive or with the number's own top half.
  const std::uint64_t mask = (std::uint64_t{1} << bits) - 1;
  std::uint64_t x = GoldenProduct(number) & mask;
  x ^= x >> ((bits + 1) / 2);
  return static_cast<std::uint32_t>((x * 0xBF58476D1CE4E5B9ULL) & mask);
}

bool EndgameTable::Family::Holds(std::uint32_t number) const {
  const std::uint32_t scrambled = Scrambled(number);
  const auto low = static_cast<std::uint16_t>(scrambled & ((std::uint32_t{1} << lowBits) - 1));
  const std::size_t bucket = scrambled >> lowBits;
  const auto end = lows.begin() + starts[bucket + 1];
  return std::find(lows.begin() + starts[bucket], end, low) != end;
}

std::size_t EndgameTable::Family::MemoryBytes() const {
  return lows.capacity() * sizeof(std::uint16_t) + starts.capacity() * sizeof(std::uint32_t);
}

std::optional<std::vector<std::uint32_t>> EndgameTable::Numbers(
    int family, const std::atomic<bool>& stop) const {
  // The built-in positions when they are of this many marbles and read whole; built otherwise.
  const std::span<const std::uint8_t> builtIn = EndgameData::BuiltIn();
  if (EndgameData::Marbles(builtIn) == marbles_) {
    if (std::optional<std::vector<std::uint32_t>> numbers = EndgameData::Decode(builtIn, family)) {
      return numbers;
    }
  }
  const std::optional<std::vector<Bits>> built = Build(family, marbles_, stop);
  if (!built) {
    return std::nullopt;
  }
  std::vector<std::uint32_t> numbers;
  numbers.reserve(built->size());
  for (const Bits position : *built) {
    numbers.push_back(CombinationRank(position));
  }
  return numbers;
}

std::optional<bool> EndgameTable::CanEndWithOneMarble(Bits canonical,
                                                      const std::atomic<bool>& stop) {
  const int family = FamilyOf(PositionClass(canonical));
  if (family < 0) {
    return false;
  }
  std::optional<Family>& table = families_[static_cast<std::size_t>(family)];
  if (!table) {
    const std::optional<std::vector<std::uint32_t>> numbers = Numbers(family, stop);
    if (!numbers) {
      return std::nullopt;
    }
    table.emplace(*numbers, marbles_);
  }
  return table->Holds(CombinationRank(canonical));
}

std::size_t EndgameTable::MemoryBytes() const {
  std::size_t bytes = 0;
  for (const std::optional<Family>& table : families_) {
    bytes += table ? table->MemoryBytes() : 0;
  }
  return bytes;
}
