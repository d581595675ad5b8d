// Every text that the game decides, in one place: the game menu's entries' captions, a cell's
// place, the hint's texts, the notices, and what is wrong with a text that is no game. UTF-8.
// The window shows and speaks them as the game gives them; its own texts are in
// main_window/window_texts.h.
#pragma once

#include <string>

#include "play/text_source.h"
#include "rules/cell.h"
#include "rules/notation_choice.h"
#include "rules/notation_fault.h"

namespace texts {

// The game menu.
inline constexpr const char* kNewGame = "新局(&N)";
inline constexpr const char* kCustom = "定制(&C)";
inline constexpr const char* kCustomDone = "定制完毕(&C)";
inline constexpr const char* kRedo = "重复(&R)    (Shift+Click)";
inline constexpr const char* kUndo = "悔棋(&U)    (Ctrl+Click)";
inline constexpr const char* kDemo = "演示(&D)";
inline constexpr const char* kCross = "十字窗体(&C)";
inline constexpr const char* kRound = "圆形窗体(&R)";
inline constexpr const char* kSound = "声音(&S)";
inline constexpr const char* kAbout = "关于(&A)";
inline constexpr const char* kExit = "退出(&x)";

// Where a cell lies: "第R行第C列", rows and columns counted from 1 at the top left; and what parts
// the pieces of a name or a notice.
std::string CellPlace(CellIndex cell);
inline constexpr const char* kNameSeparator = "，";

// The hint. The window shows a short form in one line of the sky; the screen reader reads it whole.
inline constexpr const char* kHintShown = "提示";
inline constexpr const char* kCentreLostShown = "中心已无解，仍可剩一颗";
inline constexpr const char* kNoFinish = "已无法只剩一颗";
inline constexpr const char* kDoneOnCentre = "已在中心只剩一颗";
inline constexpr const char* kDoneOffCentre = "已只剩一颗，不在中心";
inline constexpr const char* kHintSearching = "正在推算…";
// Shown while the hint's line plays by itself; the screen reader hears each move it makes. The
// play-out key says, as the hint key does, that it plays nothing during the demonstration or a
// custom setup.
inline constexpr const char* kPlayingOut = "自动走棋中";
inline constexpr const char* kNoPlayOutInDemonstration = "演示中不自动走棋";
inline constexpr const char* kNoPlayOutInCustomSetup = "定制中不自动走棋";
// "第R行第C列跳到第R行第C列"
std::string MoveBetween(CellIndex from, CellIndex to);
// "提示：" and the move.
std::string HintToCentre(CellIndex from, CellIndex to);
// "已无法在中心只剩一颗；提示：…，仍可只剩一颗"
std::string HintToOneMarble(CellIndex from, CellIndex to);
// "悔棋 N 步可挽回，再按 H", shown; "（悔棋 N 步可挽回，再按 H 即可）", added to what the screen
// reader hears: the hint key pressed again takes those undos.
std::string UndosBackShown(int undos);
std::string UndosBackSpoken(int undos);
// What the hint key says instead of a hint, shown and heard alike: none during the demonstration
// or a custom setup; "已悔棋 N 步" once it has taken the way back.
inline constexpr const char* kNoHintInDemonstration = "演示中不提示";
inline constexpr const char* kNoHintInCustomSetup = "定制中不提示";
std::string UndosTaken(int undos);

// A problem's goal: the hint's texts aiming at it, the goal key's notices, and the goal that the
// position's class rules out.
// "提示：" and the move, "，可达成目标".
std::string HintToGoal(CellIndex from, CellIndex to);
inline constexpr const char* kGoalLost = "已无法达成目标";
inline constexpr const char* kGoalReached = "已达成目标";
inline constexpr const char* kGoalRuledOut = "类别不合，目标不可达成";
// "已设目标：第R行第C列", "已取消目标：第R行第C列"
std::string GoalHoleSet(CellIndex cell);
std::string GoalHoleRemoved(CellIndex cell);

// What is wrong with a text that is no game, short enough for one line above the board, and
// naming no source, so that the caller can say where the text came from.
std::string NotationRefusal(const NotationError& error);

// Positions and games as text.
inline constexpr const char* kGameCopied = "已复制棋局";
inline constexpr const char* kNoGameOnClipboard = "剪贴板中没有棋局";
inline constexpr const char* kNoGameInFile = "文件中没有棋局";
inline constexpr const char* kNoGameDropped = "拖入的内容中没有棋局";
inline constexpr const char* kFileUnreadable = "无法读取该文件";
// While the clipboard's owner takes longer than a moment to answer a paste, and once it has not
// answered in time.
inline constexpr const char* kClipboardWaiting = "正在读取剪贴板…";
inline constexpr const char* kClipboardUnanswered = "剪贴板没有应答";
inline constexpr const char* kGameLoaded = "已载入棋局";
inline constexpr const char* kLoadTakenBack = "已回到粘贴前的棋局";
// How a text was read where it could have been read otherwise: "已按 x 为弹珠读入",
// "已按编号 1–33 读入", parted by "，".
std::string NamingRead(HoleNaming naming);
std::string ReadingChosen(const ReadingChoice& choice);
// "已载入棋局", or, where the reader had to choose, how it read the text (which says it was read,
// short enough for the line above the board).
std::string GameLoaded(const ReadingChoice& choice);
// What is wrong with a text played as a paste: that its source (the clipboard, the file, what
// was dropped) holds no text, or the refusal itself.
std::string PasteRefused(const NotationError& error, TextSource source);
// Why Copy wrote nothing, the board being no game paste would take: "棋盘上没有弹珠，未复制".
std::string CopyRefused(const NotationError& error);

}  // namespace texts
