// The whole state of a running game: the main window's images and count label, the counters and
// history, the modes, the window's place, and the menu window with its entries. The procedures of
// rules/, modes/ and main_window/ read and change it directly; widgets only render it.
#pragma once

#include <cstdint>
#include <optional>

#include "main_window/game_menu.h"
#include "platform/platform.h"
#include "rules/board.h"
#include "rules/move_history.h"

enum class MousePointer { Default };

struct DemoTimer {
  static constexpr int kIntervalMs = 1000;
  bool enabled = false;
  // Counts the starts of a run: a new start restarts the interval even while the timer runs.
  int starts = 0;
};

struct Game {
  explicit Game(Platform& desktop) : platform(desktop) {}
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  Platform& platform;

  // The main window frmMain.
  std::string caption;
  MousePointer mousePointer = MousePointer::Default;
  ImageArray imgMarble{};
  ImageArray imgHole{};
  CountLabel lblMarblesLeft;
  DemoTimer timDemo;

  // Moving the window by its background: where the press was, and where the window was then.
  bool movingWindow = false;
  ScreenPoint moveStartCursor;
  ScreenPoint moveStartWindow;

  // Program-wide game values.
  std::int16_t marblesLeft = 0;
  std::int16_t moveCount = 0;
  MoveHistory moveHistory;
  CellIndex draggedMarble = kNoCell;
  bool customizing = false;
  std::int16_t demoTick = 0;

  // The hidden menu window; the first touch of any of its entries creates it.
  GameMenu& frmMenu() {
    if (!menuWindow_) {
      menuWindow_.emplace();
    }
    return *menuWindow_;
  }
  MenuEntry& Entry(MenuEntryId id) { return frmMenu()[id]; }
  bool MenuWindowExists() const { return menuWindow_.has_value(); }

  bool MarbleShown(int cell) const { return imgMarble[static_cast<std::size_t>(cell)].visible; }
  void SetMarbleShown(int cell, bool shown) {
    imgMarble[static_cast<std::size_t>(cell)].visible = shown;
  }
  std::string CountCaption() const { return std::to_string(marblesLeft); }

 private:
  std::optional<GameMenu> menuWindow_;
};
