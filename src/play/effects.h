// What the desktop must do after the game has handled an event: the game never calls out, it
// says what it needs and the window carries it out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "rules/cell.h"
#include "rules/jump.h"
#include "rules/position.h"

// A point of the screen, in screen pixels.
struct ScreenPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// A hint to find for the position, reached from the line's start by the moves in force. The
// answer comes back as a command carrying the request's number.
struct HintRequest {
  int number = 0;
  Position position;
  std::vector<Move> movesInForce;
  std::optional<Position> goal;  // the game's goal, where it has one
  friend bool operator==(const HintRequest&, const HintRequest&) = default;
};

// Where the game menu opens: at the mouse pointer (opened by the mouse), or on a cell (opened
// from the keyboard, on the cursor's).
struct AtPointer {
  friend bool operator==(const AtPointer&, const AtPointer&) = default;
};
struct OnCell {
  CellIndex cell = kCentreCell;
  friend bool operator==(const OnCell&, const OnCell&) = default;
};
using MenuPlace = std::variant<AtPointer, OnCell>;

struct Effects {
  int sounds = 0;  // times the move sound is started, one after the other
  bool openMenu = false;
  MenuPlace menuAt;  // where the menu opens
  bool openAbout = false;
  bool openHelp = false;
  bool endProgram = false;
  // The demonstration's timer starts a whole interval anew, also when it was running.
  bool restartDemoInterval = false;
  std::optional<ScreenPoint> moveWindowTo;  // the window's new top-left corner
  bool stopHintSearch = false;              // the search still running is no longer wanted
  std::optional<HintRequest> askHint;       // search for a hint, off the window's thread
  // A hint, or a notice in its place, has come to show: the text in the hint's place starts its
  // time anew.
  bool startHintTextTime = false;
  std::optional<std::string> copyText;  // put on the clipboard
  bool openBook = false;                // the problem book, whose choice comes back as PastedText
  bool openFile = false;                // the file dialog, whose file comes back as PastedText

  Effects& operator+=(const Effects& later) {
    sounds += later.sounds;
    if (later.openMenu) {
      openMenu = true;
      menuAt = later.menuAt;
    }
    openAbout = openAbout || later.openAbout;
    openHelp = openHelp || later.openHelp;
    endProgram = endProgram || later.endProgram;
    restartDemoInterval = restartDemoInterval || later.restartDemoInterval;
    if (later.moveWindowTo) {
      moveWindowTo = later.moveWindowTo;
    }
    stopHintSearch = stopHintSearch || later.stopHintSearch;
    if (later.askHint) {
      askHint = later.askHint;
    }
    startHintTextTime = startHintTextTime || later.startHintTextTime;
    if (later.copyText) {
      copyText = later.copyText;
    }
    openBook = openBook || later.openBook;
    openFile = openFile || later.openFile;
    return *this;
  }
  friend bool operator==(const Effects&, const Effects&) = default;

  static Effects Sounds(int times) {
    Effects effects;
    effects.sounds = times;
    return effects;
  }
  static Effects MoveWindowTo(ScreenPoint topLeft) {
    Effects effects;
    effects.moveWindowTo = topLeft;
    return effects;
  }
  static Effects OpenMenuAt(MenuPlace place) {
    Effects effects = Just(&Effects::openMenu);
    effects.menuAt = place;
    return effects;
  }
  static Effects AskForHint(HintRequest request) {
    Effects effects;
    effects.askHint = std::move(request);
    return effects;
  }
  static Effects CopyToClipboard(std::string text) {
    Effects effects;
    effects.copyText = std::move(text);
    return effects;
  }
  static Effects StopSearchIf(bool running) {
    Effects effects;
    effects.stopHintSearch = running;
    return effects;
  }
  static Effects OpenAboutDialog() { return Just(&Effects::openAbout); }
  static Effects OpenHelpWindow() { return Just(&Effects::openHelp); }
  static Effects OpenProblemBook() { return Just(&Effects::openBook); }
  static Effects OpenFileDialog() { return Just(&Effects::openFile); }
  static Effects EndTheProgram() { return Just(&Effects::endProgram); }
  static Effects StartTextTime() { return Just(&Effects::startHintTextTime); }
  static Effects RestartDemoTimer() { return Just(&Effects::restartDemoInterval); }

 private:
  // Nothing but the one request.
  static Effects Just(bool Effects::*request) {
    Effects effects;
    effects.*request = true;
    return effects;
  }
};
