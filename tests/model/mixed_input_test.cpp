// The mouse and the keyboard on one board: a lifted marble belongs to the input that lifted it.
// The mouse's own rules (a marble released outside stays lifted, and goes home at the first move
// over the sky) hold only for a marble that a drag lifted; an action of the other input puts it
// home first and then does its own work; a menu, however opened, ends a drag.
#include <functional>
#include <initializer_list>
#include <string>

#include "game_fixture.h"

namespace {

class MixedInputTest : public PlayTest {
 public:
  void Keys(std::initializer_list<Key> keys) {
    for (const Key& key : keys) {
      PressKey(key);
    }
  }
  // Presses on a marble and moves off it: the marble is dragged, the left button held.
  void HoldDragOf(CellIndex cell) {
    mouse.Press(On(cell), kLeft);
    mouse.MoveBy(5, 5, kSky);
    ASSERT_TRUE(game.Dragging());
  }
};

struct Sequence {
  const char* name;
  std::function<void(MixedInputTest&)> run;  // ends with every button up
  std::optional<CellIndex> lifted;           // afterwards
  std::optional<LiftedBy> by;
  int movesMade;
  int menus;  // menus opened by the sequence
};

class MixedSequenceTest : public MixedInputTest, public ::testing::WithParamInterface<Sequence> {};

TEST_P(MixedSequenceTest, KeepsEveryMarbleAndLeavesTheMouseFree) {
  const Sequence& c = GetParam();
  DragToHole(22, 24);  // a move to take back: 31 marbles, holes on 22 and 23
  c.run(*this);

  EXPECT_EQ(LiftedCell(game), c.lifted);
  EXPECT_EQ(LiftedByOf(game), c.by);
  EXPECT_EQ(game.history().MovesMade(), c.movesMade);
  EXPECT_EQ(desktop.menus, c.menus);
  // No marble shown twice or lost: the lifted one is in the position, off its cell.
  EXPECT_EQ(Shown(game).MarbleCount() + (game.lifted() ? 1 : 0), game.MarblesLeft());
  EXPECT_EQ(game.MarblesLeft(), 32 - c.movesMade);
  // The mouse holds nothing: no drag, no window move, and a right press on the sky opens the menu.
  EXPECT_FALSE(game.Dragging());
  EXPECT_FALSE(game.MovingWindow());
  EXPECT_TRUE(mouse.Click(kSky, kRight).openMenu);
  EXPECT_EQ(LiftedCell(game), std::nullopt);  // the right press put any lifted marble home
}

using K = BoardKey;
using S = Shortcut;
INSTANTIATE_TEST_SUITE_P(
    Sequences, MixedSequenceTest,
    ::testing::Values(
        // A drag, then a key while the button is held: the drag ends and the release drops nothing.
        Sequence{"drag_then_arrow",
                 [](MixedInputTest& play) {
                   play.HoldDragOf(9);
                   play.Keys({K::Left});
                   play.mouse.Move(On(23));
                   play.mouse.Release(On(23), kLeft);  // 9 over 16 would be legal
                 },
                 std::nullopt, std::nullopt, 1, 0},
        Sequence{"drag_then_escape",
                 [](MixedInputTest& play) {
                   play.HoldDragOf(10);
                   play.Keys({K::Cancel});
                   play.mouse.Release(On(24), kLeft);
                 },
                 std::nullopt, std::nullopt, 1, 0},
        Sequence{"drag_then_space_lifts_under_the_ring_not_the_dragged_marble",
                 [](MixedInputTest& play) {
                   play.Keys({K::Down});  // the ring on 31
                   play.HoldDragOf(10);
                   play.Keys({K::Activate});
                   play.mouse.Release(On(24), kLeft);
                 },
                 31, LiftedBy::Keys, 1, 0},
        Sequence{"drag_then_ctrl_z_undoes",
                 [](MixedInputTest& play) {
                   play.HoldDragOf(10);
                   play.Keys({S::Undo});
                   play.mouse.Release(On(24), kLeft);
                 },
                 std::nullopt, std::nullopt, 0, 0},
        // The game menu from the keyboard during a drag: its popup takes the release.
        Sequence{"drag_then_menu_key",
                 [](MixedInputTest& play) {
                   play.HoldDragOf(10);
                   play.Keys({S::Menu});
                   play.mouse.PopupTakesTheReleases();
                 },
                 std::nullopt, std::nullopt, 1, 1},
        Sequence{"drag_then_menu_key_then_a_click_on_the_hole_makes_no_jump",
                 [](MixedInputTest& play) {
                   play.HoldDragOf(10);
                   play.Keys({S::Menu});
                   play.mouse.PopupTakesTheReleases();
                   play.mouse.Click(On(24), kLeft);
                 },
                 std::nullopt, std::nullopt, 1, 1},
        Sequence{"drag_then_menu_key_then_a_sky_drag_moves_the_window",
                 [](MixedInputTest& play) {
                   play.HoldDragOf(10);
                   play.Keys({S::Menu});
                   play.mouse.PopupTakesTheReleases();
                   const ScreenPoint before = play.desktop.window;
                   play.mouse.Press(kSky, kLeft);
                   play.mouse.MoveBy(10, 0, kSky);
                   EXPECT_EQ(play.desktop.window.x, before.x + 10);
                   play.mouse.Release(kSky, kLeft);
                 },
                 std::nullopt, std::nullopt, 1, 1},
        // A drag cancelled by keys is not remembered when keys later lift the same marble.
        Sequence{"drag_cancelled_then_the_same_marble_lifted_by_keys",
                 [](MixedInputTest& play) {
                   play.HoldDragOf(10);
                   play.Keys({K::Cancel});
                   play.mouse.Release(kSky, kLeft);
                   play.Keys({K::Up, K::Up, K::Activate});
                   EXPECT_FALSE(play.game.Dragging());
                 },
                 10, LiftedBy::Keys, 1, 0},
        Sequence{"drag_cancelled_then_keys_lift_it_and_a_click_on_a_hole_drops_nothing",
                 [](MixedInputTest& play) {
                   play.HoldDragOf(10);
                   play.Keys({K::Cancel});
                   play.mouse.Release(kSky, kLeft);
                   play.Keys({K::Up, K::Up, K::Activate});
                   play.mouse.Click(On(24), kLeft);  // 24 is not empty: try the hole 23
                   play.mouse.Click(On(23), kLeft);
                 },
                 std::nullopt, std::nullopt, 1, 0},
        // A marble lifted by keys, then the mouse.
        Sequence{"keys_lift_then_moves_over_the_sky_leave_it_lifted",
                 [](MixedInputTest& play) {
                   play.Keys({K::Down, K::Activate});  // 31
                   play.mouse.MoveBy(3, 0, kSky);
                   play.mouse.MoveBy(3, 0, On(3));
                   play.mouse.MoveBy(3, 0, kSky);
                   play.mouse.Release(kSky, kLeft);  // a release with no press of ours
                 },
                 31, LiftedBy::Keys, 1, 0},
        Sequence{"keys_lift_then_moves_over_the_sky_then_space_jumps",
                 [](MixedInputTest& play) {
                   play.Keys({K::Up, K::Up, K::Left, K::Activate});  // 9 over 16 into 23
                   play.mouse.MoveBy(3, 0, kSky);
                   play.Keys({K::Down, K::Down, K::Activate});
                 },
                 std::nullopt, std::nullopt, 2, 0},
        Sequence{"keys_lift_then_a_right_press_opens_the_menu",
                 [](MixedInputTest& play) {
                   play.Keys({K::Down, K::Activate});
                   EXPECT_TRUE(play.mouse.Click(kSky, kRight).openMenu);
                 },
                 std::nullopt, std::nullopt, 1, 1},
        Sequence{"keys_lift_then_a_drag_of_another_marble",
                 [](MixedInputTest& play) {
                   play.Keys({K::Down, K::Activate});  // 31 lifted
                   play.mouse.Press(On(9), kLeft);
                   EXPECT_EQ(LiftedCell(play.game), 9);
                   EXPECT_EQ(LiftedByOf(play.game), LiftedBy::Drag);
                   play.mouse.Move(On(23));
                   play.mouse.Release(On(23), kLeft);  // 9 over 16 into 23
                 },
                 std::nullopt, std::nullopt, 2, 0},
        Sequence{"keys_lift_then_a_sky_press",
                 [](MixedInputTest& play) {
                   play.Keys({K::Down, K::Activate});
                   play.mouse.Click(kSky, kLeft);
                 },
                 std::nullopt, std::nullopt, 1, 0},
        // A marble left lifted by a release outside the window, then keys.
        Sequence{"outside_release_then_space_makes_no_jump",
                 [](MixedInputTest& play) {
                   play.mouse.Drag(10, kOutside);
                   play.Keys(
                       {K::Activate});  // the ring shows on the centre, which holds 22's marble
                 },
                 24, LiftedBy::Keys, 1, 0},
        Sequence{"outside_release_then_up_and_space_lift_17",
                 [](MixedInputTest& play) {
                   play.mouse.Drag(10, kOutside);
                   play.Keys({K::Up, K::Activate});
                 },
                 17, LiftedBy::Keys, 1, 0},
        Sequence{"outside_release_then_escape",
                 [](MixedInputTest& play) {
                   play.mouse.Drag(10, kOutside);
                   play.Keys({K::Cancel});
                 },
                 std::nullopt, std::nullopt, 1, 0},
        Sequence{"outside_release_then_the_menu_key",
                 [](MixedInputTest& play) {
                   play.mouse.Drag(10, kOutside);
                   play.Keys({S::Menu});
                 },
                 std::nullopt, std::nullopt, 1, 1},
        Sequence{"outside_release_then_ctrl_y_with_nothing_to_redo",
                 [](MixedInputTest& play) {
                   play.mouse.Drag(10, kOutside);
                   play.Keys({S::Redo});
                 },
                 std::nullopt, std::nullopt, 1, 0}),
    CaseName());

}  // namespace
