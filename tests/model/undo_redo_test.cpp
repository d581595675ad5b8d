// Undo and redo over the move history, with long random lines of play.
#include <functional>
#include <random>

#include "game_fixture.h"
#include "main_window/background_mouse.h"
#include "rules/new_game.h"
#include "rules/undo_redo.h"

namespace {

using UndoRedoTest = LoadedGame;

struct NoOpWay {
  const char* name;
  std::function<void(Game&)> call;
};

class DisabledUndoRedoTest : public LoadedGame, public ::testing::WithParamInterface<NoOpWay> {};

// Right after a new game both entries are disabled: no way of calling them does anything.
TEST_P(DisabledUndoRedoTest, DoesNothingAfterNewGame) {
  DragToHole(game, 10, 24);
  NewGame(game);
  TurnSoundOn();
  const Snapshot before = Snap(game);
  GetParam().call(game);
  EXPECT_EQ(Snap(game), before);
  EXPECT_TRUE(platform.soundsPlayed.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, DisabledUndoRedoTest,
    ::testing::Values(
        NoOpWay{"Undo", [](Game& g) { Undo(g); }}, NoOpWay{"Redo", [](Game& g) { Redo(g); }},
        NoOpWay{"UndoEntry", [](Game& g) { ChooseMenuEntry(g, MenuEntryId::Undo); }},
        NoOpWay{"RedoEntry", [](Game& g) { ChooseMenuEntry(g, MenuEntryId::Redo); }},
        NoOpWay{"CtrlClick", [](Game& g) { FormMouseDown(g, kLeftButton, kCtrlKey, {}); }},
        NoOpWay{"ShiftClick", [](Game& g) { FormMouseDown(g, kLeftButton, kShiftKey, {}); }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(UndoRedoTest, UndoAndRedoOfTheFirstMove) {
  DragToHole(game, 10, 24);
  const Snapshot afterMove = Snap(game);

  Undo(game);
  EXPECT_EQ(ShownMarbles(game), StartPosition());
  EXPECT_EQ(game.marblesLeft, 32);
  EXPECT_EQ(game.CountCaption(), "32");
  EXPECT_EQ(game.lblMarblesLeft.position, kLabelOnCentre);
  EXPECT_EQ(game.moveCount, 0);
  EXPECT_FALSE(game.Entry(MenuEntryId::Undo).enabled);
  EXPECT_TRUE(game.Entry(MenuEntryId::Redo).enabled);
  EXPECT_EQ(game.moveHistory.Entry(1), (RecordedMove{10, 24}));  // kept for redo

  Redo(game);
  EXPECT_EQ(Snap(game), afterMove);
  EXPECT_EQ(game.lblMarblesLeft.position, (PixelPoint{231, 153}));
  EXPECT_FALSE(game.Entry(MenuEntryId::Redo).enabled);
  EXPECT_TRUE(game.Entry(MenuEntryId::Undo).enabled);
}

TEST_F(UndoRedoTest, EveryUndoAndRedoPlaysTheSoundWhenItIsOn) {
  DragToHole(game, 10, 24);
  DragToHole(game, 15, 17);
  TurnSoundOn();
  Undo(game);
  Undo(game);
  Redo(game);
  EXPECT_EQ(platform.soundsPlayed, std::vector<std::string>(3, DropWavPath()));
}

// A line of play kept by the test alone: the moves made and how many of them are in force.
struct ReferenceLine {
  std::vector<RecordedMove> moves;
  std::size_t inForce = 0;
  PixelPoint label = kLabelOnCentre;

  CellSet Position() const {
    CellSet marbles = StartPosition();
    for (std::size_t i = 0; i < inForce; ++i) {
      marbles.erase(moves[i].from);
      marbles.erase(moves[i].Jumped());
      marbles.insert(moves[i].to);
    }
    return marbles;
  }
};

void ExpectMatches(Game& game, const ReferenceLine& line) {
  // The two availability rules, read from the game's own state.
  EXPECT_EQ(game.Entry(MenuEntryId::Undo).enabled, game.moveCount >= 1);
  EXPECT_EQ(game.Entry(MenuEntryId::Redo).enabled,
            game.moveHistory.Entry(game.moveCount + 1).from != kNoCell);
  // And what they must amount to.
  EXPECT_EQ(game.Entry(MenuEntryId::Redo).enabled, line.inForce < line.moves.size());
  EXPECT_EQ(game.moveCount, static_cast<int>(line.inForce));
  EXPECT_EQ(game.marblesLeft, 32 - static_cast<int>(line.inForce));
  EXPECT_EQ(game.CountCaption(), std::to_string(32 - static_cast<int>(line.inForce)));
  EXPECT_EQ(ShownMarbles(game), line.Position());
  EXPECT_EQ(game.lblMarblesLeft.position, line.label);
  EXPECT_EQ(game.draggedMarble, kNoCell);
}

// Random moves, undos and redos from the starting position, checked against the test's own line
// after every step. Undo and redo are also tried while disabled, where they must do nothing.
TEST_F(UndoRedoTest, RandomPlayKeepsBoardCountsAndAvailabilityInStep) {
  TurnSoundOn();
  for (unsigned seed = 1; seed <= 150; ++seed) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    Choose(MenuEntryId::NewGame);
    ReferenceLine line;
    for (int step = 0; step < 120; ++step) {
      const std::size_t soundsBefore = platform.soundsPlayed.size();
      const auto jumps = LegalJumps(game);
      const unsigned pick = random() % 4;
      bool acted = true;
      if (pick < 2 && !jumps.empty()) {
        const auto [from, to] = jumps[random() % jumps.size()];
        DragToHole(game, from, to);
        line.moves.resize(line.inForce);
        line.moves.push_back({from, to});
        line.inForce = line.moves.size();
        line.label = CountLabelPositionOn(line.moves.back().Jumped());
      } else if (pick == 2 || (pick < 2 && step % 2 == 0)) {
        acted = line.inForce > 0;
        Undo(game);
        if (acted) {
          --line.inForce;
          line.label = CountLabelPositionOn(line.moves[line.inForce].to);
        }
      } else {
        acted = line.inForce < line.moves.size();
        Redo(game);
        if (acted) {
          ++line.inForce;
          line.label = CountLabelPositionOn(line.moves[line.inForce - 1].Jumped());
        }
      }
      EXPECT_EQ(platform.soundsPlayed.size(), soundsBefore + (acted ? 1 : 0));
      ExpectMatches(game, line);
      if (::testing::Test::HasFailure()) {
        return;
      }
    }
  }
}

// Plays random legal moves from the start until none is left; returns how many were made.
int PlayRandomGame(Game& game, std::mt19937& random, std::vector<Snapshot>* after = nullptr) {
  int moves = 0;
  for (auto jumps = LegalJumps(game); !jumps.empty(); jumps = LegalJumps(game)) {
    const auto [from, to] = jumps[random() % jumps.size()];
    DragToHole(game, from, to);
    ++moves;
    if (after != nullptr) {
      after->push_back(Snap(game));
    }
  }
  return moves;
}

TEST_F(UndoRedoTest, UndoingKMovesAndRedoingThemReturnsToTheSamePosition) {
  for (unsigned seed = 1; seed <= 150; ++seed) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    Choose(MenuEntryId::NewGame);
    std::vector<Snapshot> afterMove{Snap(game)};
    const int n = PlayRandomGame(game, random, &afterMove);
    const int k = static_cast<int>(random() % static_cast<unsigned>(n + 1));
    const Snapshot end = Snap(game);

    for (int i = 1; i <= k; ++i) {
      Undo(game);
      const Snapshot& earlier = afterMove[static_cast<std::size_t>(n - i)];
      EXPECT_EQ(ShownMarbles(game), earlier.marbles) << "after undo " << i;
      EXPECT_EQ(game.marblesLeft, earlier.marblesLeft);
      EXPECT_EQ(game.moveCount, earlier.moveCount);
    }
    for (int i = 1; i <= k; ++i) {
      EXPECT_TRUE(game.Entry(MenuEntryId::Redo).enabled) << "before redo " << i;
      Redo(game);
    }
    EXPECT_EQ(Snap(game), end) << "k = " << k << " of " << n;
    EXPECT_FALSE(game.Entry(MenuEntryId::Redo).enabled);
  }
}

TEST_F(UndoRedoTest, UndoingAWholeGameGivesBackTheStartAndRedoReplaysIt) {
  for (unsigned seed = 1; seed <= 100; ++seed) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    Choose(MenuEntryId::NewGame);
    const Snapshot start = Snap(game);
    const int n = PlayRandomGame(game, random);
    const Snapshot end = Snap(game);

    for (int i = 0; i < n; ++i) {
      Undo(game);
    }
    EXPECT_EQ(Snap(game), (Snapshot{start.marbles, 32, 0, kLabelOnCentre, true, false, true}));
    const Snapshot undoneAll = Snap(game);
    Undo(game);  // disabled now
    EXPECT_EQ(Snap(game), undoneAll);

    for (int i = 0; i < n; ++i) {
      Redo(game);
    }
    EXPECT_EQ(Snap(game), end);
  }
}

}  // namespace
