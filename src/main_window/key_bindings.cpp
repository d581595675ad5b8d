#include "main_window/key_bindings.h"

#include <QKeyEvent>

namespace {

constexpr std::nullopt_t kAnyModifiers = std::nullopt;

const KeyBinding kKeyBindings[] = {
    {Qt::Key_Left, kAnyModifiers, BoardKey::Left, Held::Repeats},
    {Qt::Key_Right, kAnyModifiers, BoardKey::Right, Held::Repeats},
    {Qt::Key_Up, kAnyModifiers, BoardKey::Up, Held::Repeats},
    {Qt::Key_Down, kAnyModifiers, BoardKey::Down, Held::Repeats},
    {Qt::Key_Space, kAnyModifiers, BoardKey::Activate},
    {Qt::Key_Return, kAnyModifiers, BoardKey::Activate},
    {Qt::Key_Enter, kAnyModifiers, BoardKey::Activate},
    {Qt::Key_Escape, kAnyModifiers, BoardKey::Cancel},
    {Qt::Key_Z, Qt::ControlModifier, Shortcut::Undo, Held::Repeats},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, Shortcut::Redo, Held::Repeats},
    {Qt::Key_Y, Qt::ControlModifier, Shortcut::Redo, Held::Repeats},
    {Qt::Key_C, Qt::ControlModifier, Shortcut::Copy},
    {Qt::Key_V, Qt::ControlModifier, Shortcut::Paste},
    {Qt::Key_O, Qt::ControlModifier, Shortcut::OpenFile},
    {Qt::Key_P, Qt::NoModifier, Shortcut::Book},
    {Qt::Key_F10, Qt::ShiftModifier, Shortcut::Menu},
    {Qt::Key_Menu, kAnyModifiers, Shortcut::Menu},
    // Qt reports the H key as Key_H whatever the letter's case; Caps Lock is no modifier to it,
    // so Shift alone tells the two apart: H (with Caps Lock on too) is the hint, Shift+H (whether
    // Caps Lock makes it type "h" or "H") the play-out.
    {Qt::Key_H, Qt::NoModifier, BoardKey::Hint},
    {Qt::Key_H, Qt::ShiftModifier, BoardKey::PlayOut},
    {Qt::Key_G, Qt::NoModifier, BoardKey::Goal},
    {Qt::Key_F1, kAnyModifiers, Shortcut::Help},
};

}  // namespace

std::span<const KeyBinding> KeyBindings() {
  return kKeyBindings;
}

bool KeyRepeats::IsRepeat(const QKeyEvent& press) const {
  return press.isAutoRepeat() ||
         (releasedAt_ != 0 && press.key() == releasedKey_ && press.timestamp() == releasedAt_);
}

void KeyRepeats::Released(const QKeyEvent& release) {
  releasedKey_ = release.key();
  releasedAt_ = release.timestamp();
}

std::optional<KeyMeaning> MeaningOf(const QKeyEvent& event, bool repeat) {
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  for (const KeyBinding& binding : KeyBindings()) {
    if (binding.key == event.key() && (!binding.modifiers || *binding.modifiers == modifiers)) {
      if (repeat && binding.held == Held::ActsOnce) {
        return std::nullopt;
      }
      return binding.meaning;
    }
  }
  return std::nullopt;
}
