// The game menu's entries and their run-time states (the menu window frmMenu). The states are
// shared game state: Undo/Redo enabled is the availability of undo and redo, the Sound check mark
// is the sound setting, the shape check marks show the window's shape and the Custom caption says
// whether custom setup is active. No other copy of them exists.
#pragma once

#include <array>
#include <string>

enum class MenuEntryId {
  NewGame,
  Custom,
  Bar0,
  Redo,
  Undo,
  Demo,
  Bar1,
  Cross,
  Round,
  Sound,
  Bar2,
  About,
  Bar3,
  Exit,
};

inline constexpr const char* kCustomCaption = "定制(&C)";
inline constexpr const char* kCustomDoneCaption = "定制完毕(&C)";

struct MenuEntry {
  MenuEntryId id;
  const char* name;  // mnuNewGame, mnuCustom, ...
  std::string caption;
  bool enabled = true;
  bool visible = true;
  bool checked = false;

  bool IsSeparator() const { return caption == "-"; }
};

class GameMenu {
 public:
  static constexpr int kEntryCount = 14;
  static constexpr const char* kRootCaption = "游戏(&G)";  // mnuGame, only ever opened as popup

  GameMenu();

  MenuEntry& operator[](MenuEntryId id) { return entries_[static_cast<std::size_t>(id)]; }
  const MenuEntry& operator[](MenuEntryId id) const {
    return entries_[static_cast<std::size_t>(id)];
  }
  // In display order.
  const std::array<MenuEntry, kEntryCount>& Entries() const { return entries_; }

 private:
  std::array<MenuEntry, kEntryCount> entries_;
};
