"""The whole game by keyboard alone, on a real display with real key presses. No ring shows until
a board key is pressed. The arrows then move a ring from cell to cell, Space lifts the marble
under it and Space again makes the jump to the ring's cell; the demonstration's 31 moves played
this way leave one marble in the centre with the count at 1. Ctrl+Z and Ctrl+Y take a move back
and make it again, Enter and Escape lift and put back, Shift+F10 opens the game menu on the ring's
cell, and a mouse click on the board hides the ring."""

import time
from collections import deque

import xharness as H
from xharness import check


def path_keys(start, goal):
    """Arrow keys that walk the ring from one playable cell to another over playable cells."""
    steps = {"Left": (0, -1), "Right": (0, 1), "Up": (-1, 0), "Down": (1, 0)}
    queue = deque([(start, [])])
    seen = {start}
    while queue:
        cell, keys = queue.popleft()
        if cell == goal:
            return keys
        row, col = H.cell_row_col(cell)
        for key, (dr, dc) in steps.items():
            nr, nc = row + dr, col + dc
            nxt = nr * 7 + nc
            if 0 <= nr < 7 and 0 <= nc < 7 and nxt in H.PLAYABLE and nxt not in seen:
                seen.add(nxt)
                queue.append((nxt, keys + [key]))
    raise ValueError(f"no path from {start} to {goal}")


def body(s):
    s.step("no ring before a key is pressed")
    shot = s.screenshot("start")
    check(not H.ring_cells(s, shot), f"a ring shows on {sorted(H.ring_cells(s, shot))} at start")

    s.step("an arrow key shows the ring, one cell from the centre")
    s.key("Left")
    s.wait_until(lambda sh: H.ring_cells(s, sh) == {23}, "the ring around cell 23")
    cursor = 23

    s.step("Enter lifts marble 23, Escape puts it back")
    s.key("Return")
    s.wait_lifted(23)
    s.key("Escape")
    s.wait_until(lambda sh: s.board(sh) == H.START_POSITION, "marble 23 back on its cell")

    positions, jumped = H.play_moves(H.DEMO_SCRIPT)
    for k, (source, target) in enumerate(H.DEMO_SCRIPT, start=1):
        s.step(f"move {k}: {source} -> {target} by keys")
        s.key(*path_keys(cursor, source), "space")
        s.key(*path_keys(source, target), "space")
        cursor = target
        if k % 5 == 0 or k == len(H.DEMO_SCRIPT):
            shot = s.wait_until(lambda sh, k=k: s.board(sh) == positions[k],
                                f"the board after {k} moves")
            check(s.label_cells(shot) == {jumped[k]},
                  f"after move {k} the label is on {sorted(s.label_cells(shot))}")
    shot = s.screenshot("one marble left")
    check(s.board(shot) == {24}, f"the last board holds {sorted(s.board(shot))}")
    glyph_1 = s.label_glyph(shot, 31)

    s.step("Ctrl+Z takes the last move back, Ctrl+Y makes it again")
    s.key("ctrl+z")
    s.wait_until(lambda sh: s.board(sh) == positions[30], "the board before the last move")
    s.key("ctrl+y")
    shot = s.wait_until(lambda sh: s.board(sh) == {24}, "one marble again")
    check(s.label_glyph(shot, 31) == glyph_1, "the count does not read 1 again")
    s.key("ctrl+shift+z")
    time.sleep(0.4)
    check(s.board(s.screenshot("nothing to redo")) == {24}, "Ctrl+Shift+Z changed the board")

    s.step("Shift+F10 opens the game menu on the ring's cell")
    s.key("shift+F10")
    popups = s.wait_for(s.popup_windows, "the game menu pops up")
    _, px, py, _, _ = popups[0]
    cx, cy = s.cell_middle(cursor)
    check(abs(px - cx) <= 3 and abs(py - cy) <= 3,
          f"the menu opens at ({px}, {py}), not on cell {cursor}'s middle ({cx}, {cy})")
    s.step("choose 新局 (New game) from it by keys")
    s.key("Down", "Return")
    s.wait_until(lambda sh: s.board(sh) == H.START_POSITION, "a new game")

    s.step("a mouse click on the board hides the ring")
    s.key("Up")
    s.wait_until(lambda sh: H.ring_cells(s, sh) == {17},
                 "the ring on 17 (a new game starts it at 24)")
    s.click(*s.client_to_screen(50, 210))
    s.move(5, 5)
    s.wait_until(lambda sh: not H.ring_cells(s, sh), "no ring after a mouse click")


if __name__ == "__main__":
    H.run("keyboard", body)
