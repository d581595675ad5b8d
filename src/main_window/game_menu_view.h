// The game menu as a Qt popup. It is built on its first opening and shows the entries' states as
// the game holds them at each opening; choosing an entry runs its command in the game.
#pragma once

#include <array>
#include <functional>

#include "main_window/game_menu.h"

class QAction;
class QMenu;
class QPoint;
struct Game;

class GameMenuView {
 public:
  // afterCommand runs after every chosen entry's command.
  GameMenuView(Game& game, std::function<void()> afterCommand);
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

  Game& game_;
  std::function<void()> afterCommand_;
  QMenu* menu_ = nullptr;
  std::array<QAction*, GameMenu::kEntryCount> actions_{};
};
