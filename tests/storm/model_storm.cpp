// Seeded random storms of everything a player, the clock and the desktop can send the game:
// presses, moves and releases of every button with every set of modifier keys over marbles, holes,
// the sky and outside the window, every menu command in every mode, the hint and the play-out,
// ticks of the demonstration's and the play-out's timers and moves of the window by someone else.
// After every event the game's promises are checked; a broken one prints its seed and a shortened
// event list that still breaks it.
//
//   model_storm [--seed S] [--runs R] [--events N]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "game_invariants.h"
#include "legal_jumps.h"
#include "play/command.h"
#include "play/game.h"
#include "play/hint_text.h"
#include "play/menu_state.h"
#include "random_entry.h"
#include "rules/jump.h"
#include "storm_options.h"

namespace {

// A key of the board or a shortcut.
using StormKey = std::variant<BoardKey, Shortcut>;

struct StormEvent {
  enum class Kind { Press, Move, Release, Menu, Tick, Jump, WindowMoved, Key, Answer };
  Kind kind = Kind::Move;
  PointerEvent pointer;
  // Jump: a whole left-button drag from one cell to another; "to" kNoCell releases it outside
  // the window.
  CellIndex from = kNoCell;
  CellIndex to = kNoCell;
  MenuEntryId entry = MenuEntryId::NewGame;
  ScreenPoint window;  // WindowMoved: where someone else put the window
  StormKey key = BoardKey::Left;
  // Answer: to the latest request or an earlier one (0 the latest), with the jump from..to or none,
  // and the undos back to the centre once it is lost (0 when it is not).
  int requestsBack = 0;
  int undos = 0;
};

// The help key changes nothing of the game: it only asks the desktop to show the help.
bool IsHelpKey(const StormEvent& event) {
  return event.kind == StormEvent::Kind::Key && event.key == StormKey{Shortcut::Help};
}

std::string Describe(const StormEvent& event) {
  static const char* const kButtonNames[] = {"none", "left", "right", "middle"};
  static const char* const kKinds[] = {"press", "move",         "release", "menu",  "tick",
                                       "jump",  "window moved", "key",     "answer"};
  std::string text = kKinds[static_cast<int>(event.kind)];
  switch (event.kind) {
    case StormEvent::Kind::Jump:
      return text + " " + std::to_string(event.from) + " -> " +
             (event.to == kNoCell ? "outside" : std::to_string(event.to));
    case StormEvent::Kind::Menu:
      return text + " " + std::to_string(static_cast<int>(event.entry));
    case StormEvent::Kind::Tick:
      return text;
    case StormEvent::Kind::Key:
      return text + " " + (event.key.index() == 0 ? "board key " : "shortcut ") +
             std::to_string(std::visit([](auto key) { return static_cast<int>(key); }, event.key));
    case StormEvent::Kind::Answer:
      return text + " " + std::to_string(event.requestsBack) + " back, " +
             std::to_string(event.from) + " -> " + std::to_string(event.to) + ", " +
             std::to_string(event.undos) + " undos to the centre";
    case StormEvent::Kind::WindowMoved:
      return text + " to (" + std::to_string(event.window.x) + "," +
             std::to_string(event.window.y) + ")";
    default:
      break;
  }
  const PointerEvent& p = event.pointer;
  return text + " " + (p.cell == kNoCell ? "sky" : "cell " + std::to_string(p.cell)) +
         (p.overWindow ? "" : " outside") + " at (" + std::to_string(p.screen.x) + "," +
         std::to_string(p.screen.y) + ") button " + kButtonNames[static_cast<int>(p.button)] +
         (p.modifiers.shift ? " +shift" : "") + (p.modifiers.ctrl ? " +ctrl" : "") +
         (p.modifiers.alt ? " +alt" : "") + (p.otherButtonsHeld ? " +held" : "");
}

CellIndex RandomPlayableCell(std::mt19937& random) {
  for (;;) {
    const auto cell = static_cast<CellIndex>(random() % (kHighestCell + 1));
    if (IsPlayable(cell)) {
      return cell;
    }
  }
}

// The cell under a random pointer: a playable cell, or the sky (over a corner block, between the
// cells, outside the window).
CellIndex RandomCellOrSky(std::mt19937& random) {
  return random() % 3 == 0 ? kNoCell : RandomPlayableCell(random);
}

ScreenPoint RandomScreenPoint(std::mt19937& random) {
  return {static_cast<std::int32_t>(random() % 1200) - 100,
          static_cast<std::int32_t>(random() % 900) - 100};
}

// A legal jump of a shown marble on the board as it stands, if there is one; the storm prefers
// them so that long lines of play are common.
bool FindLegalJump(const Game& game, std::mt19937& random, StormEvent& event) {
  std::vector<Move> jumps = LegalJumps(game.board());
  std::erase_if(jumps, [&game](const Move& jump) { return !game.MarbleShownOn(jump.from); });
  if (jumps.empty()) {
    return false;
  }
  const Move& jump = jumps[random() % jumps.size()];
  event.from = jump.from;
  event.to = jump.to;
  return true;
}

StormEvent RandomEvent(std::mt19937& random, const Game& game) {
  static const MouseButton kButtons[] = {MouseButton::Left, MouseButton::Right,
                                         MouseButton::Middle};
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
    // A drag released outside the window, and a press on the sky before any move there:
    // together they bring back a lifted marble only after an undo has changed the board.
    event.kind = StormEvent::Kind::Press;
    event.pointer = {.cell = kNoCell,
                     .overWindow = true,
                     .button = MouseButton::Left,
                     .modifiers = {.ctrl = true},
                     .otherButtonsHeld = false,
                     .screen = RandomScreenPoint(random),
                     .window = {}};
    if (random() % 2 == 0) {
      const History& history = game.history();
      event.kind = StormEvent::Kind::Jump;
      event.from =
          history.MovesMade() > 0 ? history.At(history.MovesMade()).to : RandomPlayableCell(random);
      event.to = kNoCell;
    }
    return event;
  }
  if (roll < 38) {
    event.kind = StormEvent::Kind::Menu;
    event.entry = RandomEntry(random);
    return event;
  }
  if (roll < 39) {
    event.kind = StormEvent::Kind::WindowMoved;
    event.window = RandomScreenPoint(random);
    return event;
  }
  if (roll < 50) {
    event.kind = StormEvent::Kind::Tick;
    return event;
  }
  if (roll < 54 && game.hintSearching()) {
    // The desktop's answer to a hint request, mostly to the latest one.
    event.kind = StormEvent::Kind::Answer;
    event.requestsBack = random() % 4 == 0 ? 1 : 0;
    if (!FindLegalJump(game, random, event)) {
      event.from = event.to = kNoCell;
    }
    if (game.history().MovesMade() > 0 && random() % 3 == 0) {
      event.undos = 1 + static_cast<int>(random() % game.history().MovesMade());
    }
    return event;
  }
  if (roll < 60 && game.shownHint() && WayBackOf(*game.shownHint())) {
    // H again, often, on a hint that offers the way back.
    event.kind = StormEvent::Kind::Key;
    event.key = BoardKey::Hint;
    return event;
  }
  if (roll < 60) {
    // The keyboard: arrows and Space most, the shortcuts and Escape now and then.
    static const StormKey kKeys[] = {BoardKey::Left,     BoardKey::Right,    BoardKey::Up,
                                     BoardKey::Down,     BoardKey::Activate, BoardKey::Activate,
                                     BoardKey::Activate, BoardKey::Cancel,   Shortcut::Undo,
                                     Shortcut::Redo,     Shortcut::Menu,     BoardKey::Hint,
                                     BoardKey::PlayOut,  BoardKey::Goal,     Shortcut::Help};
    event.kind = StormEvent::Kind::Key;
    event.key = kKeys[random() % std::size(kKeys)];
    return event;
  }
  event.kind = roll < 68   ? StormEvent::Kind::Press
               : roll < 85 ? StormEvent::Kind::Move
                           : StormEvent::Kind::Release;
  event.pointer.cell = RandomCellOrSky(random);
  event.pointer.overWindow = random() % 8 != 0;
  event.pointer.button =
      event.kind == StormEvent::Kind::Move ? MouseButton::None : kButtons[random() % 3];
  const unsigned keys = random() % 8;
  event.pointer.modifiers = {
      .shift = (keys & 1) != 0, .ctrl = (keys & 2) != 0, .alt = (keys & 4) != 0};
  event.pointer.otherButtonsHeld = random() % 4 == 0;
  event.pointer.screen = RandomScreenPoint(random);
  return event;
}

