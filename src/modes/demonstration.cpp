#include "modes/demonstration.h"

#include "main_window/drag_steps.h"
#include "modes/custom_setup.h"
#include "modes/initialize.h"
#include "rules/game.h"
#include "rules/jump.h"
#include "rules/new_game.h"

const std::array<RecordedMove, kDemoMoves> kDemoScript{{
    {22, 24}, {9, 23},  {14, 16}, {17, 15}, {19, 17}, {4, 18},  {25, 11}, {2, 4},
    {4, 18},  {30, 16}, {44, 30}, {39, 25}, {25, 11}, {11, 9},  {9, 23},  {23, 37},
    {28, 14}, {14, 16}, {16, 18}, {34, 32}, {31, 33}, {20, 34}, {34, 32}, {46, 44},
    {44, 30}, {29, 31}, {31, 33}, {33, 19}, {19, 17}, {17, 31}, {38, 24},
}};

void Demo(Game& game) {
  // The script needs an undisturbed board from the starting position on: a setup in progress is
  // ended first, so that no click can edit the board under the script, and a run in progress
  // starts again from its first row.
  if (game.customizing) {
    CustomDone(game);
  }
  game.demoTick = 0;

  NewGame(game);
  game.Entry(MenuEntryId::Custom).enabled = false;
  game.timDemo.enabled = true;
  ++game.timDemo.starts;
  SetMarbleDragMode(game, DragMode::Manual);
}

void DemoTimerTick(Game& game) {
  ++game.demoTick;
  if (game.Entry(MenuEntryId::Sound).checked && game.demoTick <= kDemoMoves) {
    PlayDropSound(game);
  }
  if (game.demoTick >= 1 && game.demoTick <= kDemoMoves) {
    const RecordedMove move = kDemoScript[static_cast<std::size_t>(game.demoTick - 1)];
    MarbleDragOver(game, move.from);
    HoleDragDrop(game, move.to, move.from);
  } else if (game.demoTick == kDemoLastTick) {
    Initialize(game);
    NewGame(game);
  }
}
