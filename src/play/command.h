// Every input of the play layer as one command: the mouse over the board, a key of the board, a
// shortcut of the window, a game menu entry, a tick of the demonstration's timer or of the
// play-out's, the answer to a hint request, and a game as text, pasted or opened. Game::Handle
// takes them all.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "play/effects.h"
#include "play/text_source.h"
#include "rules/cell.h"
#include "rules/notation.h"
#include "solver/solver.h"

// The mouse buttons the game tells apart.
enum class MouseButton { None, Left, Right, Middle };

// The modifier keys held during a mouse event; others are not looked at.
struct ModifierKeys {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  friend bool operator==(const ModifierKeys&, const ModifierKeys&) = default;
};

struct PointerEvent {
  CellIndex cell = kNoCell;  // the cell whose image lies under the pointer; none over the sky
  // The point is inside the window and its shape, and no other window covers it.
  bool overWindow = false;
  MouseButton button = MouseButton::None;  // the button pressed or released; none on moves
  ModifierKeys modifiers;
  bool otherButtonsHeld = false;  // any button held besides the one pressed or released
  ScreenPoint screen;             // where the event happened on the screen
  ScreenPoint window;             // on a press: the window's top-left corner at that moment
};

struct PointerPress {
  PointerEvent event;
};
struct PointerMove {
  PointerEvent event;
};
struct PointerRelease {
  PointerEvent event;
};

// The keys of the board, which act on the board and its cursor: the arrows move the cursor,
// Activate lifts or drops a marble (or, in custom setup, places or takes one), Cancel puts a
// lifted marble back, Hint asks for the hint, PlayOut plays the hint's line from the board as it
// stands, and Goal makes the cell under the cursor a hole of the goal, or no longer one.
enum class BoardKey { Left, Right, Up, Down, Activate, Cancel, Hint, PlayOut, Goal };

// The window's shortcuts, which work in every mode as their menu entries or dialogs do: Undo,
// Redo and the menu; Copy puts the game on the clipboard as text; Paste is the clipboard's read
// begun by the window, whose text comes back as PastedText; Help opens the help window; Book
// opens the problem book and OpenFile the desktop's file dialog, whose choice comes back as a
// text to play.
enum class Shortcut { Undo, Redo, Menu, Copy, Paste, Help, Book, OpenFile };

// The game menu's entries that run a command; their states are in play/menu_state.h, the menu's
// rows, separators among them, are the window's.
enum class MenuEntryId { NewGame, Custom, Redo, Undo, Demo, Cross, Round, Sound, About, Exit };

struct DemoTimerTick {};
struct PlayOutTimerTick {};

// The desktop's answer to the hint request with that number.
struct HintAnswer {
  int request = 0;
  Hint hint;
};

// A text to be played as a paste is: the clipboard's, read when the player pastes (none when it
// holds no text at all: an image, or nothing), a file's (none when it cannot be read), a text
// dropped on the window, or the book's.
struct PastedText {
  std::optional<std::string> text;
  TextSource source = TextSource::Clipboard;
  // The clipboard's owner did not answer in time: there is no text.
  bool unanswered = false;
};

// A game read from a file at start, played as a paste is.
struct OpenGame {
  WrittenGame game;
};

using Command =
    std::variant<PointerPress, PointerMove, PointerRelease, BoardKey, Shortcut, MenuEntryId,
                 DemoTimerTick, PlayOutTimerTick, HintAnswer, PastedText, OpenGame>;
