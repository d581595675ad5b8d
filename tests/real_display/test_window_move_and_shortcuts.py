"""Ctrl+click and Shift+click on the background undo and redo a real move; a left drag on the
background moves the window by the cursor's travel, also partly off the screen."""

import time

import xharness as H
from xharness import check

SKY_CLIENT = (50, 210)  # background left of the board, inside both shapes
AFTER_MOVE = (H.START_POSITION - {10, 17}) | {24}


def drag_background(s, travel, steps=8):
    """Drags the window by its background; returns (geometry before, geometry after)."""
    return s.drag_window_by(travel, SKY_CLIENT, steps=steps)


def body(s):
    shot = s.screenshot("start")
    glyph_32 = s.label_glyph(shot, 24)
    home = s.window_pos()

    s.step("make the move 10 -> 24 by dragging")
    s.drag(s.cell_middle(10), s.cell_middle(24), steps=5, before_release=lambda: s.wait_lifted(10))
    s.move(5, 5)
    shot = s.wait_until(lambda sh: s.board(sh) == AFTER_MOVE, "the move 10 -> 24 is made")
    glyph_31 = s.label_glyph(shot, 17)

    # Presses on cell images are not presses on the background: no undo, no window move.
    for cell, what in ((10, "the empty hole 10"), (3, "marble 3")):
        s.step(f"Ctrl+click on {what} undoes nothing")
        s.click(*s.cell_middle(cell), modifiers=("ctrl",))
        s.move(5, 5)
        time.sleep(0.5)
        shot = s.wait_until(lambda sh: s.board(sh) == AFTER_MOVE,
                            f"the board after the move, also after a Ctrl+click on {what}")
        check(s.label_cells(shot) == {17}, f"the label left cell 17 on a Ctrl+click on {what}")
    s.step("a left drag starting on the empty hole 17 does not move the window")
    hole = s.cell_middle(17)
    s.drag(hole, (hole[0] + 60, hole[1] + 40), steps=6)
    s.move(5, 5)
    time.sleep(0.5)
    check(s.window_pos() == home, f"the window moved to {s.window_pos()} on a drag from a hole")
    shot = s.screenshot("after drag from a hole")
    check(s.board(shot) == AFTER_MOVE, "the board changed on a drag from a hole")

    s.step("Ctrl+click on the background undoes the move")
    s.click(*s.client_to_screen(*SKY_CLIENT), modifiers=("ctrl",))
    shot = s.wait_until(lambda sh: s.board(sh) == H.START_POSITION,
                        "cells 10 and 17 show marbles again, 24 is empty")
    check(s.label_cells(shot) == {24}, f"after undo the label is on {sorted(s.label_cells(shot))}")
    check(s.label_glyph(shot, 24) == glyph_32, "after undo the label does not read as at start")
    check(s.window_pos() == home, "the window moved on Ctrl+click")

    s.step("Shift+click on the background redoes the move")
    s.click(*s.client_to_screen(*SKY_CLIENT), modifiers=("shift",))
    shot = s.wait_until(lambda sh: s.board(sh) == AFTER_MOVE, "the move 10 -> 24 is made again")
    check(s.label_cells(shot) == {17}, f"after redo the label is on {sorted(s.label_cells(shot))}")
    check(s.label_glyph(shot, 17) == glyph_31, "after redo the label does not read as after the move")
    check(s.window_pos() == home, "the window moved on Shift+click")

    s.step("a second Shift+click changes nothing: nothing left to redo")
    s.click(*s.client_to_screen(*SKY_CLIENT), modifiers=("shift",))
    time.sleep(0.5)
    shot = s.screenshot("second redo")
    check(s.board(shot) == AFTER_MOVE, "a Shift+click with nothing to redo changed the board")

    s.step("drag the background by (+60, +40)")
    drag_background(s, (60, 40))
    s.refresh_origin()
    s.move(5, 5)
    shot = s.wait_until(lambda sh: s.board(sh) == AFTER_MOVE,
                        "the board shows at the window's new place")

    s.step("drag the window partly off the screen, up and left")
    before, after = drag_background(s, (-360, -361), steps=10)
    check(after[0] < 0 and after[1] < 0, f"the window is at {after[:2]}, not off the top-left")
    s.refresh_origin()
    shot = s.wait_until(lambda sh: all(s.cell_has_marble(sh, c) for c in (32, 33, 45, 46)),
                        "the lower right marbles show at the window's new place")

    s.step("drag the window back and partly off the bottom-right")
    drag_background(s, (700, 500), steps=10)
    x, y, w, h = s.window_geometry()
    check(x + w > H.SCREEN_W and y + h > H.SCREEN_H,
          f"the window at ({x},{y}) does not reach past the bottom-right of the screen")


if __name__ == "__main__":
    H.run("window_move_and_shortcuts", body)