// One game on a desktop that carries out the window moves it asks for.
struct Run {
  Game game;
  GameWatch watch{game};
  ScreenPoint window{252, 124};
  // The window's offset from the pointer at the last left press: a background drag keeps it.
  ScreenPoint offsetAtPress;
  int latestRequest = 0;
  int demonstrationsEnded = 0;  // ticks that ended a demonstration while a notice showed

  Effects Press(PointerEvent pointer) {
    pointer.window = window;
    if (pointer.button == MouseButton::Left) {
      offsetAtPress = {window.x - pointer.screen.x, window.y - pointer.screen.y};
    }
    return game.Handle(PointerPress{pointer});
  }

  Effects Apply(const StormEvent& event) {
    switch (event.kind) {
      case StormEvent::Kind::Press:
        return Press(event.pointer);
      case StormEvent::Kind::Move:
        return game.Handle(PointerMove{event.pointer});
      case StormEvent::Kind::Release:
        return game.Handle(PointerRelease{event.pointer});
      case StormEvent::Kind::Menu:
        return game.Handle(event.entry);
      case StormEvent::Kind::Jump: {
        PointerEvent pointer{.cell = event.from,
                             .overWindow = true,
                             .button = MouseButton::Left,
                             .modifiers = {},
                             .otherButtonsHeld = false,
                             .screen = {window.x + 100, window.y + 100},
                             .window = {}};
        Effects effects = Press(pointer);
        pointer.button = MouseButton::None;
        pointer.cell = event.to;
        effects += game.Handle(PointerMove{pointer});
        pointer.button = MouseButton::Left;
        pointer.overWindow = event.to != kNoCell;
        effects += game.Handle(PointerRelease{pointer});
        return effects;
      }
      case StormEvent::Kind::Tick:
        // Each timer only ticks while its demonstration or play-out runs.
        if (game.playingOut()) {
          return game.Handle(PlayOutTimerTick{});
        }
        return game.mode() == Mode::Demonstration ? game.Handle(DemoTimerTick{}) : Effects{};
      case StormEvent::Kind::WindowMoved:
        window = event.window;
        return {};
      case StormEvent::Kind::Key:
        return std::visit([this](auto key) { return game.Handle(key); }, event.key);
      case StormEvent::Kind::Answer: {
        Hint hint{Aim::Centre, std::nullopt, std::nullopt};
        if (event.from != kNoCell) {
          hint.move = Move{event.from, event.to};
        }
        if (event.undos > 0) {
          hint.aim = hint.move ? Aim::OneMarble : Aim::None;
          hint.undosToAim = event.undos;
        }
        return game.Handle(HintAnswer{latestRequest - event.requestsBack, hint});
      }
    }
    return {};
  }

