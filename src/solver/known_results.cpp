#include "solver/known_results.h"

#include <algorithm>

namespace {

constexpr Bits kAnswerBit = Bits{1} << 62;
constexpr Bits kKeyBits = kAnswerBit - 1;

}  // namespace

Bits KnownResults::Key(Bits canonical, int goal) {
  // Cells take bits 0..48; the goal sits above them, and bit 61 keeps every key non-zero.
  return canonical | static_cast<Bits>(goal) << 56 | Bits{1} << 61;
}

std::size_t KnownResults::Slot(Bits key) {
  return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 42) & (kSlots - 1);
}

std::optional<bool> KnownResults::Find(Bits canonical, int goal) const {
  if (slots_.empty()) {
    return std::nullopt;
  }
  const Bits key = Key(canonical, goal);
  for (std::size_t slot = Slot(key);; slot = (slot + 1) & (kSlots - 1)) {
    const Bits entry = slots_[slot];
    if (entry == 0) {
      return std::nullopt;
    }
    if ((entry & kKeyBits) == key) {
      return (entry & kAnswerBit) != 0;
    }
  }
}

void KnownResults::Store(Bits canonical, int goal, bool reachable) {
  if (slots_.empty()) {
    slots_.assign(kSlots, 0);
  }
  if (used_ >= kSlots / 4 * 3) {
    std::fill(slots_.begin(), slots_.end(), Bits{0});
    used_ = 0;
  }
  const Bits key = Key(canonical, goal);
  std::size_t slot = Slot(key);
  while (slots_[slot] != 0 && (slots_[slot] & kKeyBits) != key) {
    slot = (slot + 1) & (kSlots - 1);
  }
  used_ += slots_[slot] == 0 ? 1 : 0;
  slots_[slot] = key | (reachable ? kAnswerBit : 0);
}
