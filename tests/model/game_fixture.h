// A new game, a desktop that carries out and counts what the game asks of it, and a mouse over the
// window; and small readers of the game that the tests share.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <variant>

#include "board_picture.h"
#include "case_name.h"
#include "lifted_cell.h"
#include "own_rules.h"
#include "play/command.h"
#include "play/game.h"
#include "play/menu_state.h"

// The cells that show a marble: the position without the marble lifted by a drag.
inline Position Shown(const Game& game) {
  Position shown = game.board();
  if (game.lifted()) {
    shown.Remove(game.lifted()->cell);
  }
  return shown;
}

// What a player sees of the game and what undo and redo act on.
struct Snapshot {
  Position shown;
  int marblesLeft = 0;
  int movesMade = 0;
  int lineLength = 0;
  CellIndex countLabelCell = kNoCell;
  bool countShown = false;
  bool canUndo = false;
  bool canRedo = false;
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

inline Snapshot Snap(const Game& game) {
  return {Shown(game),
          game.MarblesLeft(),
          game.history().MovesMade(),
          game.history().Length(),
          game.countLabelCell(),
          game.countShown(),
          game.CanUndo(),
          game.CanRedo()};
}

// A new game: the start, 32 marbles, no line of play, the count shown on the centre.
inline Snapshot NewGameSnapshot() {
  return {StartPicture(), 32, 0, 0, kCentreCell, true, false, false};
}

inline void PrintTo(const Snapshot& snap, std::ostream* out) {
  *out << Drawing(snap.shown) << "\nleft " << snap.marblesLeft << ", moves " << snap.movesMade
       << " of " << snap.lineLength << ", label on " << snap.countLabelCell
       << (snap.countShown ? " shown" : " hidden") << ", undo " << snap.canUndo << ", redo "
       << snap.canRedo;
}

inline void PrintTo(const Effects& effects, std::ostream* out) {
  *out << "{sounds " << effects.sounds << (effects.openMenu ? ", menu" : "")
       << (effects.openAbout ? ", about" : "") << (effects.openHelp ? ", help" : "")
       << (effects.endProgram ? ", end" : "")
       << (effects.restartDemoInterval ? ", demonstration's interval restarted" : "")
       << (effects.stopHintSearch ? ", search stopped" : "")
       << (effects.askHint ? ", hint asked" : "")
       << (effects.startHintTextTime ? ", hint text" : "");
  if (effects.moveWindowTo) {
    *out << ", window to (" << effects.moveWindowTo->x << ", " << effects.moveWindowTo->y << ")";
  }
  *out << "}";
}

inline void PrintTo(const Notice& notice, std::ostream* out) {
  *out << "{notice " << static_cast<int>(notice.kind) << ", undos " << notice.undos << "}";
}

// Carries out what the game asks, as the window does, and counts it.
struct Desktop {
  ScreenPoint window{252, 124};  // the window's top-left corner; anyone may move it
  int sounds = 0;
  int menus = 0;
  int abouts = 0;
  int ends = 0;
  int demoStarts = 0;
  int windowMoves = 0;

  Effects CarryOut(const Effects& effects) {
    sounds += effects.sounds;
    menus += effects.openMenu ? 1 : 0;
    abouts += effects.openAbout ? 1 : 0;
    ends += effects.endProgram ? 1 : 0;
    demoStarts += effects.restartDemoInterval ? 1 : 0;
    if (effects.moveWindowTo) {
      window = *effects.moveWindowTo;
      ++windowMoves;
    }
    return effects;
  }
  friend bool operator==(const Desktop&, const Desktop&) = default;
};

// Where the pointer is: over a cell's image or the sky of the window, or where the window does
// not get the mouse.
struct Spot {
  CellIndex cell = kNoCell;
  bool overWindow = true;
};
constexpr Spot On(CellIndex cell) {
  return {cell, true};
}
// Over a cell's image, with another program's window in front of ours.
constexpr Spot Covered(CellIndex cell) {
  return {cell, false};
}
constexpr Spot kSky{kNoCell, true};
constexpr Spot kOutside{kNoCell, false};

constexpr MouseButton kLeft = MouseButton::Left;
constexpr MouseButton kRight = MouseButton::Right;
constexpr MouseButton kMiddle = MouseButton::Middle;
// The modifier keys of the shortcuts, alone.
constexpr ModifierKeys kNoKeys{};
constexpr ModifierKeys kShift{.shift = true};
constexpr ModifierKeys kCtrl{.ctrl = true};

// The mouse over the window: it knows which buttons are held, where the pointer is on the screen,
// and hands what the game asks to the desktop.
class Mouse {
 public:
  Mouse(Game& game, Desktop& desktop) : game_(game), desktop_(desktop) {}

