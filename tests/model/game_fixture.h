// A freshly loaded game on a recording desktop, and small readers of the board that the tests
// share.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <utility>
#include <vector>

#include "fake_platform.h"
#include "main_window/drag_steps.h"
#include "main_window/form_load.h"
#include "modes/menu_commands.h"
#include "rules/game.h"
#include "rules/jump.h"

using CellSet = std::set<CellIndex>;

// The count label's place on the centre cell, whose image stands at (224, 194).
constexpr PixelPoint kLabelOnCentre{231, 203};

inline CellSet PlayableCells() {
  CellSet cells;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (IsPlayable(cell)) {
      cells.insert(static_cast<CellIndex>(cell));
    }
  }
  return cells;
}

inline CellSet StartPosition() {
  CellSet cells = PlayableCells();
  cells.erase(kCentreCell);
  return cells;
}

// Every cell whose marble image is shown, the template element 0 included if it were.
inline CellSet ShownMarbles(const Game& game) {
  CellSet cells;
  for (CellIndex cell = 0; cell <= kHighestCell; ++cell) {
    if (game.MarbleShown(cell)) {
      cells.insert(cell);
    }
  }
  return cells;
}

inline void ShowOnly(Game& game, const CellSet& marbles) {
  for (CellIndex cell = 0; cell <= kHighestCell; ++cell) {
    game.SetMarbleShown(cell, marbles.contains(cell));
  }
}

// What a player sees and what undo and redo act on.
struct Snapshot {
  CellSet marbles;
  int marblesLeft = 0;
  int moveCount = 0;
  PixelPoint label;
  bool labelShown = false;
  bool undoEnabled = false;
  bool redoEnabled = false;
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

inline Snapshot Snap(Game& game) {
  return {ShownMarbles(game),
          game.marblesLeft,
          game.moveCount,
          game.lblMarblesLeft.position,
          game.lblMarblesLeft.visible,
          game.Entry(MenuEntryId::Undo).enabled,
          game.Entry(MenuEntryId::Redo).enabled};
}

inline std::ostream& operator<<(std::ostream& out, const PixelPoint& point) {
  return out << "(" << point.x << ", " << point.y << ")";
}

inline void PrintTo(const Snapshot& snap, std::ostream* out) {
  *out << "{marbles";
  for (CellIndex cell : snap.marbles) {
    *out << " " << cell;
  }
  *out << "; left " << snap.marblesLeft << "; moves " << snap.moveCount << "; label " << snap.label
       << (snap.labelShown ? " shown" : " hidden") << "; undo " << snap.undoEnabled << "; redo "
       << snap.redoEnabled << "}";
}

// A player's drag of the marble on from, released over the hole of to.
inline void DragToHole(Game& game, CellIndex from, CellIndex to) {
  MarbleDragOver(game, from);
  HoleDragDrop(game, to, from);
}

// The jumps the rule allows on the shown position: a marble, a marble next to it in a line and an
// empty playable cell beyond.
inline std::vector<std::pair<CellIndex, CellIndex>> LegalJumps(const Game& game) {
  std::vector<std::pair<CellIndex, CellIndex>> jumps;
  constexpr int kSteps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (int from = 0; from <= kHighestCell; ++from) {
    if (!IsPlayable(from) || !game.MarbleShown(from)) {
      continue;
    }
    for (const auto& step : kSteps) {
      const int row = CellRow(from) + 2 * step[0];
      const int column = CellColumn(from) + 2 * step[1];
      if (row < 0 || row >= kGridSize || column < 0 || column >= kGridSize) {
        continue;
      }
      const int to = CellAt(row, column);
      const int over = CellAt(CellRow(from) + step[0], CellColumn(from) + step[1]);
      if (IsPlayable(to) && !game.MarbleShown(to) && game.MarbleShown(over)) {
        jumps.emplace_back(static_cast<CellIndex>(from), static_cast<CellIndex>(to));
      }
    }
  }
  return jumps;
}

// A game after the main window's load step.
class LoadedGame : public ::testing::Test {
 protected:
  LoadedGame() { FormLoad(game); }

  void Choose(MenuEntryId id) { ChooseMenuEntry(game, id); }
  void TurnSoundOn() {
    if (!game.Entry(MenuEntryId::Sound).checked) {
      Choose(MenuEntryId::Sound);
    }
  }
  std::string DropWavPath() const { return platform.appPath + "/Drop.wav"; }

  FakePlatform platform;
  Game game{platform};
};
