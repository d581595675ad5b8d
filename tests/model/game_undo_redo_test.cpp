// Undo and redo of the game's moves, from every source, over long random lines of play.
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "game_fixture.h"

namespace {

using GameUndoRedoTest = PlayTest;

struct Way {
  const char* name;
  std::function<void(PlayTest&)> call;
};

class UnavailableUndoRedoTest : public PlayTest, public ::testing::WithParamInterface<Way> {};

// Right after a new game there is nothing to undo or redo: no way of asking does anything.
TEST_P(UnavailableUndoRedoTest, DoesNothingAfterANewGame) {
  DragToHole(10, 24);
  ChooseEntry(MenuEntryId::NewGame);
  TurnSoundOn();
  const Snapshot before = Snap(game);
  const Desktop desktopBefore = desktop;
  GetParam().call(*this);
  EXPECT_EQ(Snap(game), before);
  EXPECT_EQ(desktop.sounds, desktopBefore.sounds);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, UnavailableUndoRedoTest,
    ::testing::Values(
        Way{"UndoKey", [](PlayTest& play) { play.PressKey(Shortcut::Undo); }},
        Way{"RedoKey", [](PlayTest& play) { play.PressKey(Shortcut::Redo); }},
        Way{"UndoEntry", [](PlayTest& play) { play.ChooseEntry(MenuEntryId::Undo); }},
        Way{"RedoEntry", [](PlayTest& play) { play.ChooseEntry(MenuEntryId::Redo); }},
        Way{"CtrlClick", [](PlayTest& play) { play.mouse.Click(kSky, kLeft, kCtrl); }},
        Way{"ShiftClick", [](PlayTest& play) { play.mouse.Click(kSky, kLeft, kShift); }}),
    CaseName());

TEST_F(GameUndoRedoTest, UndoAndRedoOfTheFirstMove) {
  DragToHole(10, 24);
  const Snapshot afterMove = Snap(game);

  Undo();
  // The count stands on the hole the undo emptied.
  EXPECT_EQ(Snap(game), (Snapshot{StartPicture(), 32, 0, 1, kCentreCell, true, false, true}));
  EXPECT_EQ(game.history().At(1), (Move{10, 24}));  // kept for redo

  Redo();
  EXPECT_EQ(Snap(game), afterMove);
  EXPECT_EQ(game.countLabelCell(), 17);
}

TEST_F(GameUndoRedoTest, EveryUndoAndRedoAsksForTheSoundWhenItIsOn) {
  DragToHole(10, 24);
  DragToHole(15, 17);
  TurnSoundOn();
  EXPECT_EQ(Undo(), Effects::Sounds(1));
  EXPECT_EQ(Undo(), Effects::Sounds(1));
  EXPECT_EQ(Redo(), Effects::Sounds(1));
  EXPECT_EQ(game.countLabelCell(), 17);
}

TEST_F(GameUndoRedoTest, ANewMoveAfterUndoDiscardsTheUndoneMoves) {
  DragToHole(10, 24);
  DragToHole(15, 17);
  DragToHole(29, 15);
  Undo();
  Undo();
  ASSERT_TRUE(game.CanRedo());

  DragToHole(19, 17);

  EXPECT_EQ(game.history().MovesMade(), 2);
  EXPECT_EQ(game.history().Length(), 2);
  EXPECT_EQ(game.history().At(2), (Move{19, 17}));
  EXPECT_FALSE(game.CanRedo());
  const Snapshot afterNewMove = Snap(game);
  Redo();
  EXPECT_EQ(Snap(game), afterNewMove);

  // What can be redone now is the new move, not the discarded 15 -> 17.
  Undo();
  Redo();
  EXPECT_EQ(Snap(game), afterNewMove);
  EXPECT_FALSE(game.CanRedo());
}

// A line of play kept by the test alone: the moves made and how many of them are in force.
struct ReferenceLine {
  std::vector<Move> moves;
  std::size_t inForce = 0;
  CellIndex label = kCentreCell;

