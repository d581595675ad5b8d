#include "game_invariants.h"

#include "rules/game.h"

namespace {

bool LabelOnAPlayableCell(const Game& game) {
  for (CellIndex cell = 1; cell <= kHighestCell; ++cell) {
    if (IsPlayable(cell) && CountLabelPositionOn(cell) == game.lblMarblesLeft.position) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::string BrokenInvariant(Game& game) {
  if (game.moveCount < 0 || !MoveHistory::InRange(game.moveCount + 1)) {
    return "moveCount " + std::to_string(game.moveCount) + " leaves the history table";
  }
  if (game.Entry(MenuEntryId::Undo).enabled != (game.moveCount >= 1)) {
    return "Undo enabled is not moveCount >= 1";
  }
  const bool redoWaits = game.moveHistory.Entry(game.moveCount + 1).from != kNoCell;
  if (game.Entry(MenuEntryId::Redo).enabled != redoWaits) {
    return "Redo enabled is not 'an undone move waits'";
  }
  if (game.draggedMarble != kNoCell && !IsPlayable(game.draggedMarble)) {
    return "draggedMarble " + std::to_string(game.draggedMarble) + " is not a playable cell";
  }
  if (game.draggedMarble != kNoCell && game.MarbleShown(game.draggedMarble)) {
    return "the lifted marble " + std::to_string(game.draggedMarble) + " also shows on its cell";
  }
  // The count shown is the count on the board: every marble shows on its cell but the one
  // lifted. (Custom setup hides the count, and it stays hidden until the next new game.)
  int onBoard = game.draggedMarble != kNoCell ? 1 : 0;
  for (CellIndex cell = 1; cell <= kHighestCell; ++cell) {
    onBoard += game.MarbleShown(cell) ? 1 : 0;
  }
  if (game.lblMarblesLeft.visible && onBoard != game.marblesLeft) {
    return "the count says " + std::to_string(game.marblesLeft) + " with " +
           std::to_string(onBoard) + " marbles on the board";
  }
  if (!LabelOnAPlayableCell(game)) {
    return "the count label is not on a playable cell";
  }
  const bool editing = game.Entry(MenuEntryId::Custom).caption == kCustomDoneCaption;
  if (editing != game.customizing) {
    return "the Custom caption and customizing disagree";
  }
  if (!editing && game.Entry(MenuEntryId::Custom).caption != kCustomCaption) {
    return "the Custom entry has an unknown caption";
  }
  if (editing && game.lblMarblesLeft.visible) {
    return "the count label is shown during custom setup";
  }
  const DragMode expected =
      game.customizing || game.timDemo.enabled ? DragMode::Manual : DragMode::Automatic;
  for (const CellImage& marble : game.imgMarble) {
    if (marble.exists && marble.dragMode != expected) {
      return "a marble has the wrong drag mode";
    }
  }
  if (game.timDemo.enabled == game.Entry(MenuEntryId::Custom).enabled) {
    return "the Custom entry is not disabled exactly while a demonstration runs";
  }
  for (CellIndex cell = 0; cell <= kHighestCell; ++cell) {
    if (game.imgMarble[cell].exists != (cell == 0 || IsPlayable(cell))) {
      return "a marble image exists where no cell is";
    }
  }
  if (game.imgMarble[0].visible || game.imgHole[0].visible) {
    return "a template image is shown";
  }
  return {};
}
