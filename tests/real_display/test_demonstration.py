"""The demonstration on the real timer: one scripted move a second, each board on the way a
position of the script with the count label on the cell just jumped; a player's drag during the
run lifts no marble, Ctrl+click and Shift+click take nothing back, and the menu offers no Undo or
Redo (choosing the demonstration again starts it from its first move); after the last move one marble stands in the centre with the label on
cell 31; three ticks later the starting position is back and drags make moves again."""

import time

import xharness as H
from xharness import check

# The demonstration's moves, (from cell, to cell), one per tick.
DEMO_SCRIPT = [
    (22, 24), (9, 23), (14, 16), (17, 15), (19, 17), (4, 18), (25, 11), (2, 4), (4, 18),
    (30, 16), (44, 30), (39, 25), (25, 11), (11, 9), (9, 23), (23, 37), (28, 14), (14, 16),
    (16, 18), (34, 32), (31, 33), (20, 34), (34, 32), (46, 44), (44, 30), (29, 31), (31, 33),
    (33, 19), (19, 17), (17, 31), (38, 24),
]

# A jump that a player could make on every board from tick 2 to tick 9: marble 24 over 23
# into 22. During the run it must not even lift the marble.
PLAYER_JUMP = (24, 22)
WITHIN_A_TICK = 0.4  # seconds for a wrong reaction to show, well inside one tick of the run
POLL = 0.5  # seconds between screenshots while the run goes on


def scripted_positions():
    """positions[k]: the board after k scripted moves; jumped[k]: the cell jumped by move k."""
    positions = [H.START_POSITION]
    jumped = [24]  # where the label stands at the start
    for source, target in DEMO_SCRIPT:
        middle = (source + target) // 2
        before = positions[-1]
        assert source in before and middle in before and target not in before
        positions.append((before - {source, middle}) | {target})
        jumped.append(middle)
    return positions, jumped


POSITIONS, JUMPED = scripted_positions()
LAST = len(DEMO_SCRIPT)


class RunWatcher:
    """Reads the run's progress from screenshots: the number k of scripted moves made, checking
    that the board is the script's position k with the label on the cell jumped by move k and
    that k never goes back."""

    def __init__(self, s):
        self.s = s
        self.k = 0

    def _read(self, shot):
        board = self.s.board(shot)
        k = 32 - len(board)
        if not 0 <= k <= LAST or board != POSITIONS[k]:
            return None, f"marbles on {sorted(board)} are no position of the script"
        labels = self.s.label_cells(shot)
        if labels != {JUMPED[k]}:
            return None, f"after move {k} the label shows on {sorted(labels)}, not on {JUMPED[k]}"
        return k, None

    def moves_made(self, shot):
        k, problem = self._read(shot)
        if k is None:
            # The screenshot may have caught a repaint half done: read a fresh one.
            k, problem = self._read(self.s.screenshot("again"))
            check(k is not None, problem)
        check(k >= self.k, f"the run went back from move {self.k} to move {k}")
        self.k = k
        return k


def body(s):
    shot = s.screenshot("start")
    glyph_32 = s.label_glyph(shot, 24)
    watcher = RunWatcher(s)

    s.step("choose 演示 (demonstration) from the menu")
    s.choose_from_menu(H.START_MENU_ORDER.index("演示") + 1)
    chosen = time.monotonic()

    s.step("the first scripted move shows")
    s.wait_until(lambda sh: watcher.moves_made(sh) >= 1, "the board differs from the start")

    s.step("wait for the second scripted move")
    s.wait_until(lambda sh: watcher.moves_made(sh) >= 2, "two scripted moves made")

    source, target = PLAYER_JUMP
    s.step(f"drag marble {source} towards {target} during the run: it is not lifted")
    held = {}

    def check_not_lifted():
        time.sleep(WITHIN_A_TICK)
        held["shot"] = s.screenshot("marble held during the run")

    s.drag(s.cell_middle(source), s.cell_middle(target), steps=5, before_release=check_not_lifted)
    s.move(5, 5)
    check(s.cell_has_marble(held["shot"], source),
          f"marble {source} was lifted by a drag during the demonstration")
    shot = s.screenshot("after the drag during the run")
    k = watcher.moves_made(shot)
    print(f"[demonstration] the player's drag ended after scripted move {k}")

    s.step("Ctrl+click and Shift+click on the sky during the run take nothing back")
    for modifier in ("ctrl", "shift", "ctrl"):
        s.click(*s.client_to_screen(50, 210), modifiers=(modifier,))
        s.move(5, 5)
        time.sleep(WITHIN_A_TICK)
        watcher.moves_made(s.screenshot(f"after {modifier}+click during the run"))

    s.step("in the menu Undo and Redo are disabled: Down twice passes them (and the disabled "
           "定制) and reaches 演示, which starts the run again")
    s.choose_from_menu(downs=2)
    s.move(5, 5)
    s.wait_until(lambda sh: s.board(sh) == H.START_POSITION, "the starting position again")
    watcher.k = 0
    s.wait_until(lambda sh: watcher.moves_made(sh) >= 1, "the first scripted move again")

    s.step("follow the run to its last move")
    shot = s.wait_until(lambda sh: watcher.moves_made(sh) == LAST,
                        "one marble left, on the centre cell 24", timeout=45, interval=POLL)
    print(f"[demonstration] final position seen {time.monotonic() - chosen:.1f} s after choosing")
    check(s.board(shot) == {24}, f"the final board holds marbles on {sorted(s.board(shot))}")
    empty = [c for c in H.PLAYABLE if c != 24 and not s.cell_is_empty_hole(shot, c)]
    check(not empty, f"cells {empty} do not show empty holes at the end")
    labels = s.label_cells(shot)
    check(labels == {31}, f"at the end the label shows on {sorted(labels)}")
    glyph_1 = s.label_glyph(shot, 31)
    check(len(glyph_1) >= 4, "the label on cell 31 shows no full-grey digits")
    check(glyph_1 != glyph_32, "the label on cell 31 reads as at the start")

    s.step("the starting position returns")
    shot = s.wait_until(lambda sh: s.board(sh) == H.START_POSITION and s.label_cells(sh) == {24},
                        "32 marbles, the centre empty, the label on cell 24", interval=POLL)
    print(f"[demonstration] start position back {time.monotonic() - chosen:.1f} s after choosing")
    check(s.cell_is_empty_hole(shot, 24), "the centre does not show an empty hole")
    check(s.label_glyph(shot, 24) == glyph_32, "the label does not read as at the start")

    s.step("after the run a drag makes a move again")
    s.drag(s.cell_middle(10), s.cell_middle(24), steps=5, before_release=lambda: s.wait_lifted(10))
    s.move(5, 5)
    s.wait_until(lambda sh: s.board(sh) == (H.START_POSITION - {10, 17}) | {24},
                 "the move 10 -> 24 is made")


if __name__ == "__main__":
    H.run("demonstration", body)