  Position Marbles() const {
    Position marbles = StartPicture();
    for (std::size_t i = 0; i < inForce; ++i) {
      marbles.Remove(moves[i].from);
      marbles.Remove(moves[i].Jumped());
      marbles.Place(moves[i].to);
    }
    return marbles;
  }
};

void ExpectMatches(const Game& game, const ReferenceLine& line) {
  const int inForce = static_cast<int>(line.inForce);
  EXPECT_EQ(Snap(game),
            (Snapshot{line.Marbles(), 32 - inForce, inForce, static_cast<int>(line.moves.size()),
                      line.label, true, line.inForce > 0, line.inForce < line.moves.size()}));
  EXPECT_EQ(LiftedCell(game), std::nullopt);
}

// Random moves, undos and redos from the start, checked against the test's own line after every
// step. Undo and redo are also tried when there is nothing to take back, where they must do
// nothing.
TEST_F(GameUndoRedoTest, RandomPlayKeepsBoardCountAndAvailabilityInStep) {
  TurnSoundOn();
  for (unsigned seed = 1; seed <= 150; ++seed) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    ChooseEntry(MenuEntryId::NewGame);
    ReferenceLine line;
    for (int step = 0; step < 120; ++step) {
      const auto jumps = LegalJumps(game.board());
      const unsigned pick = random() % 4;
      Effects effects;
      bool acted = true;
      if (pick < 2 && !jumps.empty()) {
        const Move move = jumps[random() % jumps.size()];
        effects = DragToHole(move.from, move.to);
        line.moves.resize(line.inForce);
        line.moves.push_back(move);
        line.inForce = line.moves.size();
        line.label = move.Jumped();
      } else if (pick == 2 || (pick < 2 && step % 2 == 0)) {
        acted = line.inForce > 0;
        effects = Undo();
        if (acted) {
          --line.inForce;
          line.label = line.moves[line.inForce].to;
        }
      } else {
        acted = line.inForce < line.moves.size();
        effects = Redo();
        if (acted) {
          ++line.inForce;
          line.label = line.moves[line.inForce - 1].Jumped();
        }
      }
      EXPECT_EQ(effects, Effects::Sounds(acted ? 1 : 0));
      ExpectMatches(game, line);
      if (HasFailure()) {
        return;
      }
    }
  }
}

class UndoRedoLineTest : public PlayTest {
 protected:
  // Plays random legal moves until none is left; returns what was seen after each move, the start
  // first.
  std::vector<Snapshot> PlayRandomGame(std::mt19937& random) {
    std::vector<Snapshot> seen{Snap(game)};
    for (auto jumps = LegalJumps(game.board()); !jumps.empty(); jumps = LegalJumps(game.board())) {
      const Move move = jumps[random() % jumps.size()];
      DragToHole(move.from, move.to);
      seen.push_back(Snap(game));
    }
    return seen;
  }
};

TEST_F(UndoRedoLineTest, UndoingKMovesAndRedoingThemReturnsToTheSamePosition) {
  for (unsigned seed = 1; seed <= 150; ++seed) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    ChooseEntry(MenuEntryId::NewGame);
    const std::vector<Snapshot> seen = PlayRandomGame(random);
    const int n = static_cast<int>(seen.size()) - 1;
    const int k = static_cast<int>(random() % static_cast<unsigned>(n + 1));

    for (int i = 1; i <= k; ++i) {
      Undo();
      const Snapshot& earlier = seen[static_cast<std::size_t>(n - i)];
      EXPECT_EQ(Shown(game), earlier.shown) << "after undo " << i;
      EXPECT_EQ(game.MarblesLeft(), earlier.marblesLeft);
      EXPECT_EQ(game.history().MovesMade(), earlier.movesMade);
    }
    for (int i = 1; i <= k; ++i) {
      EXPECT_TRUE(game.CanRedo()) << "before redo " << i;
      Redo();
    }
    EXPECT_EQ(Snap(game), seen.back()) << "k = " << k << " of " << n;
  }
}

TEST_F(UndoRedoLineTest, UndoingAWholeGameGivesBackTheStartAndRedoReplaysIt) {
  for (unsigned seed = 1; seed <= 100; ++seed) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    ChooseEntry(MenuEntryId::NewGame);
    const std::vector<Snapshot> seen = PlayRandomGame(random);
    const int n = static_cast<int>(seen.size()) - 1;

    for (int i = 0; i < n; ++i) {
      Undo();
    }
    EXPECT_EQ(Snap(game), (Snapshot{StartPicture(), 32, 0, n, kCentreCell, true, false, n > 0}));
    const Snapshot undoneAll = Snap(game);
    EXPECT_EQ(Undo(), Effects{});  // nothing left to undo
    EXPECT_EQ(Snap(game), undoneAll);

    for (int i = 0; i < n; ++i) {
      Redo();
    }
    EXPECT_EQ(Snap(game), seen.back());
  }
}

}  // namespace
