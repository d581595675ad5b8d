#include <type_traits>

#include "play/game.h"
#include "play/keyboard_input.h"
#include "play/menu.h"
#include "play/pointer_input.h"

Effects Game::Handle(const Command& command) {
  PutHomeWhatAnotherInputLifted(command);
  Effects effects = EndHint(command);
  effects += std::visit(
      [this](const auto& input) -> Effects {
        using Input = std::decay_t<decltype(input)>;
        if constexpr (std::is_same_v<Input, PointerPress>) {
          return PointerInput(*this, pointer_).Press(input.event);
        } else if constexpr (std::is_same_v<Input, PointerMove>) {
          return PointerInput(*this, pointer_).Move(input.event);
        } else if constexpr (std::is_same_v<Input, PointerRelease>) {
          return PointerInput(*this, pointer_).Release(input.event);
        } else if constexpr (std::is_same_v<Input, BoardKey>) {
          return PressKey(*this, input);
        } else if constexpr (std::is_same_v<Input, MenuEntryId>) {
          return Choose(*this, input);
        } else if constexpr (std::is_same_v<Input, DemoTimerTick>) {
          return DemoTick();
        } else {
          static_assert(std::is_same_v<Input, HintAnswer>);
          return ShowHint(input);
        }
      },
      command);
  // A menu takes the mouse, and with it the release that would end a drag: the drag ends here,
  // its marble home, however the menu was opened.
  if (effects.openMenu && Dragging()) {
    PutLiftedBack();
  }
  return effects;
}

// A lifted marble belongs to the input that lifted it. A mouse press and a board key are actions
// of their input: each first puts home a marble that the other input lifted, then does its own
// work. Pointer moves and releases are no such action, so a marble lifted by keys stays up while
// the mouse passes over it. (Menu commands and demonstration ticks put any lifted marble home
// themselves, before they change the game.)
void Game::PutHomeWhatAnotherInputLifted(const Command& command) {
  const LiftedBy actor = std::holds_alternative<PointerPress>(command) ? LiftedBy::Drag
                         : std::holds_alternative<BoardKey>(command)   ? LiftedBy::Keys
                                                                       : LiftedBy::Nobody;
  if (actor != LiftedBy::Nobody && lifted_.by != LiftedBy::Nobody && lifted_.by != actor) {
    PutLiftedBack();
  }
}

// A hint shows until the next input, and a search still running is for a board that input may
// change: both end here, for every action of the player, the demonstration's tick too. Pointer
// moves and releases are no such action (the mouse passing over the board must not wipe the
// hint), and the answer itself is what a search ends with.
Effects Game::EndHint(const Command& command) {
  if (std::holds_alternative<PointerMove>(command) ||
      std::holds_alternative<PointerRelease>(command) ||
      std::holds_alternative<HintAnswer>(command)) {
    return {};
  }
  shownHint_.reset();
  Effects stop;
  stop.stopHintSearch = hintSearching_;
  hintSearching_ = false;
  return stop;
}
