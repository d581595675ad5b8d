// A game menu entry picked at random, every entry alike; a separator is no entry.
#pragma once

#include <random>

#include "play/menu.h"

inline MenuEntryId RandomEntry(std::mt19937& random) {
  for (;;) {
    const MenuItem& row = kGameMenu[random() % kGameMenu.size()];
    if (row.id) {
      return *row.id;
    }
  }
}
