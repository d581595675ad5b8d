// The hint: the desktop searches for it off its thread under a request number, and the answer
// comes back as a command. Where the hint key gives no hint, a notice in the hint's place says
// why, or what it did instead.
#include "play/executor.h"

// No hint during the demonstration or a custom setup, and a notice that says so. While playing, a
// hint that offers the way back is taken by H pressed again; a goal the position's class rules
// out is told at once, with no search; otherwise H asks.
Effects Executor::AnswerHintKey() {
  switch (line_.mode()) {
    case Mode::Demonstration:
      return ShowNotice({.kind = Notice::Kind::NoHintInDemonstration});
    case Mode::CustomSetup:
      return ShowNotice({.kind = Notice::Kind::NoHintInCustomSetup});
    case Mode::Playing:
      break;
  }
  if (const std::optional<int> undos = OfferedWayBack()) {
    return TakeWayBack(*undos);
  }
  if (GoalRuledOut()) {
    return ShowNotice({.kind = Notice::Kind::GoalRuledOut});
  }
  return AskHint();
}

// Any input in between has ended the request, so only the latest, still awaited, shows.
Effects Executor::TakeAnswer(const HintAnswer& answer) {
  if (!state_.search.searching || answer.request != state_.search.request) {
    return {};
  }
  state_.search.searching = false;
  if (TakeForPlayOut(answer.hint)) {
    return {};
  }
  return ShowHint(answer.hint);
}

// Each undo is one as Undo makes it, so Redo brings the moves again one by one and the count
// stands where the last undo leaves it. One step for the player, so one move sound: the sound
// player would cut each start off with the next anyway.
Effects Executor::TakeWayBack(int undos) {
  state_.told.hint.reset();
  for (int undo = 0; undo < undos; ++undo) {
    Undo();
  }
  Effects tookBack = ShowNotice({.kind = Notice::Kind::WayBackTaken, .undos = undos});
  tookBack += MoveSound();
  return tookBack;
}
