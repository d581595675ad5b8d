#include "play/texts.h"

#include "rules/notation_text.h"

namespace texts {

namespace {

std::string Numbered(int number) {
  return "第 " + std::to_string(number);
}

// A text with no game in it, said by where it came from; the book's texts are all games.
std::string NoGameIn(TextSource source, const NotationError& error) {
  switch (source) {
    case TextSource::Clipboard:
      return kNoGameOnClipboard;
    case TextSource::File:
      return kNoGameInFile;
    case TextSource::Drop:
      return kNoGameDropped;
    case TextSource::Book:
      return NotationRefusal(error);
  }
  return NotationRefusal(error);
}

}  // namespace

std::string CellPlace(CellIndex cell) {
  return "第" + std::to_string(CellRow(cell) + 1) + "行第" + std::to_string(CellColumn(cell) + 1) +
         "列";
}

std::string MoveBetween(CellIndex from, CellIndex to) {
  return CellPlace(from) + "跳到" + CellPlace(to);
}

std::string HintToCentre(CellIndex from, CellIndex to) {
  return "提示：" + MoveBetween(from, to);
}

std::string HintToOneMarble(CellIndex from, CellIndex to) {
  return "已无法在中心只剩一颗；提示：" + MoveBetween(from, to) + "，仍可只剩一颗";
}

std::string UndosBackShown(int undos) {
  return "悔棋 " + std::to_string(undos) + " 步可挽回，再按 H";
}

std::string UndosBackSpoken(int undos) {
  return "（悔棋 " + std::to_string(undos) + " 步可挽回，再按 H 即可）";
}

std::string UndosTaken(int undos) {
  return "已悔棋 " + std::to_string(undos) + " 步";
}

std::string HintToGoal(CellIndex from, CellIndex to) {
  return "提示：" + MoveBetween(from, to) + "，可达成目标";
}

std::string GoalHoleSet(CellIndex cell) {
  return "已设目标：" + CellPlace(cell);
}

std::string GoalHoleRemoved(CellIndex cell) {
  return "已取消目标：" + CellPlace(cell);
}

namespace {

// What the reader expected where it stopped.
std::string Expected(NotationExpected expected) {
  switch (expected) {
    case NotationExpected::None:
      return {};
    case NotationExpected::Jump:
      return "，应为跳法，如 b4-d4";
    case NotationExpected::Hole:
      return "，应为孔位，如 d4";
  }
  return {};
}

std::string BoardRefusal(const NotationError& error) {
  switch (error.fault) {
    case NotationFault::RowCount:
      return "棋盘应为 7 行";
    case NotationFault::RaggedRow:
      return Numbered(error.row) + " 行长短不齐";
    case NotationFault::MisshapenRow:
      return Numbered(error.row) + " 行不合棋盘形状";
    default:
      return "棋盘上没有弹珠";
  }
}

}  // namespace

std::string NotationRefusal(const NotationError& error) {
  switch (error.fault) {
    case NotationFault::Empty:
      return "文字为空";
    case NotationFault::TooLong:
      return "文字太长，不是棋局";
    case NotationFault::InvalidUtf8:
      return "文字编码不是 UTF-8";
    case NotationFault::ControlCharacter:
      return "含有控制字符";
    case NotationFault::NotAGame:
      return "不是棋局：没有棋盘、跳法或目标";
    case NotationFault::RowCount:
    case NotationFault::RaggedRow:
    case NotationFault::MisshapenRow:
    case NotationFault::NoMarble:
      return (error.inGoal ? "目标" : "") + BoardRefusal(error);
    case NotationFault::UnreadableMove:
      return Numbered(error.line) + " 行" + Numbered(error.moveNumber) + " 步无法识别：" +
             error.moveText + Expected(error.expected);
    case NotationFault::IllegalMove:
      return Numbered(error.moveNumber) + " 步不合规则：" + error.moveText;
    case NotationFault::UnreadableGoal:
      return (error.line > 0 ? Numbered(error.line) + " 行" : std::string()) + "目标无法识别" +
             (error.moveText.empty() ? "" : "：" + error.moveText) + Expected(error.expected);
  }
  return "不是棋局";  // for no fault of the list: the compiler asks for a value here
}

std::string NamingRead(HoleNaming naming) {
  switch (naming) {
    case HoleNaming::LettersFromTop:
      return "已按行自上而下读入";
    case HoleNaming::LettersFromBottom:
      return "已按行自下而上读入";
    case HoleNaming::NumbersFromOne:
      return "已按编号 1–33 读入";
    case HoleNaming::NumbersFromZero:
      return "已按编号 0–32 读入";
    case HoleNaming::FrenchColumnRow:
      return "已按法式编号 (列,行) 读入";
    case HoleNaming::FrenchRowColumn:
      return "已按法式编号 (行,列) 读入";
    case HoleNaming::PairsColumnRowFromOne:
      return "已按 (列,行) 从 1 读入";
    case HoleNaming::PairsRowColumnFromOne:
      return "已按 (行,列) 从 1 读入";
    case HoleNaming::PairsColumnRowFromZero:
      return "已按 (列,行) 从 0 读入";
    case HoleNaming::PairsRowColumnFromZero:
      return "已按 (行,列) 从 0 读入";
  }
  return {};
}

std::string ReadingChosen(const ReadingChoice& choice) {
  std::string text;
  if (choice.marble != 0) {
    text = "已按 " + Utf8(std::u32string(1, choice.marble)) + " 为弹珠读入";
  }
  for (const HoleNaming naming : choice.namings) {
    text += (text.empty() ? "" : kNameSeparator) + NamingRead(naming);
  }
  return text;
}

std::string GameLoaded(const ReadingChoice& choice) {
  return choice.Made() ? ReadingChosen(choice) : std::string(kGameLoaded);
}

std::string PasteRefused(const NotationError& error, TextSource source) {
  switch (error.fault) {
    case NotationFault::Empty:
      return NoGameIn(source, error);
    // Words with no game in them: a file or a drop says so by its source; the clipboard's
    // message keeps "剪贴板中没有棋局" for a clipboard without text.
    case NotationFault::NotAGame:
      return source == TextSource::Clipboard ? NotationRefusal(error) : NoGameIn(source, error);
    case NotationFault::UnreadableGoal:
    case NotationFault::TooLong:
    case NotationFault::InvalidUtf8:
    case NotationFault::ControlCharacter:
    case NotationFault::RowCount:
    case NotationFault::RaggedRow:
    case NotationFault::MisshapenRow:
    case NotationFault::NoMarble:
    case NotationFault::UnreadableMove:
    case NotationFault::IllegalMove:
      return NotationRefusal(error);
  }
  return NotationRefusal(error);
}

std::string CopyRefused(const NotationError& error) {
  return NotationRefusal(error) + "，未复制";
}

}  // namespace texts
