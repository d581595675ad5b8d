// Counts the positions reachable from the start, level by level over positions up to symmetry,
// and those of them that can still end with one marble on the centre: a position can, exactly
// when its complement is reachable from the start (a jump on a position is a jump backwards on
// its complement). Then checks the solver's answer against that count's on a seeded sample.
//
//   recount [--seed N] [--sample N]
#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "proc_status.h"
#include "solver/board_bits.h"
#include "solver/solver.h"

namespace {

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// How many different positions a position's symmetries make of it.
int OrbitSize(Bits position) {
  Bits images[8];
  for (int s = 0; s < 8; ++s) {
    images[s] = Transformed(position, s);
  }
  std::sort(images, images + 8);
  return static_cast<int>(std::unique(images, images + 8) - images);
}

}  // namespace

int main(int argc, char** argv) {
  unsigned long seed = 1;
  int sample = 300;
  for (int i = 1; i + 1 < argc; i += 2) {
    const unsigned long value = std::strtoul(argv[i + 1], nullptr, 10);
    if (std::strcmp(argv[i], "--seed") == 0) {
      seed = value;
    } else if (std::strcmp(argv[i], "--sample") == 0) {
      sample = static_cast<int>(value);
    }
  }
  const auto start = std::chrono::steady_clock::now();
  // levels[k]: the reachable positions of k marbles, each as its least image, sorted.
  std::vector<std::vector<Bits>> levels(33);
  levels[32] = {Canonical(ToBits(Position::Start()))};
  for (int marbles = 32; marbles > 1; --marbles) {
    std::vector<Bits>& next = levels[static_cast<std::size_t>(marbles - 1)];
    for (const Bits position : levels[static_cast<std::size_t>(marbles)]) {
      for (const Jump& jump : Jumps()) {
        if (CanJump(position, jump)) {
          next.push_back(Canonical(AfterJump(position, jump)));
        }
      }
    }
    std::sort(next.begin(), next.end());
    next.erase(std::unique(next.begin(), next.end()), next.end());
    next.shrink_to_fit();
  }
  const double reachSeconds = SecondsSince(start);

  long long reachable = 0, reachableAll = 0, winnable = 0, winnableAll = 0;
  for (int marbles = 1; marbles <= 32; ++marbles) {
    const std::vector<Bits>& complements = levels[static_cast<std::size_t>(33 - marbles)];
    for (const Bits position : levels[static_cast<std::size_t>(marbles)]) {
      const int orbit = OrbitSize(position);
      ++reachable;
      reachableAll += orbit;
      if (std::binary_search(complements.begin(), complements.end(),
                             Canonical(PlayableBits() ^ position))) {
        ++winnable;
        winnableAll += orbit;
      }
    }
  }
  std::printf(
      "reachable from the start: %lld positions, %lld up to symmetry; of them %lld can still end "
      "on the centre, %lld up to symmetry\n",
      reachableAll, reachable, winnableAll, winnable);
  std::printf("counted in %.1f s (the levels in %.1f s), peak RSS %.0f MB\n", SecondsSince(start),
              reachSeconds,
              static_cast<double>(ProcStatusField("/proc/self/status", "VmHWM")) / 1024);

  // The solver on a sample drawn evenly from the positions up to symmetry.
  std::mt19937_64 random(seed);
  Solver solver;
  const std::atomic<bool> never{false};
  int wrong = 0;
  double worst = 0;
  for (int n = 0; n < sample; ++n) {
    long long index = std::uniform_int_distribution<long long>(0, reachable - 1)(random);
    int marbles = 1;
    while (index >= static_cast<long long>(levels[static_cast<std::size_t>(marbles)].size())) {
      index -= static_cast<long long>(levels[static_cast<std::size_t>(marbles)].size());
      ++marbles;
    }
    const Bits position =
        levels[static_cast<std::size_t>(marbles)][static_cast<std::size_t>(index)];
    const std::vector<Bits>& complements = levels[static_cast<std::size_t>(33 - marbles)];
    const bool expected = std::binary_search(complements.begin(), complements.end(),
                                             Canonical(PlayableBits() ^ position));
    const auto asked = std::chrono::steady_clock::now();
    const std::optional<bool> answer = solver.CanReachCentre(ToPosition(position), never);
    worst = std::max(worst, SecondsSince(asked));
    if (answer != expected) {
      ++wrong;
    }
  }
  std::printf("solver against the count on %d sampled positions: %d wrong; slowest %.1f ms\n",
              sample, wrong, worst * 1000);
  return wrong == 0 ? 0 : 1;
}
