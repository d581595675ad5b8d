"""A screen reader on a scaled display (QT_SCALE_FACTOR, given as the test's --scale): every cell
of the board, the count label and the hint's text are placed where they are drawn, in device
pixels, and asking what lies under a cell's drawn middle, from the window down, finds that
cell."""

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


def fits(box, drawn):
    """Extents as the screen reader reads them are the drawn (x, y, width, height), to a pixel."""
    return all(abs(got - want) <= 1
               for got, want in zip((box.x, box.y, box.width, box.height), drawn))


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

    s.step("the count label's extents are its drawn square on the centre")
    counts = [board.getChildAtIndex(i) for i in range(board.childCount)
              if (board.getChildAtIndex(i).name or "").startswith("剩余弹珠：")]
    check(len(counts) == 1, f"{len(counts)} count labels read")
    box = counts[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y = s.client_to_screen(*H.label_client(24))
    side = 17 * s.scale
    drawn = (x, y, side, side)
    check(fits(box, drawn),
          f"the count label reads at {(box.x, box.y, box.width, box.height)}, drawn at {drawn}")

    s.step("H: the hint's status text has the extents of its strip above the board")
    s.key("h")
    status = s.wait_for(lambda: next((node for node, _ in R.walk(app)
                                      if node.getRole() == pyatspi.ROLE_STATUS_BAR
                                      and R.showing(node)), None),
                        "the hint's status text shows", timeout=R.READ_BOUND)
    box = status.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    left, top, width, height = H.HINT_TEXT_STRIP
    drawn = (*s.win_to_screen(left, top), width * s.scale, height * s.scale)
    check(fits(box, drawn),
          f"the hint's text reads at {(box.x, box.y, box.width, box.height)}, drawn at {drawn}")


if __name__ == "__main__":
    written, scale, screen = H.scale_argument()
    R.run(f"screen_reader_scaled_{written}", body, scale=scale, screen=screen,
          program_env={"QT_SCALE_FACTOR": str(scale)})
