#include "main_window/game_menu.h"

// Every entry starts in its design state: enabled, visible, unchecked.
GameMenu::GameMenu()
    : entries_{{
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
      }} {}
