"""A move made with a real mouse drag, and drags that must not make a move."""

import xharness as H
from xharness import check

AFTER_FIRST_MOVE = (H.START_POSITION - {10, 17}) | {24}

# Drags after the move 10 -> 24 that must leave the board alone: (marble, where it is dropped,
# why). A drop target is a cell index or a client point of the sky.
REFUSED_DRAGS = [
    (2, 17, "not in line with the target"),
    (3, 17, "jumps over the empty hole 10"),
    (4, 10, "one cell away, diagonally"),
    (16, 30, "onto a marble"),
    (2, 2, "back onto its own hole"),
    (22, ("sky", 30, 210), "onto the background"),
]


def drop_point(s, target):
    if isinstance(target, tuple):
        return s.client_to_screen(target[1], target[2])
    return s.cell_middle(target)


def body(s):
    shot = s.screenshot("start")
    glyph_32 = s.label_glyph(shot, 24)

    s.step("drag marble 10 onto the centre hole 24")
    s.drag(s.cell_middle(10), s.cell_middle(24), steps=6, before_release=lambda: s.wait_lifted(10))
    s.move(5, 5)
    shot = s.wait_until(lambda sh: s.board(sh) == AFTER_FIRST_MOVE,
                        "cells 10 and 17 empty, a marble on 24")
    check(s.cell_is_empty_hole(shot, 10) and s.cell_is_empty_hole(shot, 17),
          "cells 10 and 17 do not show empty rings")

    s.step("the count label moved onto the jumped hole 17 and changed")
    labels = s.label_cells(shot)
    check(labels == {17}, f"label text seen on cells {sorted(labels)}, expected only 17")
    glyph_31 = s.label_glyph(shot, 17)
    check(len(glyph_31) >= 8, "the label on cell 17 shows no full-grey digits")
    check(glyph_31 != glyph_32, "the label on cell 17 shows the same digits as at the start")

    for marble, target, why in REFUSED_DRAGS:
        s.step(f"drag marble {marble} to {target}: {why}")
        start = s.cell_middle(marble)
        end = drop_point(s, target)
        s.drag(start, end, steps=5 if start != end else 0,
               before_release=lambda: s.wait_lifted(marble))
        s.move(5, 5)
        shot = s.wait_until(lambda sh: s.board(sh) == AFTER_FIRST_MOVE,
                            f"marble {marble} back on its cell, board unchanged")
        check(s.label_cells(shot) == {17}, f"the label left cell 17 after a drag {why}")
        check(s.label_glyph(shot, 17) == glyph_31, f"the count changed after a drag {why}")


if __name__ == "__main__":
    H.run("drag_move", body)
