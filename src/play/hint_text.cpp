#include "play/hint_text.h"

#include "play/cell_name.h"

namespace {

std::string MoveText(const Move& move) {
  return CellPlaceName(move.from) + "跳到" + CellPlaceName(move.to);
}

// A position with one marble left has no move to give: the hint says where the game stands.
std::string WithoutMove(const Hint& hint, const Position& board) {
  if (board.MarbleCount() == 1 && hint.aim == Aim::Centre) {
    return "已在中心只剩一颗";
  }
  if (board.MarbleCount() == 1 && hint.aim == Aim::OneMarble) {
    return "已只剩一颗，不在中心";
  }
  return "已无法只剩一颗";
}

}  // namespace

std::string HintText(const Hint& hint, const Position& board) {
  std::string text;
  if (!hint.move) {
    text = WithoutMove(hint, board);
  } else if (hint.aim == Aim::Centre) {
    text = "提示：" + MoveText(*hint.move);
  } else {
    text = "已无法在中心只剩一颗；提示：" + MoveText(*hint.move) + "，仍可只剩一颗";
  }
  if (hint.aim != Aim::Centre && hint.undosToCentre) {
    text += "（悔棋 " + std::to_string(*hint.undosToCentre) + " 步可挽回）";
  }
  return text;
}

std::string HintShownText(const Hint& hint, const Position& board) {
  if (hint.aim != Aim::Centre && hint.undosToCentre) {
    return "悔棋 " + std::to_string(*hint.undosToCentre) + " 步可挽回";
  }
  if (!hint.move) {
    return WithoutMove(hint, board);
  }
  return hint.aim == Aim::Centre ? "提示" : "中心已无解，仍可剩一颗";
}

std::string HintTargetNote(CellIndex target) {
  return "，提示：跳到" + CellPlaceName(target);
}
