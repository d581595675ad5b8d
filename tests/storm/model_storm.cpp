// Seeded random storms of everything a player and the clock can send the game: presses, moves
// and releases of every button with every modifier sum over marbles, holes, the background and
// outside the window, every menu command in every mode, and demonstration ticks. After every event
// the game's promises are checked; a broken one prints its seed and a shortened event list that
// still breaks it.
//
//   model_storm [--seed S] [--runs R] [--events N]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "../model/fake_platform.h"
#include "game_invariants.h"
#include "main_window/background_mouse.h"
#include "main_window/form_load.h"
#include "main_window/mouse_router.h"
#include "modes/demonstration.h"
#include "modes/menu_commands.h"
#include "rules/game.h"

namespace {

struct StormEvent {
  enum class Kind { Press, Move, Release, Menu, Tick, Jump };
  Kind kind = Kind::Move;
  MouseEvent mouse;
  // Jump: a whole left-button drag from the middle of one cell to the middle of another.
  CellIndex from = kNoCell;
  CellIndex to = kNoCell;
  MenuEntryId entry = MenuEntryId::NewGame;
};

std::string Describe(const StormEvent& event) {
  static const char* const kKinds[] = {"press", "move", "release", "menu", "tick", "jump"};
  std::string text = kKinds[static_cast<int>(event.kind)];
  if (event.kind == StormEvent::Kind::Jump) {
    return text + " " + std::to_string(event.from) + " -> " +
           (event.to == kNoCell ? "outside" : std::to_string(event.to));
  }
  if (event.kind == StormEvent::Kind::Menu) {
    return text + " " + std::to_string(static_cast<int>(event.entry));
  }
  if (event.kind == StormEvent::Kind::Tick) {
    return text;
  }
  const MouseEvent& m = event.mouse;
  return text + " (" + std::to_string(m.client.x) + "," + std::to_string(m.client.y) + ")" +
         (m.overWindow ? "" : " outside") + " button " + std::to_string(m.button) + " shift " +
         std::to_string(m.shift) + (m.otherButtonsHeld ? " +held" : "");
}

PixelPoint RandomPoint(std::mt19937& random) {
  switch (random() % 3) {
    case 0: {  // the middle of any grid cell, corners included
      const PixelPoint corner = CellImagePosition(static_cast<int>(random() % kCellCount));
      return {corner.x + 16, corner.y + 16};
    }
    case 1:  // the edge of a cell image
      return {static_cast<int>(random() % 350) + 70, static_cast<int>(random() % 350) + 40};
    default:  // anywhere in and around the client area
      return {static_cast<int>(random() % 600) - 50, static_cast<int>(random() % 600) - 50};
  }
}

PixelPoint Middle(CellIndex cell) {
  const PixelPoint corner = CellImagePosition(cell);
  return {corner.x + 16, corner.y + 16};
}

CellIndex RandomPlayableCell(std::mt19937& random) {
  for (;;) {
    const auto cell = static_cast<CellIndex>(random() % (kHighestCell + 1));
    if (IsPlayable(cell)) {
      return cell;
    }
  }
}

// A legal jump on the board as it stands, if there is one; the storm prefers them so that long
// lines of play are common.
bool FindLegalJump(const Game& game, std::mt19937& random, StormEvent& event) {
  static const int kSteps[] = {-14, -2, 2, 14};
  const auto start = static_cast<CellIndex>(random() % (kHighestCell + 1));
  for (int offset = 0; offset <= kHighestCell; ++offset) {
    const auto from = static_cast<CellIndex>((start + offset) % (kHighestCell + 1));
    if (!IsPlayable(from) || !game.MarbleShown(from)) {
      continue;
    }
    for (int step : kSteps) {
      const int to = from + step;
      const int over = from + step / 2;
      if (IsPlayable(to) && IsPlayable(over) && CellRow(to) - CellRow(from) == step / 7 &&
          game.MarbleShown(over) && !game.MarbleShown(to)) {
        event.from = from;
        event.to = static_cast<CellIndex>(to);
        return true;
      }
    }
  }
  return false;
}

StormEvent RandomEvent(std::mt19937& random, const Game& game) {
  static const std::int16_t kButtons[] = {kLeftButton, kRightButton, kMiddleButton};
  static const int kSteps[] = {-14, -2, 2, 14};
  StormEvent event;
  const unsigned roll = random() % 100;
  if (roll < 20) {
    event.kind = StormEvent::Kind::Jump;
    if (FindLegalJump(game, random, event)) {
      return event;
    }
  }
  if (roll < 30) {
    // Jumps in shape, legal or not.
    event.kind = StormEvent::Kind::Jump;
    event.from = RandomPlayableCell(random);
    event.to = random() % 4 == 0 ? RandomPlayableCell(random)
                                 : static_cast<CellIndex>(event.from + kSteps[random() % 4]);
    if (!IsPlayable(event.to)) {
      event.to = event.from;
    }
    return event;
  }
  if (roll < 36) {
    // A drag released outside the window, and a press on the background before any move there:
    // together they bring back a lifted marble only after an undo has changed the board.
    event.kind = StormEvent::Kind::Press;
    event.mouse = {.client = {215, 185},
                   .overWindow = true,
                   .button = kLeftButton,
                   .shift = kCtrlKey,
                   .otherButtonsHeld = false,
                   .screen = {}};
    if (random() % 2 == 0) {
      event.kind = StormEvent::Kind::Jump;
      event.from = game.moveCount > 0 ? game.moveHistory.Entry(game.moveCount).to
                                      : RandomPlayableCell(random);
      event.to = kNoCell;
    }
    return event;
  }
  if (roll < 38) {
    event.kind = StormEvent::Kind::Menu;
    event.entry = static_cast<MenuEntryId>(random() % GameMenu::kEntryCount);
    return event;
  }
  if (roll < 50) {
    event.kind = StormEvent::Kind::Tick;
    return event;
  }
  event.kind = roll < 68   ? StormEvent::Kind::Press
               : roll < 85 ? StormEvent::Kind::Move
                           : StormEvent::Kind::Release;
  event.mouse.client = RandomPoint(random);
  event.mouse.overWindow = random() % 8 != 0;
  event.mouse.button = event.kind == StormEvent::Kind::Move ? 0 : kButtons[random() % 3];
  event.mouse.shift = static_cast<std::int16_t>(random() % 8);
  event.mouse.otherButtonsHeld = random() % 4 == 0;
  return event;
}

struct Run {
  FakePlatform platform;
  Game game{platform};
  MouseRouter router{game};
  Run() { FormLoad(game); }

