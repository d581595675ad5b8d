// The product with 2^64 over the golden ratio, made odd: Fibonacci hashing. Keys that differ in
// a few low bits get high bits far apart, so the product's top bits choose a slot; being odd, it
// is also one to one on the low bits of any width.
#pragma once

#include <cstdint>

inline constexpr std::uint64_t kGoldenRatio64 = 0x9E3779B97F4A7C15ULL;

constexpr std::uint64_t GoldenProduct(std::uint64_t key) {
  return key * kGoldenRatio64;
}
