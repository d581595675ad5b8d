// Every text of the help window, in one place. UTF-8. The help quotes the game's own texts from
// play/texts.h and the menu's captions as the menu shows them; what they mean is said here.
#pragma once

namespace help_texts {

inline constexpr const char* kCaption = "Tolvaro 帮助";
// The help's text as a screen reader names it.
inline constexpr const char* kContentName = "帮助内容";
inline constexpr const char* kClose = "关闭";

// The names of keys that Qt names in English or not at all.
inline constexpr const char* kLeft = "←";
inline constexpr const char* kRight = "→";
inline constexpr const char* kUp = "↑";
inline constexpr const char* kDown = "↓";
inline constexpr const char* kSpace = "空格";
inline constexpr const char* kReturn = "Enter";
inline constexpr const char* kKeypadEnter = "小键盘 Enter";
inline constexpr const char* kEscape = "Esc";
inline constexpr const char* kMenuKey = "菜单键";
// The modifiers, each before the key's name, and what parts the chords of one row:
// "Ctrl+Y / Ctrl+Shift+Z".
inline constexpr const char* kCtrl = "Ctrl+";
inline constexpr const char* kAlt = "Alt+";
inline constexpr const char* kShift = "Shift+";
inline constexpr const char* kChordSeparator = " / ";
// Any number, where the help quotes a text that holds one: "悔棋 N 步可挽回，再按 H".
inline constexpr const char* kAnyNumber = "N";

inline constexpr const char* kIntro =
    "目标：跳到只剩一颗弹珠，并且停在中心。一颗弹珠越过相邻的弹珠，跳进紧挨着的空位，"
    "被越过的弹珠就被取走。棋盘上的数字是剩下的弹珠数。";

// The mouse.
inline constexpr const char* kMouse = "鼠标";
inline constexpr const char* kDragMarble = "拖动弹珠";
inline constexpr const char* kDragMarbleMeans =
    "用左键拖到两格外的空位上，中间隔着一颗弹珠；放在别处，弹珠回到原位";
inline constexpr const char* kDragSky = "拖动天空";
inline constexpr const char* kDragSkyMeans = "用左键移动窗口";
inline constexpr const char* kRightClickSky = "右键点击天空";
inline constexpr const char* kRightClickSkyMeans = "打开游戏菜单";
inline constexpr const char* kCtrlClickSky = "Ctrl+点击天空";
inline constexpr const char* kCtrlClickSkyMeans = "悔一步棋";
inline constexpr const char* kShiftClickSky = "Shift+点击天空";
inline constexpr const char* kShiftClickSkyMeans = "重走悔掉的一步";
inline constexpr const char* kClickInSetup = "定制中点击孔位";
inline constexpr const char* kClickInSetupMeans = "放上或取走弹珠";
inline constexpr const char* kDropFile = "把文件或文字拖到窗口上";
inline constexpr const char* kDropFileMeans = "载入其中的棋局，和粘贴一样";

// The keys.
inline constexpr const char* kKeys = "按键";
inline constexpr const char* kKeysNote =
    "用键盘下棋时，红圈标出按键所指的格子。拿起的弹珠属于拿起它的那一方：鼠标或键盘，"
    "另一方一动，它就回到原位。";
inline constexpr const char* kMoveRingMeans = "把红圈移到相邻的格子";
inline constexpr const char* kActivateMeans =
    "拿起红圈下的弹珠；红圈移到两格外的空位上再按一次，就跳过去，在别处则放回。"
    "定制中放上或取走弹珠";
inline constexpr const char* kCancelMeans = "放回拿起的弹珠";
inline constexpr const char* kHintMeans = "提示下一步（大写锁定时也可）；见下面的“提示的文字”";
inline constexpr const char* kPlayOutMeans =
    "按提示自动走完余下的棋，每秒一步；除 F1 外，任何按键、点击或菜单命令即停，走过的步可以悔棋";
inline constexpr const char* kGoalKeyMeans =
    "把红圈所在的格设为目标，或取消；一格是最后一颗要停的位置，几格是要留下的图形，目标用绿色的角标"
    "出";
inline constexpr const char* kUndoMeans = "悔一步棋";
inline constexpr const char* kRedoMeans = "重走悔掉的一步";
inline constexpr const char* kCopyMeans = "把棋局作为文字复制到剪贴板";
inline constexpr const char* kPasteMeans = "粘贴剪贴板中的棋盘或棋局；见下面的“棋局的文字”";
inline constexpr const char* kOpenFileMeans = "打开一个棋局文件，和粘贴一样";
inline constexpr const char* kBookMeans = "打开题库；见下面的“题库”";
inline constexpr const char* kMenuMeans = "在红圈处打开游戏菜单";
inline constexpr const char* kHelpMeans = "打开本帮助；Esc 关闭";

// The game menu.
inline constexpr const char* kMenu = "游戏菜单";
inline constexpr const char* kMenuNote =
    "右键点击天空，或按 Shift+F10，打开游戏菜单；菜单中可以用方向键和 Enter 选择，"
    "或按括号中的字母。";
inline constexpr const char* kNewGameMeans = "重新开始一局";
inline constexpr const char* kCustomMeans =
    "清空棋盘，点击孔位放上或取走弹珠；再选“定制完毕”，就从摆好的局面走下去";
inline constexpr const char* kRedoEntryMeans = "重走悔掉的一步";
inline constexpr const char* kUndoEntryMeans = "悔一步棋";
inline constexpr const char* kDemoMeans = "演示一局完整的解法，每秒一步，演示完开始新局";
inline constexpr const char* kCrossMeans = "把窗口变成十字形";
inline constexpr const char* kRoundMeans = "把窗口变成圆形";
inline constexpr const char* kSoundMeans = "打开或关闭走棋的声音";
inline constexpr const char* kAboutMeans = "游戏的名称、版本和作者";
inline constexpr const char* kExitMeans = "退出游戏";

// The hint's texts.
inline constexpr const char* kHint = "提示的文字";
inline constexpr const char* kHintNote =
    "按 H，红圈跳到要走的弹珠，琥珀色的点标出它要跳到的空位，棋盘上方显示约 5 秒钟的文字。"
    "标记在下一次按键（F1 除外）或点击时消失，棋盘不会自己走。N 是步数。";
inline constexpr const char* kHintShownMeans = "这一步之后仍可在中心只剩一颗";
inline constexpr const char* kCentreLostMeans =
    "已无法在中心只剩一颗；这一步仍可只剩一颗，不在中心";
inline constexpr const char* kNoFinishMeans = "怎样走都不能只剩一颗，所以不标出哪一步";
inline constexpr const char* kDoneOnCentreMeans = "只剩一颗，在中心：目标达到";
inline constexpr const char* kDoneOffCentreMeans = "只剩一颗，但不在中心";
inline constexpr const char* kUndosBackMeans =
    "已无法在中心只剩一颗，但悔棋 N 步就回到还能做到的局面。趁这行字还在，"
    "不按别的键再按一次 H，就一次悔棋 N 步；Ctrl+Y 可以一步一步走回来";
inline constexpr const char* kGoalLostMeans =
    "有目标时，目标已经达不到了；能悔棋挽回时显示“悔棋 N 步可挽回，再按 H”";
inline constexpr const char* kGoalReachedMeans = "棋盘上正是目标";
inline constexpr const char* kSearchingMeans = "推算要多花一点时间；答案出来以前显示";
inline constexpr const char* kPlayingOutMeans = "Shift+H 正按提示每秒走一步";

// What shows in the hint's place otherwise.
inline constexpr const char* kNotices = "其他消息";
// The move that the example of a refusal names.
inline constexpr const char* kRefusedMoveExample = "d2-d4";
inline constexpr const char* kNoticesNote =
    "这些消息也显示在棋盘上方，下一次按键（F1 除外）或点击时消失。";
inline constexpr const char* kNoHintInDemonstrationMeans = "演示中按 H 不给提示，演示照常进行";
inline constexpr const char* kNoHintInCustomSetupMeans = "定制中按 H 不给提示";
inline constexpr const char* kNoPlayOutInDemonstrationMeans = "演示中按 Shift+H 不自动走棋";
inline constexpr const char* kNoPlayOutInCustomSetupMeans = "定制中按 Shift+H 不自动走棋";
inline constexpr const char* kUndosTakenMeans = "再按 H 已经悔棋 N 步";
inline constexpr const char* kCopiedMeans = "Ctrl+C 已把棋局作为文字放到剪贴板";
inline constexpr const char* kCopyRefusedMeans = "定制中棋盘已空，不是棋局；剪贴板不变";
inline constexpr const char* kNoGameOnClipboardMeans = "Ctrl+V 时剪贴板里没有文字";
inline constexpr const char* kNoGameInTextMeans = "粘贴的文字里没有棋盘、跳法或目标；棋盘不变";
inline constexpr const char* kNoGameInFileMeans = "打开的文件里没有棋局；棋盘不变";
inline constexpr const char* kNoGameDroppedMeans = "拖到窗口上的文件或文字里没有棋局；棋盘不变";
inline constexpr const char* kFileUnreadableMeans = "打开或拖入的文件读不出来；棋盘不变";
inline constexpr const char* kClipboardWaitingMeans =
    "Ctrl+V 后剪贴板还没交出文字；这时照常可以下棋，一按键或点击就不再等";
inline constexpr const char* kClipboardUnansweredMeans =
    "复制文字的程序 3 秒内没有交出剪贴板的文字；棋盘不变";
inline constexpr const char* kRefusedMeans =
    "粘贴或打开的文字不是棋局时说明原因，例如某一步不合规则；棋盘不变";
inline constexpr const char* kLoadedMeans =
    "已载入粘贴、打开或选自题库的棋局；每一步都可以悔棋，再悔一次回到原来的棋局";
inline constexpr const char* kLoadTakenBackMeans = "悔棋回到了载入之前的那一局";
inline constexpr const char* kGoalHoleSetMeans = "按 G：这一格成了目标的一格";
inline constexpr const char* kGoalHoleRemovedMeans = "在目标的一格上按 G：它不再是目标";
inline constexpr const char* kGoalRuledOutMeans =
    "按位置类别，怎样跳都到不了这个目标，不必推算；悔棋也没有用";

// Boards and games as text.
inline constexpr const char* kText = "棋局的文字";
inline constexpr const char* kTextNote =
    "棋盘从上到下写成七行，最上、最下各两行只写三个孔；棋局是棋盘后面跟着步骤，"
    "只有步骤时从开局算起。";
inline constexpr const char* kMarks = "o .";
inline constexpr const char* kMarksMeans = "弹珠、空位";
inline constexpr const char* kOtherMarbleMarks = "x X O 0 * ● • · ◉ ⊙";
inline constexpr const char* kOtherMarbleMarksMeans = "也表示弹珠";
inline constexpr const char* kOtherHoleMarks = "○ ◯ _ - e 。";
inline constexpr const char* kOtherHoleMarksMeans = "也表示空位";
inline constexpr const char* kCornerMarks = "# _ - 或空格";
inline constexpr const char* kCornerMarksMeans = "角上没有孔的地方，可写可不写";
inline constexpr const char* kOneLine = "/";
inline constexpr const char* kOneLineMeans =
    "把七行写在一行里时分开各行：开局是 ooo/ooo/ooooooo/ooo.ooo/ooooooo/ooo/ooo";
inline constexpr const char* kMove = "b4-d4";
inline constexpr const char* kMoveMeans =
    "一步：从 b4 跳到 d4；列从左到右是 a 到 g，行从上到下是 1 到 7";
inline constexpr const char* kOtherMoveForms = "b4d4 / b4xd4 / B4-D4";
inline constexpr const char* kOtherMoveFormsMeans = "同一步的其他写法，也可带步数编号";
inline constexpr const char* kChain = "d2-d4-b4";
inline constexpr const char* kChainMeans = "连跳：d2 跳到 d4，再跳到 b4";
inline constexpr const char* kOtherHoleNames = "15-17 / 24-44 / (3,1)-(3,3)";
inline constexpr const char* kOtherHoleNamesMeans =
    "书和网页的写法也能读：孔位编号 1–33 或 0–32、法式两位数（44 是中心）、坐标；"
    "能有两种读法时，取每步都合规则的那种，必须选择时棋盘上方说明怎样读的";
inline constexpr const char* kGoal = "goal d4";
inline constexpr const char* kGoalMeans = "目标，写在步骤之后：只剩一颗，停在 d4";
inline constexpr const char* kTextUse =
    "Ctrl+C 复制当前的棋局，写成最下面例子的样子；Ctrl+V 粘贴，Ctrl+O 打开或拖到窗口上的文件"
    "也一样。"
    "启动时也可以给一个文件：tolvaro 文件名。";

// The problem book.
inline constexpr const char* kBook = "题库";
inline constexpr const char* kBookText =
    "按 P 打开题库：这个棋盘的经典题目，分组列出，每题有开局和目标的小图、弹珠数和难度。"
    "用方向键选择，按 Enter 或双击载入（和粘贴一样，悔棋可回到原来的棋局，目标随题目设好），"
    "Esc 关闭。载入的题目有自己的目标，提示就朝这个目标给出。";

}  // namespace help_texts