  void Apply(const StormEvent& event) {
    switch (event.kind) {
      case StormEvent::Kind::Press:
        router.Press(event.mouse);
        break;
      case StormEvent::Kind::Move:
        router.Move(event.mouse);
        break;
      case StormEvent::Kind::Release:
        router.Release(event.mouse);
        break;
      case StormEvent::Kind::Menu:
        ChooseMenuEntry(game, event.entry);
        break;
      case StormEvent::Kind::Jump: {
        MouseEvent mouse{.client = Middle(event.from),
                         .overWindow = true,
                         .button = kLeftButton,
                         .shift = 0,
                         .otherButtonsHeld = false,
                         .screen = {}};
        router.Press(mouse);
        mouse.button = 0;
        mouse.client = Middle(event.to);
        router.Move(mouse);
        mouse.button = kLeftButton;
        mouse.overWindow = event.to != kNoCell;  // "to" no cell: released outside the window
        router.Release(mouse);
        break;
      }
      case StormEvent::Kind::Tick:
        // The timer only ticks while it is enabled.
        if (game.timDemo.enabled) {
          DemoTimerTick(game);
        }
        break;
    }
  }
};

// Index of the first event after which a promise is broken, or -1.
int FirstFailure(const std::vector<StormEvent>& events, std::string* broken = nullptr) {
  Run run;
  for (std::size_t i = 0; i < events.size(); ++i) {
    run.Apply(events[i]);
    const std::string problem = BrokenInvariant(run.game);
    if (!problem.empty()) {
      if (broken != nullptr) {
        *broken = problem;
      }
      return static_cast<int>(i);
    }
  }
  return -1;
}

// Drops events, in chunks and then one by one, as long as the storm still fails.
std::vector<StormEvent> Shorten(std::vector<StormEvent> events) {
  for (std::size_t chunk = events.size() / 2; chunk >= 1; chunk /= 2) {
    for (std::size_t start = 0; start + chunk <= events.size();) {
      std::vector<StormEvent> fewer = events;
      fewer.erase(fewer.begin() + static_cast<long>(start),
                  fewer.begin() + static_cast<long>(start + chunk));
      if (FirstFailure(fewer) >= 0) {
        events = std::move(fewer);
      } else {
        start += chunk;
      }
    }
  }
  return events;
}

long Option(int argc, char** argv, const std::string& name, long fallback) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (argv[i] == name) {
      return std::strtol(argv[i + 1], nullptr, 10);
    }
  }
  return fallback;
}

}  // namespace

int main(int argc, char** argv) {
  const long firstSeed = Option(argc, argv, "--seed", 1);
  const long runs = Option(argc, argv, "--runs", 20);
  const long eventsPerRun = Option(argc, argv, "--events", 5000);

  long failed = 0;
  int deepestLine = 0;  // shows that the storm reaches long lines of play
  for (long seed = firstSeed; seed < firstSeed + runs; ++seed) {
    std::mt19937 random(static_cast<unsigned>(seed));
    std::vector<StormEvent> events;
    events.reserve(static_cast<std::size_t>(eventsPerRun));
    Run run;
    for (long i = 0; i < eventsPerRun; ++i) {
      events.push_back(RandomEvent(random, run.game));
      run.Apply(events.back());
      deepestLine = std::max<int>(deepestLine, run.game.moveCount);
      if (!BrokenInvariant(run.game).empty()) {
        break;
      }
    }
    std::string broken;
    if (FirstFailure(events, &broken) < 0) {
      continue;
    }
    ++failed;
    const std::vector<StormEvent> shortest = Shorten(events);
    std::printf("seed %ld: %s after %zu events; shortened to %zu:\n", seed, broken.c_str(),
                events.size(), shortest.size());
    for (const StormEvent& event : shortest) {
      std::printf("  %s\n", Describe(event).c_str());
    }
  }
  std::printf("model storm: %ld runs of %ld events from seed %ld, deepest line %d moves\n", runs,
              eventsPerRun, firstSeed, deepestLine);
  std::printf("%ld passed, %ld failed\n", runs - failed, failed);
  return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
