// The rule check and the move that a drop on a hole runs.
#include "game_fixture.h"
#include "modes/demonstration.h"
#include "rules/undo_redo.h"

namespace {

using JumpTest = LoadedGame;

TEST_F(JumpTest, FirstMoveTenOverSeventeenIntoTheCentre) {
  DragToHole(game, 10, 24);

  CellSet expected = StartPosition();
  expected.erase(10);
  expected.erase(17);
  expected.insert(24);
  EXPECT_EQ(ShownMarbles(game), expected);
  EXPECT_EQ(game.moveCount, 1);
  EXPECT_EQ(game.moveHistory.Entry(1), (RecordedMove{10, 24}));
  EXPECT_EQ(game.moveHistory.Entry(2), RecordedMove{});
  EXPECT_EQ(game.marblesLeft, 31);
  EXPECT_EQ(game.CountCaption(), "31");
  EXPECT_EQ(game.lblMarblesLeft.position, (PixelPoint{231, 153}));
  EXPECT_TRUE(game.Entry(MenuEntryId::Undo).enabled);
  EXPECT_FALSE(game.Entry(MenuEntryId::Redo).enabled);
  EXPECT_EQ(game.draggedMarble, kNoCell);
  EXPECT_TRUE(platform.soundsPlayed.empty());  // sound starts off
}

struct IllegalDrop {
  const char* name;
  CellIndex from;
  CellIndex to;
  CellIndex alsoEmpty;  // emptied besides 10 and 17, kNoCell for none
};

class IllegalDropTest : public LoadedGame, public ::testing::WithParamInterface<IllegalDrop> {};

// Each case starts after the move 10 -> 24, which leaves 10 and 17 empty. Every refused drop puts
// the marble back and changes nothing else, not even with the sound on.
TEST_P(IllegalDropTest, ReturnsTheMarbleAndChangesNothingElse) {
  const IllegalDrop& c = GetParam();
  DragToHole(game, 10, 24);
  if (c.alsoEmpty != kNoCell) {
    game.SetMarbleShown(c.alsoEmpty, false);
  }
  TurnSoundOn();
  platform.soundsPlayed.clear();
  ASSERT_TRUE(game.MarbleShown(c.from));
  const Snapshot before = Snap(game);

  MarbleDragOver(game, c.from);
  ASSERT_FALSE(game.MarbleShown(c.from));
  HoleDragDrop(game, c.to, c.from);

  EXPECT_EQ(Snap(game), before);
  EXPECT_EQ(game.draggedMarble, kNoCell);
  EXPECT_EQ(game.moveHistory.Entry(1), (RecordedMove{10, 24}));
  EXPECT_EQ(game.moveHistory.Entry(2), RecordedMove{});
  EXPECT_TRUE(platform.soundsPlayed.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Drops, IllegalDropTest,
    ::testing::Values(IllegalDrop{"back_on_own_hole", 3, 3, kNoCell},
                      IllegalDrop{"one_cell_in_a_column", 3, 10, kNoCell},
                      IllegalDrop{"one_cell_in_a_row", 16, 17, kNoCell},
                      IllegalDrop{"three_cells_in_a_column", 31, 10, kNoCell},
                      IllegalDrop{"three_cells_in_a_row", 14, 17, kNoCell},
                      IllegalDrop{"four_cells_over_a_marble", 14, 18, 18},
                      IllegalDrop{"diagonal_two_by_two", 22, 10, kNoCell},
                      IllegalDrop{"over_an_empty_hole", 3, 17, kNoCell},
                      // Indexes two apart that lie in different rows: (2,5) to (3,0).
                      IllegalDrop{"index_two_apart_across_row_end", 19, 21, 21},
                      IllegalDrop{"index_two_apart_across_row_start", 27, 29, 29}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(JumpTest, SoundSettingOnlyDecidesWhetherTheDropSoundPlays) {
  platform.appPath = "/home/player/games";
  DragToHole(game, 10, 24);
  const Snapshot silent = Snap(game);
  EXPECT_TRUE(platform.soundsPlayed.empty());

  Choose(MenuEntryId::NewGame);
  TurnSoundOn();
  DragToHole(game, 10, 24);
  EXPECT_EQ(Snap(game), silent);
  EXPECT_EQ(platform.soundsPlayed, std::vector<std::string>{"/home/player/games/Drop.wav"});
}

TEST_F(JumpTest, NewMoveAfterUndoDiscardsTheUndoneMoves) {
  DragToHole(game, 10, 24);
  DragToHole(game, 15, 17);
  DragToHole(game, 29, 15);
  Undo(game);
  Undo(game);
  ASSERT_TRUE(game.Entry(MenuEntryId::Redo).enabled);

  DragToHole(game, 19, 17);

  EXPECT_EQ(game.moveCount, 2);
  EXPECT_EQ(game.moveHistory.Entry(2), (RecordedMove{19, 17}));
  EXPECT_EQ(game.moveHistory.Entry(3), RecordedMove{});
  EXPECT_FALSE(game.Entry(MenuEntryId::Redo).enabled);
  const Snapshot afterNewMove = Snap(game);
  Redo(game);
  EXPECT_EQ(Snap(game), afterNewMove);

  // What can be redone now is the new move, not the discarded 15 -> 17.
  Undo(game);
  Redo(game);
  EXPECT_EQ(Snap(game), afterNewMove);
  EXPECT_FALSE(game.Entry(MenuEntryId::Redo).enabled);
}

TEST_F(JumpTest, ThirtyOneMovesLeaveOneMarbleAndNothingElseHappens) {
  for (const RecordedMove& move : kDemoScript) {
    const int before = game.moveCount;
    DragToHole(game, move.from, move.to);
    ASSERT_EQ(game.moveCount, before + 1) << move.from << " -> " << move.to;
  }
  EXPECT_EQ(ShownMarbles(game), CellSet{kCentreCell});
  EXPECT_EQ(game.marblesLeft, 1);
  EXPECT_EQ(game.CountCaption(), "1");
  EXPECT_EQ(game.moveHistory.Entry(32), RecordedMove{});
  EXPECT_TRUE(game.Entry(MenuEntryId::Undo).enabled);
  EXPECT_FALSE(game.Entry(MenuEntryId::Redo).enabled);
  EXPECT_EQ(platform.gameMenuOpenings + platform.aboutOpenings + platform.endProgramCalls, 0);
  EXPECT_FALSE(game.timDemo.enabled);
}

// The history has room for 34 moves: the 34th writes its end marker into entry 35, the last one.
// No move may write beyond the table.
TEST_F(JumpTest, HistoryTableHoldsThirtyFourMovesAndNeverWritesPastItsEnd) {
  ShowOnly(game, {10, 17});
  game.moveCount = 33;
  game.Entry(MenuEntryId::Undo).enabled = true;
  DragToHole(game, 10, 24);
  EXPECT_EQ(game.moveCount, 34);
  EXPECT_EQ(game.moveHistory.Entry(34), (RecordedMove{10, 24}));
  EXPECT_EQ(game.moveHistory.Entry(35), RecordedMove{});

  ShowOnly(game, {31, 38});
  DragToHole(game, 38, 24);
  EXPECT_EQ(game.moveCount, 34);
  EXPECT_EQ(ShownMarbles(game), (CellSet{31, 38}));
  EXPECT_EQ(game.moveHistory.Entry(35), RecordedMove{});
  EXPECT_FALSE(game.Entry(MenuEntryId::Redo).enabled);
}

}  // namespace
