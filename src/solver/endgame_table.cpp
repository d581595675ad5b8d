#include "solver/endgame_table.h"

#include <algorithm>

namespace {

template <typename T>
void SortUniqueValues(std::vector<T>& values) {
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
}

// The least images of the positions one jump before any of `level`'s; nothing when stopped.
std::optional<std::vector<Bits>> LevelAbove(const std::vector<Bits>& level,
                                            const std::atomic<bool>& stop) {
  std::vector<Bits> above;
  std::size_t distinct = 0;
  for (std::size_t n = 0; n < level.size(); ++n) {
    if ((n & 4095) == 0 && stop.load(std::memory_order_relaxed)) {
      return std::nullopt;
    }
    const Bits holes = PlayableBits() ^ level[n];
    for (const Jump& jump : Jumps()) {
      if (CanJump(holes, jump)) {
        above.push_back(Canonical(AfterJump(level[n], jump)));
      }
    }
    // Each position comes from several below it: dropping the repeats as they pile up keeps the
    // peak near twice the result.
    if (above.size() > 2 * distinct + 4096) {
      SortUniqueValues(above);
      distinct = above.size();
    }
  }
  SortUniqueValues(above);
  above.shrink_to_fit();
  return above;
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

std::optional<bool> EndgameTable::CanEndWithOneMarble(Bits canonical,
                                                      const std::atomic<bool>& stop) {
  const int family = FamilyOf(PositionClass(canonical));
  if (family < 0) {
    return false;
  }
  std::vector<Bits>& positions = positions_[static_cast<std::size_t>(family)];
  if (positions.empty()) {
    std::optional<std::vector<Bits>> built = Build(family, marbles_, stop);
    if (!built) {
      return std::nullopt;
    }
    positions = std::move(*built);
  }
  return std::binary_search(positions.begin(), positions.end(), canonical);
}

std::size_t EndgameTable::MemoryBytes() const {
  std::size_t bytes = 0;
  for (const std::vector<Bits>& positions : positions_) {
    bytes += positions.capacity() * sizeof(Bits);
  }
  return bytes;
}
