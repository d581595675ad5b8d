"""A screen reader on a scaled display (QT_SCALE_FACTOR, given as the test's --scale): every cell
of the board is placed where it is drawn, in device pixels, and asking what lies under a cell's
drawn middle, from the window down, finds that cell."""

import argparse
import sys

import pyatspi

import screen_reader as R
import xharness as H
from xharness import check


def find_board(app):
    boards = [node for node, _ in R.walk(app) if node.name == "棋盘"]
    check(len(boards) == 1, f"{len(boards)} boards read")
    return boards[0]


def under_point(node, x, y):
    """The deepest object under a screen point, asked from node downwards."""
    while True:
        child = node.queryComponent().getAccessibleAtPoint(x, y, pyatspi.DESKTOP_COORDS)
        if child is None or child == node:
            return node
        node = child


def body(s):
    s.step("the program shows on the accessibility bus")
    app = s.wait_for(R.program_app, "an application named tolvaro", timeout=R.READ_BOUND)
    board = s.wait_for(lambda: find_board(app), "the board", timeout=R.READ_BOUND)
    frame = next(node for node, _ in R.walk(app)
                 if node.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW))

    s.step("each cell's extents hold its drawn middle, and the hit test finds it there")
    misplaced, missed = [], []
    for index in range(board.childCount):
        node = board.getChildAtIndex(index)
        cell = R.cell_of_name(node.name)
        if cell is None:
            continue
        x, y = s.cell_middle(cell)
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        if not (box.x <= x < box.x + box.width and box.y <= y < box.y + box.height):
            misplaced.append((cell, (x, y), (box.x, box.y, box.width, box.height)))
        found = under_point(frame, x, y)
        if R.cell_of_name(found.name) != cell:
            missed.append((cell, (x, y), found.name))
    check(not misplaced, f"cells placed off their drawn middle: {misplaced[:4]}")
    check(not missed, f"the hit test at a cell's middle found another object: {missed[:4]}")


if __name__ == "__main__":
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("--scale", required=True)
    known, rest = parser.parse_known_args()
    sys.argv = [sys.argv[0], *rest]
    scale = float(known.scale)
    R.run(f"screen_reader_scaled_{known.scale}", body, scale=scale,
          screen=(round(H.SCREEN_W * scale), round(H.SCREEN_H * scale)),
          program_env={"QT_SCALE_FACTOR": str(scale)})
