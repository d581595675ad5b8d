// The promises the game keeps after every event, whatever the player does.
#pragma once

#include <string>

struct Game;

// Empty when every promise holds; otherwise what is broken.
std::string BrokenInvariant(Game& game);
