// The board played from the keyboard: the cursor's moves, lifting and jumping by keys through the
// same rule as a drag, custom setup, the demonstration, and the shortcuts.

#include <vector>

#include "game_fixture.h"

namespace {

class KeyboardTest : public PlayTest {
 public:
  Effects Press(Key key) { return PressKey(key); }
  void Press(const std::vector<Key>& keys) {
    for (const Key& key : keys) {
      Press(key);
    }
  }
  // Walks the cursor to a cell in a straight line from where it stands.
  void CursorTo(CellIndex cell) {
    while (game.cursor() != cell) {
      const int rows = CellRow(cell) - CellRow(game.cursor());
      const int columns = CellColumn(cell) - CellColumn(game.cursor());
      const CellIndex before = game.cursor();
      Press(rows < 0      ? BoardKey::Up
            : rows > 0    ? BoardKey::Down
            : columns < 0 ? BoardKey::Left
                          : BoardKey::Right);
      ASSERT_NE(game.cursor(), before) << "stuck on " << before << " on the way to " << cell;
    }
  }
};

struct CursorStep {
  const char* name;
  std::vector<Key> keys;
  CellIndex ends;
};

class CursorTest : public KeyboardTest, public ::testing::WithParamInterface<CursorStep> {};

// From the centre; the board's edges and the four corner blocks stop the cursor.
TEST_P(CursorTest, StaysOnThePlayableCells) {
  ASSERT_EQ(game.cursor(), kCentreCell);
  ASSERT_FALSE(game.cursorShown());
  Press(GetParam().keys);
  EXPECT_EQ(game.cursor(), GetParam().ends);
  EXPECT_TRUE(game.cursorShown());
}

using K = BoardKey;
using S = Shortcut;
INSTANTIATE_TEST_SUITE_P(
    Walks, CursorTest,
    ::testing::Values(
        CursorStep{"one_left", {K::Left}, 23},
        CursorStep{"left_edge_of_the_middle_row", {K::Left, K::Left, K::Left, K::Left}, 21},
        CursorStep{"right_edge_of_the_middle_row", {K::Right, K::Right, K::Right, K::Right}, 27},
        CursorStep{"top_edge", {K::Up, K::Up, K::Up, K::Up}, 3},
        CursorStep{"bottom_edge", {K::Down, K::Down, K::Down, K::Down}, 45},
        CursorStep{
            "top_arm_stops_before_the_top_left_block", {K::Up, K::Up, K::Up, K::Left, K::Left}, 2},
        CursorStep{"top_arm_stops_before_the_top_right_block",
                   {K::Up, K::Up, K::Up, K::Right, K::Right},
                   4},
        CursorStep{"left_arm_stops_below_the_top_left_block",
                   {K::Left, K::Left, K::Left, K::Up, K::Up},
                   14},
        CursorStep{"left_arm_stops_above_the_bottom_left_block",
                   {K::Left, K::Left, K::Left, K::Down, K::Down},
                   28},
        CursorStep{"right_arm_stops_below_the_top_right_block",
                   {K::Right, K::Right, K::Right, K::Up, K::Up},
                   20},
        CursorStep{"bottom_arm_stops_before_the_bottom_right_block",
                   {K::Down, K::Down, K::Down, K::Right, K::Right},
                   46},
        CursorStep{"round_an_inner_corner", {K::Up, K::Left, K::Up, K::Down, K::Left, K::Left}, 14},
        CursorStep{"activate_and_cancel_do_not_move_it", {K::Activate, K::Cancel}, 24}),
    CaseName());

TEST_F(KeyboardTest, AJumpByKeysIsTheSameAsADrop) {
  TurnSoundOn();
  Press({K::Up, K::Up, K::Activate});  // lift 10
  EXPECT_EQ(LiftedCell(game), 10);
  EXPECT_FALSE(game.MarbleShownOn(10));
  Press({K::Down, K::Down});
  EXPECT_EQ(Press(K::Activate).sounds, 1);  // onto 24: 10 over 17
  EXPECT_EQ(Shown(game), AfterFirstMovePicture());
  EXPECT_EQ(game.countLabelCell(), 17);
  EXPECT_EQ(game.history().At(1), (Move{10, 24}));
  EXPECT_TRUE(game.CanUndo());
  EXPECT_EQ(LiftedCell(game), std::nullopt);
}

struct RefusedByKeys {
  const char* name;
  CellIndex lift;
  std::vector<Key> then;  // after the lift
};

class RefusedKeyTest : public KeyboardTest, public ::testing::WithParamInterface<RefusedByKeys> {};

// Anything but a legal jump puts the marble back and changes nothing else, silently.
TEST_P(RefusedKeyTest, PutsTheMarbleBack) {
  TurnSoundOn();
  const Snapshot before = Snap(game);
  CursorTo(GetParam().lift);
  Press(K::Activate);
  ASSERT_EQ(LiftedCell(game), GetParam().lift);
  for (const Key& key : GetParam().then) {
    Press(key);
  }
  EXPECT_EQ(LiftedCell(game), std::nullopt);
  EXPECT_EQ(Snap(game), before);
  EXPECT_EQ(desktop.sounds, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedKeyTest,
    ::testing::Values(RefusedByKeys{"escape", 10, {K::Cancel}},
                      RefusedByKeys{"on_its_own_cell", 10, {K::Activate}},
                      RefusedByKeys{"onto_another_marble", 10, {K::Down, K::Activate}},
                      RefusedByKeys{"one_cell_from_the_hole", 31, {K::Up, K::Activate}},
                      RefusedByKeys{"far_from_the_hole_not_in_line",
                                    16,
                                    {K::Right, K::Right, K::Down, K::Activate}}),
    CaseName());

TEST_F(KeyboardTest, ActivateOnAHoleWithNothingLiftedDoesNothing) {
  Press(K::Activate);  // the centre is empty
  EXPECT_EQ(LiftedCell(game), std::nullopt);
  EXPECT_EQ(Snap(game), NewGameSnapshot());
}

TEST_F(KeyboardTest, InCustomSetupActivatePlacesAndRemoves) {
  ChooseEntry(MenuEntryId::Custom);
  Press({K::Activate, K::Up, K::Activate, K::Activate, K::Right, K::Activate});
  Position expected = Position::Empty();
  expected.Place(24);
  expected.Place(18);
  EXPECT_EQ(game.board(), expected);
  EXPECT_EQ(LiftedCell(game), std::nullopt);
}

// The board keys do nothing while the script plays; Undo and Redo work as their entries do.
TEST_F(KeyboardTest, BoardKeysDoNothingUnderTheDemonstration) {
  ChooseEntry(MenuEntryId::Demo);
  Tick();
  Tick();
  const Snapshot before = Snap(game);
  Press({K::Left, K::Left, K::Activate, K::Cancel, K::Up, K::Activate, K::Activate});
  EXPECT_EQ(Snap(game), before);
  Press(S::Undo);
  EXPECT_EQ(game.history().MovesMade(), 1);
  EXPECT_EQ(game.countLabelCell(), 23);  // the hole the second row filled
  Press(S::Redo);
  EXPECT_EQ(Snap(game), before);
  EXPECT_EQ(game.cursor(), kCentreCell);
  EXPECT_FALSE(game.cursorShown());
  // The menu still opens, on the cursor's cell, so the player can stop the run.
  const Effects menu = Press(S::Menu);
  EXPECT_TRUE(menu.openMenu);
  EXPECT_EQ(menu.menuAt, MenuPlace{OnCell{kCentreCell}});
}

// F1 asks the desktop for the help in every mode and changes nothing of the game: a marble the
// keys lifted stays up, the cursor stays, and a notice on show stays for the player to look up.
TEST_F(KeyboardTest, TheHelpKeyOpensTheHelpInEveryModeAndChangesNothing) {
  Effects help;
  help.openHelp = true;
  const auto pressHelp = [&](const char* where) {
    const Snapshot before = Snap(game);
    const std::optional<CellIndex> lifted = LiftedCell(game);
    const CellIndex cursor = game.cursor();
    const std::optional<Notice> notice = game.notice();
    EXPECT_EQ(Press(S::Help), help) << where;
    EXPECT_EQ(Snap(game), before) << where;
    EXPECT_EQ(LiftedCell(game), lifted) << where;
    EXPECT_EQ(game.cursor(), cursor) << where;
    EXPECT_EQ(game.notice(), notice) << where;
  };
  pressHelp("at the start");
  Press({K::Down, K::Activate});  // lift 31
  pressHelp("with a marble lifted by the keys");
  Press(K::Cancel);
  ChooseEntry(MenuEntryId::Custom);
  pressHelp("in a custom setup");
  Press(K::Hint);
  ASSERT_TRUE(game.notice().has_value());
  pressHelp("with a notice on show");
  ChooseEntry(MenuEntryId::Demo);
  Tick();
  pressHelp("in the demonstration");
  EXPECT_EQ(game.mode(), Mode::Demonstration);
}

TEST_F(KeyboardTest, ShortcutsDoWhatTheirEntriesDo) {
  EXPECT_EQ(Press(S::Undo), Effects{});  // nothing to take back
  EXPECT_EQ(Press(S::Redo), Effects{});
  DragToHole(10, 24);
  DragToHole(31, 17);  // 31 over 24 into 17
  TurnSoundOn();
  EXPECT_EQ(Press(S::Undo).sounds, 1);
  EXPECT_EQ(Shown(game), AfterFirstMovePicture());
  EXPECT_EQ(Press(S::Redo).sounds, 1);
  EXPECT_EQ(game.history().MovesMade(), 2);
  EXPECT_EQ(Press(S::Redo), Effects{});  // nothing waits
  EXPECT_FALSE(game.cursorShown());      // shortcuts are not board keys
}

// Undo from the keyboard with a marble lifted puts the marble back first, as every menu command
// does, so the board never shows a marble twice.
TEST_F(KeyboardTest, UndoPutsALiftedMarbleBackFirst) {
  DragToHole(10, 24);
  Press({K::Down, K::Activate});  // lift 31
  Press(S::Undo);
  EXPECT_EQ(LiftedCell(game), std::nullopt);
  EXPECT_EQ(Shown(game), StartPicture());
}

// With nothing to take back or make again, the shortcuts do nothing at all, as their disabled
// entries do: the marble stays lifted.
TEST_F(KeyboardTest, UndoAndRedoWithNothingToDoLeaveTheMarbleLifted) {
  Press({K::Down, K::Activate});  // lift 31
  Press(S::Undo);
  Press(S::Redo);
  EXPECT_EQ(LiftedCell(game), 31);
  EXPECT_EQ(LiftedByOf(game), LiftedBy::Keys);
}

TEST_F(KeyboardTest, ANewGameBringsTheCursorBackToTheCentre) {
  Press({K::Up, K::Left});
  ChooseEntry(MenuEntryId::NewGame);
  EXPECT_EQ(game.cursor(), kCentreCell);
}

TEST_F(KeyboardTest, AMousePressOnTheBoardHidesTheCursor) {
  Press(K::Right);
  mouse.Press(kOutside, kLeft);
  EXPECT_TRUE(game.cursorShown());  // not on the board
  mouse.Release(kOutside, kLeft);
  mouse.Click(kSky, kLeft);
  EXPECT_FALSE(game.cursorShown());
  EXPECT_EQ(game.cursor(), 25);
}

}  // namespace