  // What the hint's promises compare with: the game as the event found it.
  struct BeforeEvent {
    bool searching = false;
    Mode mode = Mode::Playing;
    std::optional<int> wayBack;  // offered by the hint on show
    int movesMade = 0;
    std::optional<Notice> notice;
    bool playingOut = false;
    bool goalRuledOut = false;  // by the class of the board
  };

  // Applies the event, carries out its window move and checks every promise.
  std::string Step(const StormEvent& event) {
    const BeforeEvent before{
        .searching = game.hintSearching(),
        .mode = game.mode(),
        .wayBack = game.shownHint() ? WayBackOf(*game.shownHint()) : std::nullopt,
        .movesMade = game.history().MovesMade(),
        .notice = game.notice(),
        .playingOut = game.playingOut(),
        .goalRuledOut = game.goal() && Solver::ClassRulesOut(game.board(), *game.goal()),
    };
    const Effects effects = Apply(event);
    if (std::string broken = BrokenEffects(event, effects); !broken.empty()) {
      return broken;
    }
    if (std::string broken = BrokenHint(event, effects, before); !broken.empty()) {
      return broken;
    }
    if (std::string broken = BrokenPlayOut(event, before.playingOut, before.movesMade);
        !broken.empty()) {
      return broken;
    }
    if (event.kind == StormEvent::Kind::Tick && before.mode == Mode::Demonstration &&
        game.mode() == Mode::Playing && before.notice) {
      ++demonstrationsEnded;
    }
    if (effects.askHint) {
      latestRequest = effects.askHint->number;
    }
    if (effects.moveWindowTo) {
      window = *effects.moveWindowTo;
    }
    return watch.Broken(game, effects);
  }

