// The game menu: its entries in display order with their names and captions, the state each
// shows (computed from the game, never stored), and the command each runs.
#pragma once

#include <array>
#include <string>

#include "play/effects.h"

class Game;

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

struct MenuItem {
  MenuEntryId id;
  const char* name;     // mnuNewGame, mnuCustom, ...
  const char* caption;  // "-" for a separator
  bool IsSeparator() const { return caption[0] == '-'; }
};

inline constexpr const char* kGameMenuCaption = "游戏(&G)";
inline constexpr const char* kCustomCaption = "定制(&C)";
inline constexpr const char* kCustomDoneCaption = "定制完毕(&C)";

inline constexpr std::array<MenuItem, 14> kGameMenu{{
    {MenuEntryId::NewGame, "mnuNewGame", "新局(&N)"},
    {MenuEntryId::Custom, "mnuCustom", kCustomCaption},
    {MenuEntryId::Bar0, "mnuBar0", "-"},
    {MenuEntryId::Redo, "mnuRedo", "重复(&R)    (Shift+Click)"},
    {MenuEntryId::Undo, "mnuUndo", "悔棋(&U)    (Ctrl+Click)"},
    {MenuEntryId::Demo, "mnuDemo", "演示(&D)"},
    {MenuEntryId::Bar1, "mnuBar1", "-"},
    {MenuEntryId::Cross, "mnuCross", "十字窗体(&C)"},
    {MenuEntryId::Round, "mnuRound", "圆形窗体(&R)"},
    {MenuEntryId::Sound, "mnuSound", "声音(&S)"},
    {MenuEntryId::Bar2, "mnuBar2", "-"},
    {MenuEntryId::About, "mnuAbout", "关于(&A)"},
    {MenuEntryId::Bar3, "mnuBar3", "-"},
    {MenuEntryId::Exit, "mnuExit", "退出(&x)"},
}};

struct EntryState {
  std::string caption;
  bool enabled = true;
  bool checked = false;
  friend bool operator==(const EntryState&, const EntryState&) = default;
};

EntryState StateOf(const Game& game, MenuEntryId id);

// Runs the entry's command; a disabled entry or a separator does nothing.
Effects Choose(Game& game, MenuEntryId id);
