#include "play/menu_choice.h"

bool CanChoose(const LineOfPlay& line, MenuEntryId id) {
  switch (id) {
    case MenuEntryId::Custom:
      return line.mode() != Mode::Demonstration;
    case MenuEntryId::Redo:
      return line.CanRedo();
    case MenuEntryId::Undo:
      return line.CanUndo();
    case MenuEntryId::NewGame:
    case MenuEntryId::Demo:
    case MenuEntryId::Cross:
    case MenuEntryId::Round:
    case MenuEntryId::Sound:
    case MenuEntryId::About:
    case MenuEntryId::Exit:
      return true;
  }
  return true;
}
