#include "solver/known_results.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

#include "solver/golden_product.h"

namespace {

constexpr Bits kAnswerBit = Bits{1} << 62;
constexpr Bits kKeyBits = kAnswerBit - 1;
constexpr Bits kCellBits = (Bits{1} << kCellCount) - 1;
constexpr int kGoalShift = 56;
constexpr std::align_val_t kLine{64};

}  // namespace

void KnownResults::Free::operator()(Bits* slots) const {
  ::operator delete[](slots, kLine);
}

Bits KnownResults::Key(Bits canonical, int goal) {
  // Cells take bits 0..48; the goal sits above them, and bit 61 keeps every key non-zero.
  static_assert(KnownResults::kGoals <= 1 << (61 - kGoalShift));
  return canonical | static_cast<Bits>(goal) << kGoalShift | Bits{1} << 61;
}

Bits* KnownResults::Bucket(Bits* slots, Bits key) {
  // The hash's top 32 bits scaled to the number of buckets.
  const Bits hash = GoldenProduct(key) >> 32;
  const auto bucket = static_cast<std::size_t>((hash * (kSlots / kBucketSlots)) >> 32);
  return slots + bucket * kBucketSlots;
}

std::optional<bool> KnownResults::Find(Bits canonical, int goal) const {
  if (!slots_) {
    return std::nullopt;
  }
  const Bits key = Key(canonical, goal);
  const Bits* bucket = Bucket(slots_.get(), key);
  for (std::size_t n = 0; n < kBucketSlots; ++n) {
    if ((bucket[n] & kKeyBits) == key) {
      return (bucket[n] & kAnswerBit) != 0;
    }
  }
  return std::nullopt;
}

void KnownResults::Store(Bits canonical, int goal, bool reachable) {
  if (!slots_) {
    slots_.reset(static_cast<Bits*>(::operator new[](kSlots * sizeof(Bits), kLine)));
    std::memset(slots_.get(), 0, kSlots * sizeof(Bits));
  }
  const Bits key = Key(canonical, goal);
  Bits* bucket = Bucket(slots_.get(), key);
  // An empty slot counts as no marbles, so it goes first.
  Bits* target = std::min_element(bucket, bucket + kBucketSlots, [](Bits a, Bits b) {
    return std::popcount(a & kCellBits) < std::popcount(b & kCellBits);
  });
  for (std::size_t n = 0; n < kBucketSlots; ++n) {
    if ((bucket[n] & kKeyBits) == key) {
      target = bucket + n;
    }
  }
  *target = key | (reachable ? kAnswerBit : 0);
}

void KnownResults::Forget(int goal) {
  if (!slots_) {
    return;
  }
  const Bits goalBits = static_cast<Bits>(goal) << kGoalShift | Bits{1} << 61;
  constexpr Bits kGoalMask = Bits{0x3F} << kGoalShift;
  for (std::size_t n = 0; n < kSlots; ++n) {
    if ((slots_[n] & kGoalMask) == goalBits) {
      slots_[n] = 0;
    }
  }
}
