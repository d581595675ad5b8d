// Every text that the window decides, in one place: the game menu's title, what a screen reader
// hears of the board and the count, the file dialog's words, and what the command line says,
// Qt's parser's words among them. UTF-8. The game's own texts, which the window shows as the game
// gives them, are in play/texts.h.
#pragma once

#include <string>
#include <string_view>

#include "rules/cell.h"
#include "rules/notation_fault.h"

namespace window_texts {

// The game menu's title.
inline constexpr const char* kGameMenu = "游戏(&G)";

// The board as a screen reader names it: the board, each cell by its place and content, the count.
inline constexpr const char* kBoard = "棋盘";
inline constexpr const char* kEmptyHole = "空位";
inline constexpr const char* kMarble = "弹珠";
inline constexpr const char* kLiftedMarble = "弹珠，已拿起";
// What the marble that a shown hint moves adds to its name: "，提示：跳到第R行第C列".
std::string HintTargetNote(CellIndex target);
// What a hole of the goal adds to the cell's name.
inline constexpr const char* kGoalHoleNote = "，目标";
// "剩余弹珠：N"
std::string MarblesLeft(int count);

// The file dialog that Ctrl+O opens: its title and the kinds of file it lists.
inline constexpr const char* kOpenFileTitle = "打开棋局";
inline constexpr const char* kOpenFileFilter = "棋局 (*.tolvaro *.txt);;所有文件 (*)";

// The command line: `tolvaro [FILE]`, its help's words.
inline constexpr const char* kCommandLineDescription = "Tolvaro：单人跳棋游戏";
inline constexpr const char* kCommandLineFileName = "FILE";
inline constexpr const char* kCommandLineFileSyntax = "[FILE]";
inline constexpr const char* kCommandLineFile =
    "以文件中的棋局开始：一个棋盘，或棋盘和步骤（见 tolvaro(6)）";
inline constexpr const char* kCommandLineHelp = "显示本帮助后退出";
inline constexpr const char* kCommandLineOneFile = "只能给一个文件";
// Qt's command line parser's own words, by their English text: the help's headings and the
// refusals of an option. None for a text it is not given.
const char* CommandLineParserWord(std::string_view english);
// A line the program says on the command line, "tolvaro: " and what it says.
std::string CommandLineSays(const std::string& line);
// "无法读取 FILE：" and why, in the program's own words rather than the system's.
std::string CannotReadFile(const std::string& name, const std::string& reason);
inline constexpr const char* kFileMissing = "没有这个文件";
inline constexpr const char* kFileIsFolder = "这是文件夹，不是文件";
inline constexpr const char* kFileNotPlain = "不是普通文件（如管道或设备），不读";
inline constexpr const char* kFileNotReadable = "没有读取权限";
inline constexpr const char* kFileReadFailed = "读取出错";
// "FILE：" and what is wrong with its text.
std::string FileRefused(const std::string& name, const NotationError& error);

// Why the program cannot start, before any window: "无法打开显示：没有设置 DISPLAY", the display
// named that cannot be opened, or the windowing platform that did not start.
inline constexpr const char* kNoDisplayNamed = "无法打开显示：没有设置 DISPLAY";
std::string CannotOpenDisplay(const std::string& display);
std::string CannotStartPlatform(const std::string& platform);

}  // namespace window_texts
