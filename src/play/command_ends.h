// What each kind of command ends before it runs, in one table: a lifted marble put home, the hint
// on show, the notice in its place, the hint's search under way, the play-out, and a paste still
// waiting for the clipboard's text (which the window keeps, and drops when this says so). An
// action of the player's (a press, a key, a shortcut, a menu command, a text played) ends all but
// the lifted marble; the pointer passing, a release, the clocks and the search's answer end
// nothing of it. Each exception is a row of the table.
#pragma once

#include "play/command.h"
#include "play/interface_state.h"
#include "play/line_of_play.h"

struct Ends {
  bool liftedMarble = false;
  bool hint = false;
  bool notice = false;
  bool search = false;
  bool playOut = false;
  bool waitingPaste = false;
  friend bool operator==(const Ends&, const Ends&) = default;
};

// What the rows read of the game as the command finds it.
struct EndScene {
  const LineOfPlay& line;
  const InterfaceState& state;
  bool dragging = false;  // a drag's marble is lifted and its button held
};

Ends EndsBefore(const Command& command, const EndScene& scene);