  // A hint is asked for by H while playing, unless the hint on show offers the way back, which H
  // then takes, by the play-out's key that starts it and by each of its ticks that makes a move; it
  // shows only as the answer to the latest request still awaited that the play-out does not take,
  // on the marble it moves, and goes with the next action of any input. Outside of play H says that
  // it gives no hint, and the play-out's key that it plays nothing. A goal the board's class rules
  // out takes no search: H and the play-out's key say so instead. A notice goes with the player's
  // next action, save the one it answers with (the hint key's, the goal key's).
  std::string BrokenHint(const StormEvent& event, const Effects& effects,
                         const BeforeEvent& before) const {
    const bool searching = before.searching;
    const bool key = event.kind == StormEvent::Kind::Key;
    const bool hintKey = key && event.key == StormKey{BoardKey::Hint};
    const bool takesWayBack = hintKey && before.wayBack.has_value();
    const bool startsPlayOut =
        key && event.key == StormKey{BoardKey::PlayOut} && !before.playingOut;
    const bool asker = (hintKey && !takesWayBack) || startsPlayOut;
    const bool toldRuledOut = asker && before.mode == Mode::Playing && before.goalRuledOut;
    const bool playedOut = event.kind == StormEvent::Kind::Tick && before.playingOut &&
                           game.history().MovesMade() == before.movesMade + 1;
    if (effects.askHint.has_value() !=
        ((asker && before.mode == Mode::Playing && !before.goalRuledOut) || playedOut)) {
      return "a hint is asked for on an event other than H or the play-out's while playing, or "
             "one of them asks nothing";
    }
    if (takesWayBack &&
        (game.history().MovesMade() != std::max(0, before.movesMade - *before.wayBack) ||
         game.notice() != Notice{Notice::Kind::WayBackTaken, *before.wayBack})) {
      return "H on a hint that offers the way back does not take it, or does not say so";
    }
    const bool playOutKey = key && event.key == StormKey{BoardKey::PlayOut};
    const bool demonstration = before.mode == Mode::Demonstration;
    const std::optional<Notice> saysWhy =
        before.mode == Mode::Playing ? std::optional<Notice>()
        : hintKey                    ? Notice{demonstration ? Notice::Kind::NoHintInDemonstration
                                                            : Notice::Kind::NoHintInCustomSetup}
        : playOutKey                 ? Notice{demonstration ? Notice::Kind::NoPlayOutInDemonstration
                                                            : Notice::Kind::NoPlayOutInCustomSetup}
                                     : std::optional<Notice>();
    if (saysWhy && game.notice() != saysWhy) {
      return "H or Shift+H outside of play does not say that it gives nothing";
    }
    if (toldRuledOut && game.notice() != Notice{Notice::Kind::GoalRuledOut}) {
      return "a goal the class rules out is not told at once";
    }
    if (effects.stopHintSearch && !searching) {
      return "a search is stopped that was not running";
    }
    const bool passive =
        event.kind == StormEvent::Kind::Move || event.kind == StormEvent::Kind::Release ||
        event.kind == StormEvent::Kind::WindowMoved || IsHelpKey(event) ||
        (event.kind == StormEvent::Kind::Tick && before.mode != Mode::Demonstration);
    const std::optional<int> wayBack =
        game.shownHint() ? WayBackOf(*game.shownHint()) : std::nullopt;
    if (IsHelpKey(event) && (game.notice() != before.notice || wayBack != before.wayBack ||
                             game.playingOut() != before.playingOut || effects.stopHintSearch)) {
      return "the help key ends a notice, a hint's way back, a play-out or a search";
    }
    const bool answer = event.kind == StormEvent::Kind::Answer;
    if (!passive && !answer && game.shownHint()) {
      return "a hint still shows after an input";
    }
    const bool answersWithNotice =
        hintKey || toldRuledOut || (key && event.key == StormKey{BoardKey::Goal});
    if (!passive && !answer && !answersWithNotice && !saysWhy &&
        event.kind != StormEvent::Kind::Tick && game.notice()) {
      return "a notice still shows after the player's next action";
    }
    // The demonstration's last tick sets up a new game, where its own notices that it gives no
    // hint and plays nothing out are no longer true; no other tick ends a notice.
    const bool demonstrationEnded = event.kind == StormEvent::Kind::Tick &&
                                    before.mode == Mode::Demonstration &&
                                    game.mode() == Mode::Playing;
    const bool demonstrationsNotice =
        before.notice && (before.notice->kind == Notice::Kind::NoHintInDemonstration ||
                          before.notice->kind == Notice::Kind::NoPlayOutInDemonstration);
    if (demonstrationEnded && demonstrationsNotice && game.notice()) {
      return "the demonstration's last tick leaves its notice that it gives no hint or play-out";
    }
    if (event.kind == StormEvent::Kind::Tick && before.notice && !game.notice() &&
        !(demonstrationEnded && demonstrationsNotice)) {
      return "a tick ends a notice other than the ended demonstration's";
    }
    if (answer && game.shownHint().has_value() !=
                      (searching && event.requestsBack == 0 && !game.playingOut())) {
      return "an answer shows though late, or the awaited one does not";
    }
    const std::optional<Hint>& hint = game.shownHint();
    if (hint && hint->move && (game.cursor() != hint->move->from || !game.cursorShown())) {
      return "the cursor is not on the marble the shown hint moves";
    }
    return {};
  }

