// What the strip above the board shows and a screen reader hears, one value computed from the
// game and the state of the window's timers; the window only draws it. By priority: the hint's
// text, or the notice in its place, while its time lasts; while a paste waits longer than a moment
// for the clipboard, that it does; during a play-out, that it plays, heard as each move it has
// made; while a search takes longer than a moment, a word that it is under way, so that H and
// Ctrl+V never seem to do nothing; else nothing.
#pragma once

#include <string>

class Game;

// The window's timers, as they stand.
struct StripTimes {
  bool textTimeLasts = false;     // the hint's text, or a notice, is within its time
  bool searchWaitedLong = false;  // the search under way has run past its moment
  bool pasteWaitedLong = false;   // a paste has waited past its moment for the clipboard
};

struct StripText {
  std::string shown;
  std::string heard;
  friend bool operator==(const StripText&, const StripText&) = default;
};

StripText StripOf(const Game& game, const StripTimes& times);
