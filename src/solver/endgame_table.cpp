#include "solver/endgame_table.h"

#include <algorithm>
#include <bit>
#include <iterator>

namespace {

template <typename T>
void SortUniqueValues(std::vector<T>& values) {
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
}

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
    std::size_t slot = static_cast<std::size_t>((position * 0x9E3779B97F4A7C15ULL) >> 20) & mask;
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
    SortUniqueValues(distinct);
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
  SortUniqueValues(level);
  for (int count = 1; count < marbles; ++count) {
    std::optional<std::vector<Bits>> above = LevelAbove(level, stop);
    if (!above) {
      return std::nullopt;
    }
    level = std::move(*above);
  }
  return level;
}

EndgameTable::Family::Family(std::vector<Bits> positions)
    : shift(64 - std::max(1, static_cast<int>(std::bit_width(positions.size())) - 3)),
      scrambled(std::move(positions)) {
  for (Bits& position : scrambled) {
    position *= kScramble;
  }
  std::sort(scrambled.begin(), scrambled.end());
  starts.resize((std::size_t{1} << (64 - shift)) + 1);
  std::size_t at = 0;
  for (std::size_t bucket = 0; bucket < starts.size(); ++bucket) {
    while (at < scrambled.size() && (scrambled[at] >> shift) < bucket) {
      ++at;
    }
    starts[bucket] = static_cast<std::uint32_t>(at);
  }
}

bool EndgameTable::Family::Holds(Bits position) const {
  const Bits scrambledPosition = position * kScramble;
  const std::size_t bucket = scrambledPosition >> shift;
  const auto end = scrambled.begin() + starts[bucket + 1];
  return std::find(scrambled.begin() + starts[bucket], end, scrambledPosition) != end;
}

std::size_t EndgameTable::Family::MemoryBytes() const {
  return scrambled.capacity() * sizeof(Bits) + starts.capacity() * sizeof(std::uint32_t);
}

std::optional<bool> EndgameTable::CanEndWithOneMarble(Bits canonical,
                                                      const std::atomic<bool>& stop) {
  const int family = FamilyOf(PositionClass(canonical));
  if (family < 0) {
    return false;
  }
  std::optional<Family>& table = families_[static_cast<std::size_t>(family)];
  if (!table) {
    std::optional<std::vector<Bits>> built = Build(family, marbles_, stop);
    if (!built) {
      return std::nullopt;
    }
    table.emplace(std::move(*built));
  }
  return table->Holds(canonical);
}

std::size_t EndgameTable::MemoryBytes() const {
  std::size_t bytes = 0;
  for (const std::optional<Family>& table : families_) {
    bytes += table ? table->MemoryBytes() : 0;
  }
  return bytes;
}
