// The promises the game keeps after every event, whatever the player does.
#pragma once

#include <span>
#include <string>

#include "load_watch.h"
#include "play/command.h"
#include "play/effects.h"
#include "rules/position.h"

class Game;

// Follows one game through a storm of events. Some promises concern the line of play as a whole,
// so the watch follows the games on it (load_watch.h); others concern what one event changed, so
// it remembers the game as the event found it.
class GameWatch {
 public:
  explicit GameWatch(const Game& game);

  // Empty when every promise holds after an event that sent these commands and asked the desktop
  // for these effects; otherwise what is broken. A storm that sends no texts may leave the
  // commands out: the line then holds one game, whose start the watch sees when it has no moves.
  std::string Broken(const Game& game, const Effects& effects, std::span<const Command> sent = {});

  const LoadWatch& loads() const { return loads_; }

 private:
  std::string BrokenDemonstration(const Game& game) const;
  void Remember(const Game& game);

  LoadWatch loads_;
  // The game before the event.
  Position board_;
  int movesMade_ = 0;
  int lineLength_ = 0;
  bool demonstration_ = false;
  int demoTick_ = 0;
};
