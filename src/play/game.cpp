#include "play/game.h"

#include "play/menu_choice.h"

Effects Game::Handle(const Command& command) {
  Effects effects = executor_.End(EndsOf(command));
  for (const Action& action : interpreter_.Interpret(command, line(), state())) {
    effects += executor_.Execute(action);
  }
  return effects;
}

Ends Game::EndsOf(const Command& command) const {
  return EndsBefore(command, {.line = line(), .state = state(), .dragging = Dragging()});
}

bool Game::CanChoose(MenuEntryId id) const {
  return ::CanChoose(line(), id);
}

bool Game::MarbleShownOn(CellIndex cell) const {
  return board().HasMarble(cell) && !(lifted() && lifted()->cell == cell);
}
