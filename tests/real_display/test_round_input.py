"""Presses outside the round shape pass through the window to the root window: no popup menu,
no window move, no change on the board. The same presses inside the circle do reach the game."""

import time

import xharness as H
from xharness import check

# Window points inside the window's square but outside the circle (root colour shows there).
OUTSIDE_CIRCLE = [(40, 40), (480, 470), (12, 300)]
# Sky inside the circle, on no cell: client (240, 400) lies below the board's last row.
INSIDE_SKY_CLIENT = (240, 400)


def no_popup_after(s, what):
    time.sleep(H.QUIET)
    popups = s.popup_windows()
    check(not popups, f"{what} opened a popup window: {popups}")


def body(s):
    start_geometry = s.window_geometry()
    shot = s.screenshot("start")
    for point in OUTSIDE_CIRCLE:
        check(H.is_root(s.win_pixel(shot, *point)),
              f"window point {point} does not show the root colour: {s.win_pixel(shot, *point)}")

    for point in OUTSIDE_CIRCLE:
        s.step(f"right-click at window point {point}, outside the circle")
        s.click(*s.win_to_screen(*point), button=3)
        no_popup_after(s, f"a right-click at window point {point}")

        s.step(f"left drag from window point {point}, outside the circle")
        x, y = s.win_to_screen(*point)
        s.drag((x, y), (x + 60, y + 40), steps=6)
        time.sleep(H.QUIET)
        geometry = s.window_geometry()
        check(geometry == start_geometry,
              f"the window moved from {start_geometry} to {geometry} on a drag outside its shape")
        s.move(5, 5)

    s.step("the board is untouched")
    shot = s.screenshot("after presses outside")
    check(s.board(shot) == H.START_POSITION, "the board changed after presses outside the circle")
    check(s.label_cells(shot) == {24}, "the count label moved")

    s.step("a right-click on the sky inside the circle opens the popup")
    sky_point = s.client_to_screen(*INSIDE_SKY_CLIENT)
    check(H.is_sky(shot.pixel(*sky_point)), f"client point {INSIDE_SKY_CLIENT} is not sky")
    s.click(*sky_point, button=3)
    popups = s.wait_for(s.popup_windows, "a popup window after a right-click inside the circle")
    check(len(popups) == 1, f"expected one popup window, found {popups}")

    s.step("Escape closes the popup")
    s.key("Escape")
    s.wait_for(lambda: not s.popup_windows(), "the popup closes on Escape")
    check(s.window_geometry() == start_geometry, "the window moved on a right-click")


if __name__ == "__main__":
    H.run("round_input", body)
