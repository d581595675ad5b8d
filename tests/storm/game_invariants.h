// The promises the game keeps after every event, whatever the player does.
#pragma once

#include <string>

#include "play/effects.h"
#include "rules/position.h"

class Game;

// Follows one game through a storm of events. Some promises concern the line of play as a whole,
// so the watch remembers the position that the current line starts from; others concern what one
// event changed, so it remembers the game as the event found it.
class GameWatch {
 public:
  explicit GameWatch(const Game& game);

  // Empty when every promise holds after an event that asked the desktop for these effects;
  // otherwise what is broken.
  std::string Broken(const Game& game, const Effects& effects);

 private:
  std::string BrokenDemonstration(const Game& game) const;
  void Remember(const Game& game);

  Position lineStart_;
  // The game before the event.
  Position board_;
  int movesMade_ = 0;
  int lineLength_ = 0;
  bool demonstration_ = false;
  int demoTick_ = 0;
};
