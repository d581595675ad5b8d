#include "play/command_ends.h"

#include <variant>

#include "play/by_kind.h"
#include "play/hint_text.h"
#include "play/menu_choice.h"

namespace {

// What an action of the player's ends, the lifted marble aside: the game it answered has moved on.
constexpr Ends kPlayersAction{.liftedMarble = false,
                              .hint = true,
                              .notice = true,
                              .search = true,
                              .playOut = true,
                              .waitingPaste = true};

Ends WithLifted(Ends ends, bool lifted) {
  ends.liftedMarble = lifted;
  return ends;
}

bool IsLiftedBy(const EndScene& scene, LiftedBy by) {
  return scene.state.lifted && scene.state.lifted->by == by;
}

// A lifted marble belongs to the input that lifted it and waits there for that input's drop: a
// drag's release, or Space or Enter. A marble a drag lifted goes home at any key; one the keys
// lifted stays up while the arrows carry the cursor to its target, for Space or Enter to drop it,
// and while the goal key marks a hole. Escape, the hint and the play-out put it home.
Ends BoardKeyEnds(BoardKey key, const EndScene& scene) {
  const bool home = IsLiftedBy(scene, LiftedBy::Drag) || key == BoardKey::Cancel ||
                    key == BoardKey::Hint || key == BoardKey::PlayOut;
  // The hint key pressed again on a hint that offers the way back leaves it for the key to take.
  if (key == BoardKey::Hint && scene.state.told.hint && WayBackOf(*scene.state.told.hint)) {
    Ends ends = WithLifted(kPlayersAction, home);
    ends.hint = ends.notice = ends.search = false;
    return ends;
  }
  Ends ends = WithLifted(kPlayersAction, home);
  // The play-out's own key stops it by itself.
  ends.playOut = key != BoardKey::PlayOut;
  return ends;
}

// Undo and Redo put a marble the keys lifted home when they have a move to act on; the menu, the
// help, copy, paste (the text decides when it comes), the book and the file dialog leave it up.
// The help is no action at all: the player may look up what a hint's text means and still take
// its way back.
Ends ShortcutEnds(Shortcut shortcut, const EndScene& scene) {
  const bool home = IsLiftedBy(scene, LiftedBy::Drag) ||
                    (shortcut == Shortcut::Undo && scene.line.CanUndo()) ||
                    (shortcut == Shortcut::Redo && scene.line.CanRedo());
  if (shortcut == Shortcut::Help) {
    return WithLifted(Ends{}, home);
  }
  return WithLifted(kPlayersAction, home);
}

}  // namespace

Ends EndsBefore(const Command& command, const EndScene& scene) {
  return std::visit(
      ByKind{
          // A press during a drag does nothing at all; any other press is an action of the mouse.
          [&](const PointerPress&) { return WithLifted(kPlayersAction, !scene.dragging); },
          // The mouse passing over the board is no action. Only a marble whose drag ended where
          // the window does not get the mouse comes home, once the pointer is over the sky.
          [&](const PointerMove& move) {
            return WithLifted(Ends{}, IsLiftedBy(scene, LiftedBy::Drag) && !scene.dragging &&
                                          move.event.overWindow && move.event.cell == kNoCell);
          },
          // A drag's release is its drop, which the pointer's delivery makes.
          [](const PointerRelease&) { return Ends{}; },
          [&](BoardKey key) { return BoardKeyEnds(key, scene); },
          [&](Shortcut shortcut) { return ShortcutEnds(shortcut, scene); },
          // A disabled entry does nothing, so it leaves the marble where it is too.
          [&](MenuEntryId id) { return WithLifted(kPlayersAction, CanChoose(scene.line, id)); },
          // The demonstration's tick moves a marble: the hint and the search were for the board
          // before it. A notice answers the player: only the player's action takes it away.
          // Nothing is lifted during a demonstration, and outside one a tick does nothing.
          [](DemoTimerTick) { return Ends{.hint = true, .search = true}; },
          // The play-out's tick waits for the search the play-out asked for.
          [](PlayOutTimerTick) { return Ends{}; },
          // An answer arrives by itself: the player did nothing, and the answer is what a search
          // ends with.
          [](const HintAnswer&) { return Ends{}; },
          // A game pasted or opened aims at the board, refused or not.
          [](const PastedText&) { return WithLifted(kPlayersAction, true); },
          [](const OpenGame&) { return WithLifted(kPlayersAction, true); },
      },
      command);
}
