// The game menu as a Qt popup. It is built on its first opening, shows the entries' states as
// the game gives them at each opening (and anew while it is open), and choosing an entry runs its
// command in the game. A mouse button held as it opens chooses nothing by its release.
#pragma once

#include <array>
#include <functional>

#include "play/command.h"
#include "play/menu.h"

class Game;
class MenuReleaseGuard;
class QAction;
class QMenu;
class QPoint;

class GameMenuView {
 public:
  // play takes the command of every chosen entry.
  GameMenuView(const Game& game, std::function<void(const Command&)> play);
  ~GameMenuView();
  GameMenuView(const GameMenuView&) = delete;
  GameMenuView& operator=(const GameMenuView&) = delete;

  void Popup(const QPoint& globalPosition);
  // Shows the entries' states anew while the popup is open (a demonstration tick changes them).
  void SyncIfOpen();
  // The popup, or null before its first opening.
  QMenu* Menu() const { return menu_; }

 private:
  void Build();
  void Sync();

  const Game& game_;
  std::function<void(const Command&)> play_;
  QMenu* menu_ = nullptr;
  MenuReleaseGuard* releaseGuard_ = nullptr;  // a child of the menu
  std::array<QAction*, kGameMenu.size()> actions_{};
};
