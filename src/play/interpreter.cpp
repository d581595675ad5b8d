#include "play/interpreter.h"

#include <variant>

#include "play/by_kind.h"
#include "play/menu_choice.h"

namespace {

// The hint and play-out keys answer in every mode, saying where they give nothing. The other board
// keys work in play and in a custom setup, none under the demonstration's script, and each shows
// the keyboard's cursor first.
Actions BoardKeyActions(BoardKey key, const LineOfPlay& line) {
  if (key == BoardKey::Hint) {
    return {AnswerHintKey{}};
  }
  if (key == BoardKey::PlayOut) {
    return {StartOrStopPlayOut{}};
  }
  if (line.mode() == Mode::Demonstration) {
    return {};
  }
  Actions actions{ShowCursor{}};
  switch (key) {
    case BoardKey::Left:
      actions.emplace_back(MoveCursor{0, -1});
      break;
    case BoardKey::Right:
      actions.emplace_back(MoveCursor{0, 1});
      break;
    case BoardKey::Up:
      actions.emplace_back(MoveCursor{-1, 0});
      break;
    case BoardKey::Down:
      actions.emplace_back(MoveCursor{1, 0});
      break;
    case BoardKey::Activate:
      actions.emplace_back(ActivateCursorCell{});
      break;
    case BoardKey::Cancel:  // the lifted marble has gone home already
      break;
    case BoardKey::Hint:
    case BoardKey::PlayOut:
      break;
    case BoardKey::Goal:
      actions.emplace_back(ToggleGoalAtCursor{});
      break;
  }
  return actions;
}

// The shortcuts work in every mode: Undo, Redo and the menu as the menu's own; opened from the
// keyboard, the menu stands on the cursor's cell. A paste's text comes as a command of its own,
// once the window has read the clipboard.
Actions ShortcutActions(Shortcut shortcut, const LineOfPlay& line, const InterfaceState& state) {
  switch (shortcut) {
    case Shortcut::Undo:
      return line.CanUndo() ? Actions{UndoMove{}} : Actions{};
    case Shortcut::Redo:
      return line.CanRedo() ? Actions{RedoMove{}} : Actions{};
    case Shortcut::Menu:
      return {OpenMenu{OnCell{state.cursor.cell}}};
    case Shortcut::Copy:
      return {CopyGame{}};
    case Shortcut::Paste:
      return {};
    case Shortcut::Help:
      return {AskDesktop{Effects::OpenHelpWindow()}};
    case Shortcut::Book:
      return {AskDesktop{Effects::OpenProblemBook()}};
    case Shortcut::OpenFile:
      return {AskDesktop{Effects::OpenFileDialog()}};
  }
  return {};
}

// A disabled entry does nothing.
Actions MenuActions(MenuEntryId id, const LineOfPlay& line) {
  if (!CanChoose(line, id)) {
    return {};
  }
  switch (id) {
    case MenuEntryId::NewGame:
      return {StartNewGame{}};
    case MenuEntryId::Custom:
      return {StartOrEndCustomSetup{}};
    case MenuEntryId::Redo:
      return {RedoMove{}};
    case MenuEntryId::Undo:
      return {UndoMove{}};
    case MenuEntryId::Demo:
      return {StartDemonstration{}};
    case MenuEntryId::Cross:
      return {SetShape{WindowShape::Cross}};
    case MenuEntryId::Round:
      return {SetShape{WindowShape::Round}};
    case MenuEntryId::Sound:
      return {ToggleSound{}};
    case MenuEntryId::About:
      return {AskDesktop{Effects::OpenAboutDialog()}};
    case MenuEntryId::Exit:
      return {AskDesktop{Effects::EndTheProgram()}};
  }
  return {};
}

}  // namespace

// Marbles follow a drag only in play: custom setup edits by clicks, the demonstration plays.
PointerScene Interpreter::SceneFor(CellIndex cell, const LineOfPlay& line,
                                   const InterfaceState& state) {
  const bool lifted = state.lifted.has_value();
  return {
      .draggedMarbleLifted = lifted && state.lifted->by == LiftedBy::Drag,
      .marbleUnderPointer = line.board().HasMarble(cell) && !(lifted && state.lifted->cell == cell),
      .marblesFollowDrags = line.mode() == Mode::Playing};
}

Actions Interpreter::Interpret(const Command& command, const LineOfPlay& line,
                               const InterfaceState& state) {
  return std::visit(
      ByKind{
          [&](const PointerPress& press) {
            return pointer_.Press(press.event, SceneFor(press.event.cell, line, state));
          },
          [&](const PointerMove& move) {
            return pointer_.Move(move.event, SceneFor(move.event.cell, line, state));
          },
          [&](const PointerRelease& release) {
            return pointer_.Release(release.event, SceneFor(release.event.cell, line, state));
          },
          [&](BoardKey key) { return BoardKeyActions(key, line); },
          [&](Shortcut shortcut) { return ShortcutActions(shortcut, line, state); },
          [&](MenuEntryId id) { return MenuActions(id, line); },
          [](DemoTimerTick) { return Actions{DemoStep{}}; },
          [](PlayOutTimerTick) { return Actions{PlayOutStep{}}; },
          [](const HintAnswer& answer) { return Actions{TakeHintAnswer{answer}}; },
          [](const PastedText& pasted) { return Actions{LoadText{pasted}}; },
          [](const OpenGame& open) { return Actions{OpenAtStart{open.game}}; },
      },
      command);
}
