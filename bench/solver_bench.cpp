// Times the hint over positions reachable from the start (random lines of play, seeded) and over
// random composed positions, and reports the memory the hints took. One solver serves every
// position, as one serves every hint of a game; the first positions pay for an empty table of
// known results, and the first search to come down to the endgame table's number of marbles in
// each of its three families pays for reading that family's part (bench/first_hint times that in
// fresh processes).
//
//   solver_bench [--seed N] [--reachable N] [--custom N] [--slow MS]
//
// --slow lists every composed position whose hint took longer than MS milliseconds.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "percentile.h"
#include "position_text.h"
#include "proc_status.h"
#include "random_position.h"
#include "solver/board_bits.h"
#include "solver/solver.h"

namespace {

struct Line {
  Position position;
  std::vector<Move> moves;
};

std::vector<Move> LegalMoves(const Position& position) {
  std::vector<Move> moves;
  const Bits bits = ToBits(position);
  for (const Jump& jump : Jumps()) {
    if (CanJump(bits, jump)) {
      moves.push_back({jump.fromCell, jump.toCell});
    }
  }
  return moves;
}

// A line of random moves from the start, of a random length up to the whole game.
Line RandomLine(std::mt19937_64& random) {
  Line line{Position::Start(), {}};
  const int length = std::uniform_int_distribution<int>(0, 31)(random);
  for (int n = 0; n < length; ++n) {
    const std::vector<Move> moves = LegalMoves(line.position);
    if (moves.empty()) {
      break;
    }
    const Move move =
        moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random)];
    Apply(line.position, move);
    line.moves.push_back(move);
  }
  return line;
}

struct Timing {
  std::vector<double> ms;
  int aims[3] = {0, 0, 0};
  Aim lastAim = Aim::None;
};

void Report(const char* title, const Timing& timing) {
  if (timing.ms.empty()) {
    return;
  }
  std::vector<double> sorted = timing.ms;
  std::sort(sorted.begin(), sorted.end());
  double total = 0;
  for (double ms : sorted) {
    total += ms;
  }
  std::printf(
      "%s: %zu positions, %.1f s in all; ms per hint: first %.3f, median %.4f, 90%% %.4f, "
      "99%% %.3f, 99.9%% %.3f, worst %.3f; aims: centre %d, one marble %d, none %d\n",
      title, sorted.size(), total / 1000, timing.ms.front(), Percentile(sorted, 0.5),
      Percentile(sorted, 0.9), Percentile(sorted, 0.99), Percentile(sorted, 0.999), sorted.back(),
      timing.aims[0], timing.aims[1], timing.aims[2]);
}

double TimeHint(Solver& solver, const Position& position, const std::vector<Move>& moves,
                Timing& timing) {
  static const std::atomic<bool> never{false};
  const auto start = std::chrono::steady_clock::now();
  const std::optional<Hint> hint = solver.Advise(position, moves, never);
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  if (!hint) {
    std::fprintf(stderr, "a hint stopped without being asked to\n");
    std::exit(1);
  }
  timing.ms.push_back(took.count());
  ++timing.aims[static_cast<int>(hint->aim)];
  timing.lastAim = hint->aim;
  return took.count();
}

long RssKb() {
  return ProcStatusField("/proc/self/status", "VmRSS");
}

// Times the hint over `count` lines from `next`, reporting each tenth of the way; returns the
// slowest line. The table's answers keep nothing, so the slowest of them can be timed again, to
// tell a slow position from a moment the machine was busy elsewhere; a search keeps what it found
// and would answer at once.
Line TimeSample(const char* title, Solver& solver, int count, const std::function<Line()>& next,
                bool timeSlowestAgain, double listSlowerThan, Timing& timing) {
  Line slowestLine;
  double slowest = -1;
  for (int n = 0; n < count; ++n) {
    const Line line = next();
    const double ms = TimeHint(solver, line.position, line.moves, timing);
    if (ms > listSlowerThan) {
      std::printf("  slow: %.1f ms, %d marbles, aim %s: %s\n", ms, line.position.MarbleCount(),
                  AimName(timing.lastAim), Pattern(line.position).c_str());
    }
    if ((n + 1) % std::max(1, count / 10) == 0 && n + 1 < count) {
      Report("  so far", timing);
    }
    if (ms > slowest) {
      slowest = ms;
      slowestLine = line;
    }
  }
  Report(title, timing);
  if (count > 0 && timeSlowestAgain) {
    Timing again;
    for (int n = 0; n < 5; ++n) {
      TimeHint(solver, slowestLine.position, slowestLine.moves, again);
    }
    std::printf("  the slowest of them (%d marbles, %zu moves in), timed again: %.3f ms at most\n",
                slowestLine.position.MarbleCount(), slowestLine.moves.size(),
                *std::max_element(again.ms.begin(), again.ms.end()));
  }
  return slowestLine;
}

}  // namespace

int main(int argc, char** argv) {
  unsigned long seed = 1;
  int reachable = 100000;
  int custom = 10000;
  double listSlowerThan = 1e9;
  for (int i = 1; i + 1 < argc; i += 2) {
    const unsigned long value = std::strtoul(argv[i + 1], nullptr, 10);
    if (std::strcmp(argv[i], "--seed") == 0) {
      seed = value;
    } else if (std::strcmp(argv[i], "--reachable") == 0) {
      reachable = static_cast<int>(value);
    } else if (std::strcmp(argv[i], "--custom") == 0) {
      custom = static_cast<int>(value);
    } else if (std::strcmp(argv[i], "--slow") == 0) {
      listSlowerThan = std::strtod(argv[i + 1], nullptr);
    }
  }
  std::mt19937_64 random(seed);
  // The times' own memory is taken before the first measure, so that it is not counted as the
  // hints'.
  Timing fromStart;
  Timing composed;
  fromStart.ms.resize(static_cast<std::size_t>(reachable));
  fromStart.ms.clear();
  composed.ms.resize(static_cast<std::size_t>(custom));
  composed.ms.clear();
  const long rssBefore = RssKb();
  Solver solver;

  const auto nextLine = [&random] { return RandomLine(random); };
  const auto nextPosition = [&random] { return Line{RandomPosition(random, 4, 32), {}}; };
  TimeSample("reachable from the start", solver, reachable, nextLine, true, 1e9, fromStart);
  const Line slowestComposed = TimeSample("random composed positions", solver, custom, nextPosition,
                                          false, listSlowerThan, composed);
  const Position& slowestPosition = slowestComposed.position;
  if (custom > 0) {
    std::printf("slowest composed position (%d marbles): %s", slowestPosition.MarbleCount(),
                Pattern(slowestPosition).c_str());
  }
  std::printf(
      "\nmemory: RSS %.1f MB before the first hint, %.1f MB after all (+%.1f MB, peak %.1f MB), of "
      "which the solver's tables %.1f MB; positions searched %llu\n",
      static_cast<double>(rssBefore) / 1024, static_cast<double>(RssKb()) / 1024,
      static_cast<double>(RssKb() - rssBefore) / 1024,
      static_cast<double>(ProcStatusField("/proc/self/status", "VmHWM")) / 1024,
      static_cast<double>(solver.MemoryBytes()) / (1024 * 1024),
      static_cast<unsigned long long>(solver.nodes()));
  return 0;
}
