// What a command asks the game to do, once interpreted (interpreter.h, and the mouse's delivery
// for the pointer): each action is carried out by the executor (executor.h), in one place.
#pragma once

#include <variant>
#include <vector>

#include "play/command.h"
#include "play/effects.h"
#include "play/interface_state.h"
#include "rules/cell.h"
#include "rules/notation.h"

// The mouse's actions (pointer_delivery.h).
struct LiftMarble {
  CellIndex cell = kNoCell;
};
// A drag's release where the window gets the mouse: on a cell, or on the sky (no cell).
struct DropMarble {
  CellIndex cell = kNoCell;
};
// A drag's release where the window does not get the mouse.
struct EndDragOutside {};
struct PlaceMarble {
  CellIndex cell = kNoCell;
};
struct RemoveMarble {
  CellIndex cell = kNoCell;
};
struct MoveWindow {
  ScreenPoint topLeft;
};
struct UndoMove {};
struct RedoMove {};
struct OpenMenu {
  MenuPlace at;
};
// A mouse player does not need the keyboard's cursor; a key player does.
struct HideCursor {};
struct ShowCursor {};

// The board's keys.
struct MoveCursor {
  int rows = 0;
  int columns = 0;
};
// Space or Enter on the cursor's cell.
struct ActivateCursorCell {};
struct AnswerHintKey {};
struct StartOrStopPlayOut {};
struct ToggleGoalAtCursor {};

// The shortcuts and the menu's entries.
struct CopyGame {};
// What only the desktop does: a dialog, a window, the program's end.
struct AskDesktop {
  Effects effects;
};
struct StartNewGame {};
struct StartOrEndCustomSetup {};
struct StartDemonstration {};
struct SetShape {
  WindowShape shape = WindowShape::Round;
};
struct ToggleSound {};

// The clocks, the search and the texts.
struct DemoStep {};
struct PlayOutStep {};
struct TakeHintAnswer {
  HintAnswer answer;
};
struct LoadText {
  PastedText pasted;
};
// A game opened at start, which replaces none.
struct OpenAtStart {
  WrittenGame game;
};

using Action = std::variant<LiftMarble, DropMarble, EndDragOutside, PlaceMarble, RemoveMarble,
                            MoveWindow, UndoMove, RedoMove, OpenMenu, HideCursor, ShowCursor,
                            MoveCursor, ActivateCursorCell, AnswerHintKey, StartOrStopPlayOut,
                            ToggleGoalAtCursor, CopyGame, AskDesktop, StartNewGame,
                            StartOrEndCustomSetup, StartDemonstration, SetShape, ToggleSound,
                            DemoStep, PlayOutStep, TakeHintAnswer, LoadText, OpenAtStart>;
// In the order the executor carries them out.
using Actions = std::vector<Action>;
