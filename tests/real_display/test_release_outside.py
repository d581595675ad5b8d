"""A marble dragged out of the window and released there stays lifted, also while the pointer
passes over marbles and holes, until the pointer moves over the window's background, or until a
new drag starts: it goes home first, so the board never loses it."""

import time

import xharness as H
from xharness import check

SKY_CLIENT = (30, 210)  # background left of the board

# (marble, where it is released, as a window point or "screen" point, why)
CASES = [
    (10, ("screen", 100, 100), "outside the window's square"),
    (32, ("window", 40, 40), "inside the window's square, outside the circle"),
]


def body(s):
    for marble, (kind, x, y), where in CASES:
        s.step(f"drag marble {marble} and release it {where}")
        release_at = (x, y) if kind == "screen" else s.win_to_screen(x, y)
        check(H.is_root(s.screenshot().pixel(*release_at)),
              f"the release point {release_at} does not show the root colour")
        s.drag(s.cell_middle(marble), release_at, steps=6,
               before_release=lambda: s.wait_lifted(marble))
        time.sleep(H.QUIET)
        shot = s.screenshot(f"released {where}")
        check(s.cell_is_empty_hole(shot, marble),
              f"marble {marble} is back on its cell right after a release {where}")

        # Over other marbles, over an empty hole and over its own hole: it stays lifted.
        for cell in (3, 24, 31, marble):
            s.step(f"pointer onto cell {cell}: marble {marble} stays lifted")
            s.move(*s.cell_middle(cell))
            time.sleep(H.QUIET)
            shot = s.screenshot(f"pointer on cell {cell}")
            check(s.cell_is_empty_hole(shot, marble),
                  f"marble {marble} came back while the pointer moved onto cell {cell}")
            check(s.board(shot) == H.START_POSITION - {marble},
                  f"the board changed while the pointer moved onto cell {cell}")

        s.step(f"pointer onto the background: marble {marble} comes back")
        s.move(*s.client_to_screen(*SKY_CLIENT))
        s.wait_until(lambda sh: s.board(sh) == H.START_POSITION,
                     f"marble {marble} back on its cell after a move over the background")
        s.move(5, 5)

    s.step("marble 10 released outside, then at once a drag of 26 over 25 into 24")
    s.drag(s.cell_middle(10), (100, 100), steps=6, before_release=lambda: s.wait_lifted(10))
    s.drag(s.cell_middle(26), s.cell_middle(24), steps=4,
           before_release=lambda: s.wait_lifted(26))
    s.move(5, 5)
    after = (H.START_POSITION - {26, 25}) | {24}
    shot = s.wait_until(lambda sh: s.board(sh) == after,
                        "marble 10 back home and the move 26 -> 24 made: 31 marbles")
    check(s.label_cells(shot) == {25}, f"the label is on {sorted(s.label_cells(shot))}")

    s.step("a new game, and a drag after the returns still makes a move")
    s.choose_from_menu(downs=1)
    s.wait_until(lambda sh: s.board(sh) == H.START_POSITION, "the starting position")
    s.drag(s.cell_middle(10), s.cell_middle(24), steps=4, before_release=lambda: s.wait_lifted(10))
    s.wait_until(lambda sh: s.board(sh) == (H.START_POSITION - {10, 17}) | {24},
                 "the move 10 -> 24 is made")


if __name__ == "__main__":
    H.run("release_outside", body)
