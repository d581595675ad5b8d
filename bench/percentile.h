// The value below which a fraction of a sample lies, for the solver's benchmarks: the sorted
// sample's element at that fraction of the way from its least to its greatest.
#pragma once

#include <algorithm>
#include <vector>

inline double Percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
  return values[at];
}
