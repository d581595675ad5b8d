#include "rules/jump.h"

#include <cstdlib>

#include "rules/game.h"

namespace {

bool IsJumpShape(CellIndex source, CellIndex target) {
  const int rowDistance = std::abs(CellRow(target) - CellRow(source));
  const int columnDistance = std::abs(CellColumn(target) - CellColumn(source));
  return (rowDistance == 2 && columnDistance == 0) || (columnDistance == 2 && rowDistance == 0);
}

// A move writes its own entry and the end marker after it. Every line of play ends long before
// the table does (a move needs an empty hole, so a line has at most 31 moves); refusing a move
// that would leave no room keeps the end marker, and with it redo's availability, inside the table
// whatever state the game is in.
bool HistoryHasRoomForMove(const Game& game) {
  return MoveHistory::InRange(game.moveCount + 2);
}

}  // namespace

void HoleDragDrop(Game& game, CellIndex target, CellIndex source) {
  game.draggedMarble = kNoCell;

  const auto jumped = static_cast<CellIndex>((source + target) / 2);
  if (!IsJumpShape(source, target) || !game.MarbleShown(jumped) || !HistoryHasRoomForMove(game)) {
    game.SetMarbleShown(source, true);
    return;
  }
  // The target needs no test: a hole only receives a drop while its marble image is hidden.

  PlayDropSound(game);
  PlaceCounterLabel(game, jumped);
  game.Entry(MenuEntryId::Undo).enabled = true;
  game.Entry(MenuEntryId::Redo).enabled = false;
  ++game.moveCount;
  game.moveHistory.SetEntry(game.moveCount, {source, target});
  game.moveHistory.SetEntry(game.moveCount + 1, {});
  game.SetMarbleShown(source, false);
  game.SetMarbleShown(jumped, false);
  game.SetMarbleShown(target, true);
  --game.marblesLeft;
}

void PlayDropSound(Game& game) {
  if (game.Entry(MenuEntryId::Sound).checked) {
    game.platform.PlaySoundAsync(game.platform.AppPath() + "/Drop.wav");
  }
}

void PlaceCounterLabel(Game& game, CellIndex cell) {
  game.lblMarblesLeft.position = CountLabelPositionOn(cell);
}
