// The main window frmMain: a frameless 520 x 520 window whose client area begins 3 pixels right
// of and 27 pixels below its corner, under a border and title bar that it draws itself. The
// window's shape cuts all of that down to a circle or a cross. It composes the game, the board's
// client area, the game menu, the hint's banner and search, the clipboard's reader, the help
// window and five timers: every input reaches the game through Play as a command, and what the
// game asks of the desktop is carried out here.
#pragma once

#include <memory>

#include <QTimer>
#include <QWidget>

#include "main_window/hint_search.h"
#include "main_window/key_bindings.h"
#include "platform/clipboard_reader.h"
#include "platform/qt_platform.h"
#include "play/command.h"
#include "play/effects.h"
#include "play/game.h"

class ClientArea;
class GameMenuView;
class HelpWindow;
class HintBanner;

class MainWindow : public QWidget {
 public:
  // Tests pass a platform and a hint search of their own; the program uses the plain Qt one and
  // the solver.
  explicit MainWindow(std::unique_ptr<QtPlatform> platform = nullptr,
                      HintSearch::Search hintSearch = HintSearch::SolverSearch());
  ~MainWindow() override;

  // The one way for input into the game: the command is played, then what the game asks of the
  // desktop is carried out.
  void Play(const Command& command);

  // What the window shows, for reading.
  const Game& game() const { return game_; }
  const GameMenuView& menuView() const { return *menuView_; }
  const HintSearch& hintSearch() const { return hintSearch_; }
  // The board's widget and the help window (null before F1 first opens it), for a test to press,
  // drag, click and scroll as a player does.
  ClientArea* clientArea() { return client_; }
  HelpWindow* helpWindow() { return helpWindow_; }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  // The board's keys and the shortcuts for Undo, Redo and the menu.
  void keyPressEvent(QKeyEvent* event) override;
  // Kept to tell a held key's repeats from presses.
  void keyReleaseEvent(QKeyEvent* event) override;
  // The focus back from a menu, a dialog or another program: the cursor's cell has it again.
  void focusInEvent(QFocusEvent* event) override;
  // A file or a text dropped from another program, played as a paste is.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void CentreOnScreen();
  void SetUpTimers();
  // Carries out what the game asked for, then renders it.
  void CarryOut(const Effects& effects);
  // Brings the window, its images, its shape, its timer and an open menu in line with the game.
  void Render();
  void ShowHintText();
  // Ctrl+V: the clipboard is read without waiting for its owner; its text is played when it comes,
  // unless a command meanwhile ended the waiting paste (Game::EndsOf).
  void PasteClipboard();
  void OpenGameFile();

  std::unique_ptr<QtPlatform> platform_;
  Game game_;
  ClientArea* client_ = nullptr;
  std::unique_ptr<GameMenuView> menuView_;
  HintBanner* hintBanner_ = nullptr;
  KeyRepeats keyRepeats_;
  HelpWindow* helpWindow_ = nullptr;  // made at its first opening, a child of the window
  bool ending_ = false;               // Exit was chosen: the program is ending
  std::size_t lastProblem_ = 0;       // the book opens on the problem last taken from it
  // The demonstration's ticks, timDemo; the play-out's, timPlayOut; the hint's text time,
  // timHint; and the moment a search may take before the window says it is under way,
  // timHintWait.
  QTimer demoTimer_{this};
  QTimer playOutTimer_{this};
  QTimer hintTextTimer_{this};
  QTimer hintWaitTimer_{this};
  // The moment a paste may wait for the clipboard before the window says it does, timPasteWait.
  QTimer pasteWaitTimer_{this};
  ClipboardReader clipboard_;
  int clipboardReads_ = 0;  // the reads started, each numbered
  int waitedRead_ = 0;      // the read whose text a paste waits for; 0 for none
  // Last, so that it is the first to go: its thread ends before anything else of the window.
  HintSearch hintSearch_;
};
