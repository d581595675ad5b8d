// The real keys of the board and the shortcuts, mapped onto the game's board keys and the
// window's shortcuts.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <variant>

#include <Qt>

#include "play/command.h"

class QKeyEvent;

// A held key repeats after a while. Only keys whose repeat a player means act on it: the arrows
// walk on, and undo and redo go on taking moves back and making them again. Every other key acts
// once per press, above all those whose second press means something else (the hint key takes the
// way back it offered, the play-out key stops the play-out, Space or Enter drops the marble it
// lifted).
enum class Held { ActsOnce, Repeats };

// What a real key means: a key of the board or a shortcut of the window.
using KeyMeaning = std::variant<BoardKey, Shortcut>;

// A real key and what it means. Bound without modifiers (nullopt), it works whatever
// modifiers are held; else only with exactly those (the keypad's own flag aside).
struct KeyBinding {
  int key;
  std::optional<Qt::KeyboardModifiers> modifiers;
  KeyMeaning meaning;
  Held held = Held::ActsOnce;
};

// Every binding, for the help to name them all.
std::span<const KeyBinding> KeyBindings();

// Tells the repeats of a held key from its presses. The X server repeats a held key as a release
// and a press stamped with the same time, and Qt marks the press a repeat when it finds it queued
// behind the release; on a busy machine it may not have come in yet, and Qt hands out a plain
// release and press. A player's own release and press never share a time. Events with no time
// (0, as a test's own) are presses.
class KeyRepeats {
 public:
  bool IsRepeat(const QKeyEvent& press) const;
  void Released(const QKeyEvent& release);

 private:
  int releasedKey_ = 0;
  std::uint64_t releasedAt_ = 0;
};

// What a key press means, if anything; a held key's repeats mean something only for the keys that
// repeat (the arrows, undo and redo).
std::optional<KeyMeaning> MeaningOf(const QKeyEvent& event, bool repeat);
