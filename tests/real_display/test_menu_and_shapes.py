"""The game menu pops up at the cursor on a right-click on the background; choosing the
cross-shaped window cuts the window to a cross, choosing the round window brings the circle
back. Presses where the shape cuts the window away pass through to the root window."""

import time

import xharness as H
from xharness import check

# Client point of sky that lies inside both shapes, left of the board; a menu opened there
# fits below and right of the cursor.
SKY_CLIENT = (50, 210)

# Window points: (point, seen in the cross shape, seen in the round shape)
SHAPE_PIXELS = [
    ((100, 100), "root", "sky"),   # inside the circle, outside the cross
    ((50, 200), "sky", "sky"),     # inside both
    ((40, 237), "root", "sky"),    # inside the circle, left of the cross
    ((243, 20), "root", "root"),   # above both
    ((160, 60), "sky", "sky"),     # top of the cross's vertical bar
    ((430, 420), "root", "root"),  # outside both
]


def open_menu(s):
    cursor = s.client_to_screen(*SKY_CLIENT)
    s.click(*cursor, button=3)
    popups = s.wait_for(s.popup_windows, "the game menu pops up")
    check(len(popups) == 1, f"expected one popup window, found {popups}")
    time.sleep(0.2)  # let the menu take the keyboard before keys are sent
    return cursor, popups[0]


def choose(s, downs, name):
    """Opens the menu and chooses the entry reached with `downs` presses of Down."""
    s.step(f"choose {name} from the menu")
    open_menu(s)
    s.key(*["Down"] * downs, "Return")
    s.wait_for(lambda: not s.popup_windows(), "the menu closes after choosing an entry")


def check_shape(s, shape):
    column = 1 if shape == "cross" else 2

    def shows_shape(shot):
        for row in SHAPE_PIXELS:
            colour = s.win_pixel(shot, *row[0])
            if not (H.is_root(colour) if row[column] == "root" else H.is_sky(colour)):
                return False
        return True

    shot = s.wait_until(shows_shape, f"the window shows the {shape} shape")
    check(s.board(shot) == H.START_POSITION, f"the board changed with the {shape} shape")


def body(s):
    s.step("right-click on the background: the menu pops up at the cursor")
    (cx, cy), (_, px, py, pw, ph) = open_menu(s)
    check(abs(px - cx) <= 3 or abs(px + pw - cx) <= 3,
          f"the menu's left or right edge ({px}, {px + pw}) is not at the cursor's x {cx}")
    check(abs(py - cy) <= 3 or abs(py + ph - cy) <= 3,
          f"the menu's top or bottom edge ({py}, {py + ph}) is not at the cursor's y {cy}")
    check(ph > pw // 2, f"the menu ({pw}x{ph}) is too low for its entries")
    s.key("Escape")
    s.wait_for(lambda: not s.popup_windows(), "the menu closes on Escape")

    # The enabled entries at start-up: New game, Custom, Demonstration, Cross, Round, ...
    choose(s, H.START_MENU_ORDER.index("十字窗体") + 1, "十字窗体 (cross-shaped window)")
    s.step("the window is a cross")
    check_shape(s, "cross")
    check(s.window_geometry()[:2] == H.CENTRED_WINDOW, "the window moved when its shape changed")

    s.step("a right-click inside the circle but outside the cross passes through")
    s.click(*s.win_to_screen(100, 100), button=3)
    time.sleep(H.QUIET)
    check(not s.popup_windows(), "a right-click outside the cross opened a popup")

    s.step("choosing the cross again keeps the cross")
    choose(s, H.START_MENU_ORDER.index("十字窗体") + 1, "十字窗体 again")
    check_shape(s, "cross")

    choose(s, H.START_MENU_ORDER.index("圆形窗体") + 1, "圆形窗体 (round window)")
    s.step("the window is round again")
    check_shape(s, "round")

    s.step("a right-click at window point (100, 100) now reaches the game")
    s.click(*s.win_to_screen(100, 100), button=3)
    s.wait_for(s.popup_windows, "the menu pops up on a right-click inside the circle")
    s.key("Escape")
    s.wait_for(lambda: not s.popup_windows(), "the menu closes on Escape")


if __name__ == "__main__":
    H.run("menu_and_shapes", body)
