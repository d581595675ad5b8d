// The game menu as the window shows it: its rows in display order with their names and captions,
// and the state each entry shows (computed from the game, never stored). Choosing an entry is a
// command, its MenuEntryId, that Game::Handle runs.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "play/command.h"

class Game;

// A row of the menu: an entry with its command and caption, or a separator, which has neither.
struct MenuItem {
  std::optional<MenuEntryId> id;
  const char* name;  // mnuNewGame, mnuBar0, ...
  const char* caption = "";
};

constexpr MenuItem Separator(const char* name) {
  return {std::nullopt, name};
}

inline constexpr const char* kGameMenuCaption = "游戏(&G)";
inline constexpr const char* kCustomCaption = "定制(&C)";
inline constexpr const char* kCustomDoneCaption = "定制完毕(&C)";

inline constexpr std::array<MenuItem, 14> kGameMenu{{
    {MenuEntryId::NewGame, "mnuNewGame", "新局(&N)"},
    {MenuEntryId::Custom, "mnuCustom", kCustomCaption},
    Separator("mnuBar0"),
    {MenuEntryId::Redo, "mnuRedo", "重复(&R)    (Shift+Click)"},
    {MenuEntryId::Undo, "mnuUndo", "悔棋(&U)    (Ctrl+Click)"},
    {MenuEntryId::Demo, "mnuDemo", "演示(&D)"},
    Separator("mnuBar1"),
    {MenuEntryId::Cross, "mnuCross", "十字窗体(&C)"},
    {MenuEntryId::Round, "mnuRound", "圆形窗体(&R)"},
    {MenuEntryId::Sound, "mnuSound", "声音(&S)"},
    Separator("mnuBar2"),
    {MenuEntryId::About, "mnuAbout", "关于(&A)"},
    Separator("mnuBar3"),
    {MenuEntryId::Exit, "mnuExit", "退出(&x)"},
}};

// The row of an entry; every entry has one.
const MenuItem& ItemOf(MenuEntryId id);

struct EntryState {
  std::string caption;
  bool enabled = true;
  bool checked = false;
  friend bool operator==(const EntryState&, const EntryState&) = default;
};

EntryState StateOf(const Game& game, MenuEntryId id);