  // The play-out runs only in play, ends with any action of the player's, and makes at most one
  // move at a time, on its own timer's tick.
  std::string BrokenPlayOut(const StormEvent& event, bool playingOut, int movesMade) const {
    if (game.playingOut() && game.mode() != Mode::Playing) {
      return "a play-out runs outside of play";
    }
    const bool action = event.kind == StormEvent::Kind::Press ||
                        event.kind == StormEvent::Kind::Jump ||
                        event.kind == StormEvent::Kind::Menu ||
                        (event.kind == StormEvent::Kind::Key &&
                         event.key != StormKey{BoardKey::PlayOut} && !IsHelpKey(event));
    if (action && game.playingOut()) {
      return "a play-out goes on after an action of the player's";
    }
    if (event.kind == StormEvent::Kind::Tick && playingOut &&
        game.history().MovesMade() > movesMade + 1) {
      return "a play-out's tick makes more than one move";
    }
    return {};
  }

  // What the desktop is asked to do comes from the events that may ask it.
  std::string BrokenEffects(const StormEvent& event, const Effects& effects) const {
    const bool pointerMove = event.kind == StormEvent::Kind::Move;
    if (effects.moveWindowTo) {
      if (!pointerMove) {
        return "the window moves on an event other than a pointer move";
      }
      const ScreenPoint offset{effects.moveWindowTo->x - event.pointer.screen.x,
                               effects.moveWindowTo->y - event.pointer.screen.y};
      if (offset != offsetAtPress) {
        return "the moved window does not keep its offset from the pointer at the press";
      }
    }
    const bool menu = event.kind == StormEvent::Kind::Menu;
    const bool menuKey =
        event.kind == StormEvent::Kind::Key && event.key == StormKey{Shortcut::Menu};
    if (effects.openMenu && !menuKey &&
        !(event.kind == StormEvent::Kind::Press && event.pointer.button == MouseButton::Right)) {
      return "the menu opens on an event other than a right press or the menu key";
    }
    const auto* menuCell = std::get_if<OnCell>(&effects.menuAt);
    if (effects.openMenu && menuCell != nullptr && (!menuKey || menuCell->cell != game.cursor())) {
      return "the menu is placed on a cell other than the keyboard cursor's";
    }
    if (effects.openHelp != IsHelpKey(event)) {
      return "the help opens on an event other than its key, or its key does not open it";
    }
    if (effects.openAbout && !(menu && event.entry == MenuEntryId::About)) {
      return "About opens on an event other than its entry";
    }
    if (effects.endProgram && !(menu && event.entry == MenuEntryId::Exit)) {
      return "the program ends on an event other than Exit";
    }
    return {};
  }
};

// Index of the first event after which a promise is broken, or -1.
int FirstFailure(const std::vector<StormEvent>& events, std::string* broken = nullptr) {
  Run run;
  for (std::size_t i = 0; i < events.size(); ++i) {
    const std::string problem = run.Step(events[i]);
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

}  // namespace

int main(int argc, char** argv) {
  const long firstSeed = Option(argc, argv, "--seed", 1);
  const long runs = Option(argc, argv, "--runs", 20);
  const long eventsPerRun = Option(argc, argv, "--events", 5000);

  long failed = 0;
  int deepestLine = 0;  // shows that the storm reaches long lines of play
  // The promises of a demonstration's last tick about notices are checked only where one ends
  // while a notice shows.
  int demonstrationsEnded = 0;
  for (long seed = firstSeed; seed < firstSeed + runs; ++seed) {
    std::mt19937 random(static_cast<unsigned>(seed));
    std::vector<StormEvent> events;
    events.reserve(static_cast<std::size_t>(eventsPerRun));
    Run run;
    for (long i = 0; i < eventsPerRun; ++i) {
      events.push_back(RandomEvent(random, run.game));
      const std::string problem = run.Step(events.back());
      deepestLine = std::max(deepestLine, run.game.history().MovesMade());
      if (!problem.empty()) {
        break;
      }
    }
    demonstrationsEnded += run.demonstrationsEnded;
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
  std::printf(
      "model storm: %ld runs of %ld events from seed %ld, deepest line %d moves, %d "
      "demonstrations ended while a notice showed\n",
      runs, eventsPerRun, firstSeed, deepestLine, demonstrationsEnded);
  if (demonstrationsEnded == 0) {
    std::printf("no demonstration ended while a notice showed: the storm is too short\n");
    ++failed;
  }
  std::printf("%ld passed, %ld failed\n", runs - failed, failed);
  return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
