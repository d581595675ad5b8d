// The main window frmMain: a frameless 520 x 520 window whose client area begins 3 pixels right
// of and 27 pixels below its corner, under a drawn border and title bar. The window's shape cuts
// all of that down to a circle or a cross. It owns the game, hands it every input as a command,
// carries out what the game asks of the desktop and renders what changed.
#pragma once

#include <memory>
#include <optional>

#include <QTimer>
#include <QWidget>

#include "main_window/hint_search.h"
#include "platform/qt_platform.h"
#include "play/command.h"
#include "play/effects.h"
#include "play/game.h"

class ClientArea;
class GameMenuView;
class HintBanner;

class MainWindow : public QWidget {
 public:
  static constexpr int kClientLeft = 3;
  static constexpr int kClientTop = 27;
  static constexpr int kDemoIntervalMs = 1000;
  static constexpr int kHintTextMs = 5000;
  // How long a search runs before the window says it is under way.
  static constexpr int kHintWaitMs = 150;

  // Tests pass a platform and a hint search of their own; the program uses the plain Qt one and
  // the solver.
  explicit MainWindow(std::unique_ptr<QtPlatform> platform = nullptr,
                      HintSearch::Search hintSearch = HintSearch::SolverSearch());
  ~MainWindow() override;

  const Game& game() const { return game_; }
  ClientArea* clientArea() const { return client_; }
  GameMenuView& menuView() const { return *menuView_; }

  // The one way for input into the game: the command is played, then what the game asks of the
  // desktop is carried out.
  void Play(const Command& command);
  // Carries out what the game asked for, then renders it.
  void Handle(const Effects& effects);
  // Brings the window, its images, its shape, its timer and an open menu in line with the game.
  void Render();

  // One tick of the demonstration timer timDemo; tests call it to drive the clock themselves.
  void OnDemoTimer();
  const QTimer& demoTimer() const { return demoTimer_; }

  // The hint's text goes when its time is up; tests call it to drive the clock themselves.
  void OnHintTextTimer();
  const QTimer& hintTextTimer() const { return hintTextTimer_; }
  // A search has run a moment with no answer; tests call it to drive the clock themselves.
  void OnHintWaitTimer();
  const QTimer& hintWaitTimer() const { return hintWaitTimer_; }
  HintBanner* hintBanner() const { return hintBanner_; }
  HintSearch& hintSearch() { return hintSearch_; }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  // The board's keys and the shortcuts for Undo, Redo and the menu.
  void keyPressEvent(QKeyEvent* event) override;
  // The focus back from a menu, a dialog or another program: the cursor's cell has it again.
  void focusInEvent(QFocusEvent* event) override;

 private:
  void CentreOnScreen();
  void ShowHintText();

  std::unique_ptr<QtPlatform> platform_;
  Game game_;
  ClientArea* client_ = nullptr;
  std::unique_ptr<GameMenuView> menuView_;
  QTimer demoTimer_{this};
  bool ending_ = false;                    // Exit was chosen: the program is ending
  std::optional<WindowShape> shapeShown_;  // the shape the window's mask has
  HintBanner* hintBanner_ = nullptr;
  QTimer hintTextTimer_{this};
  bool hintTextTimeUp_ = false;
  QTimer hintWaitTimer_{this};
  bool hintWaitTimeUp_ = false;
  // Last, so that it is the first to go: its thread ends before anything else of the window.
  HintSearch hintSearch_;
};