  Effects Press(Spot at, MouseButton button, ModifierKeys modifiers = kNoKeys) {
    const bool othersHeld = held_.size() > held_.count(button);
    const PointerEvent event{at.cell,    at.overWindow, button,         modifiers,
                             othersHeld, cursor,        desktop_.window};
    held_.insert(button);
    return desktop_.CarryOut(game_.Handle(PointerPress{event}));
  }
  Effects Release(Spot at, MouseButton button) {
    held_.erase(button);
    const PointerEvent event{at.cell, at.overWindow, button, kNoKeys, !held_.empty(), cursor, {}};
    return desktop_.CarryOut(game_.Handle(PointerRelease{event}));
  }
  Effects Move(Spot at) {
    const PointerEvent event{
        at.cell, at.overWindow, MouseButton::None, kNoKeys, !held_.empty(), cursor, {}};
    return desktop_.CarryOut(game_.Handle(PointerMove{event}));
  }
  // Moves the pointer on the screen from where it stands; it then lies over the given spot.
  Effects MoveBy(int dx, int dy, Spot at) {
    cursor.x += dx;
    cursor.y += dy;
    return Move(at);
  }
  Effects Click(Spot at, MouseButton button, ModifierKeys modifiers = kNoKeys) {
    Effects effects = Press(at, button, modifiers);
    effects += Release(at, button);
    return effects;
  }
  // A left-button drag from a cell, over the spot and released there.
  Effects Drag(CellIndex from, Spot to) {
    Effects effects = Press(On(from), MouseButton::Left);
    effects += Move(to);
    effects += Release(to, MouseButton::Left);
    return effects;
  }
  // A popup menu took the mouse, and with it the releases of the buttons held.
  void PopupTakesTheReleases() { held_.clear(); }
  // A button pressed where the window does not get the mouse, and held.
  void HoldFromElsewhere(MouseButton button) { held_.insert(button); }

  ScreenPoint cursor{500, 400};

 private:
  Game& game_;
  Desktop& desktop_;
  std::set<MouseButton> held_;
};

// A key of the board or a shortcut, as a player presses it.
using Key = std::variant<BoardKey, Shortcut>;

// A new game, as the program starts it. Cases given as tables reach its members from outside.
class PlayTest : public ::testing::Test {
 public:
  Effects ChooseEntry(MenuEntryId id) { return desktop.CarryOut(game.Handle(id)); }
  Effects PressKey(Key key) {
    return desktop.CarryOut(std::visit([this](auto meaning) { return game.Handle(meaning); }, key));
  }
  // A move as a player drags it: the marble pressed, then released on the hole.
  Effects DragToHole(CellIndex from, CellIndex to) { return mouse.Drag(from, On(to)); }
  Effects Undo() { return ChooseEntry(MenuEntryId::Undo); }
  Effects Redo() { return ChooseEntry(MenuEntryId::Redo); }
  Effects Tick() { return desktop.CarryOut(game.Handle(DemoTimerTick{})); }
  void TurnSoundOn() {
    if (!game.soundOn()) {
      ChooseEntry(MenuEntryId::Sound);
    }
  }

  Game game;
  Desktop desktop;
  Mouse mouse{game, desktop};
};
