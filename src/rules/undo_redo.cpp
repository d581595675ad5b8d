#include "rules/undo_redo.h"

#include "rules/game.h"
#include "rules/jump.h"

// Neither step looks at the board: both set the three marble images from the recorded cells.

// A running demonstration plays its script on the board it left, so neither step runs under it.

void Undo(Game& game) {
  if (!game.Entry(MenuEntryId::Undo).enabled || game.timDemo.enabled) {
    return;
  }
  PlayDropSound(game);
  ++game.marblesLeft;
  const RecordedMove move = game.moveHistory.Entry(game.moveCount);
  game.SetMarbleShown(move.from, true);
  game.SetMarbleShown(move.Jumped(), true);
  PlaceCounterLabel(game, move.to);
  game.SetMarbleShown(move.to, false);
  --game.moveCount;
  if (game.moveCount == 0) {
    game.Entry(MenuEntryId::Undo).enabled = false;
  }
  game.Entry(MenuEntryId::Redo).enabled = true;
}

void Redo(Game& game) {
  if (!game.Entry(MenuEntryId::Redo).enabled || game.timDemo.enabled) {
    return;
  }
  PlayDropSound(game);
  --game.marblesLeft;
  ++game.moveCount;
  const RecordedMove move = game.moveHistory.Entry(game.moveCount);
  game.SetMarbleShown(move.from, false);
  game.SetMarbleShown(move.Jumped(), false);
  game.SetMarbleShown(move.to, true);
  PlaceCounterLabel(game, move.Jumped());
  if (game.moveHistory.Entry(game.moveCount + 1).from == kNoCell) {
    game.Entry(MenuEntryId::Redo).enabled = false;
  }
  game.Entry(MenuEntryId::Undo).enabled = true;
}
