// The play-out: the rest of the way played by itself, along the hint's line, from the board as it
// stands to one marble (on the centre where it can still be reached), or to the game's goal. Each
// step asks the hint for the board as it is, through the same request the hint key makes, so the
// search runs off the desktop's thread; the answer's move waits in the game until the next tick of
// the desktop's one-second timer, which makes it through the jump rule as a player's move is made
// (sound, count label, history) and at once asks for the next. A search thus has the whole second
// between two ticks, and a tick that comes before its answer makes nothing and leaves the search
// running, so a slow search delays a move by a tick but never holds up the window. An answer
// without a move ends the play-out and shows as the hint's answer does (one marble left, or no
// finish): at once when nothing was played, else at the next tick, so that the last move is said
// for its second as the others are. The player's next action ends it; the moves made stay in the
// history, undone one by one.
#include "play/executor.h"

// The key again stops it, as any other action does; the play-out works where the hint does, and
// elsewhere a notice says why it plays nothing.
Effects Executor::StartOrStopPlayOut() {
  if (state_.playOut) {
    state_.playOut.reset();
    return {};
  }
  switch (line_.mode()) {
    case Mode::Demonstration:
      return ShowNotice({.kind = Notice::Kind::NoPlayOutInDemonstration});
    case Mode::CustomSetup:
      return ShowNotice({.kind = Notice::Kind::NoPlayOutInCustomSetup});
    case Mode::Playing:
      break;
  }
  if (GoalRuledOut()) {
    return ShowNotice({.kind = Notice::Kind::GoalRuledOut});
  }
  state_.playOut = PlayOut{};
  return AskHint();
}

bool Executor::TakeForPlayOut(const Hint& hint) {
  if (!state_.playOut) {
    return false;
  }
  if (!hint.move && !state_.playOut->last) {
    state_.playOut.reset();
    return false;
  }
  state_.playOut->next = hint;
  return true;
}

// The move is checked against the board once more: one the rule or the line refuses ends the
// play-out.
Effects Executor::PlayOutStep() {
  if (!state_.playOut || !state_.playOut->next) {
    return {};
  }
  const Hint next = *state_.playOut->next;
  if (!next.move) {
    state_.playOut.reset();
    return ShowHint(next);
  }
  const Move move = *next.move;
  state_.playOut->next.reset();
  const int movesBefore = line_.history().MovesMade();
  Effects effects = Jump(move.from, move.to);
  if (line_.history().MovesMade() == movesBefore) {
    state_.playOut.reset();
    return effects;
  }
  state_.playOut->last = move;
  effects += AskHint();
  return effects;
}
