"""The demonstration on the real timer, with the player taking a scripted move back and making it
again: one scripted move a second, each board on the way a position of the script with the count
label on the cell just jumped; a player's drag during the run lifts no marble; choosing the
demonstration again starts it from its first move. Ctrl+click on the sky between ticks 3 and 4
shows the board after two scripted moves; tick 4 then changes nothing, since its row (17 over 16
into 15) no longer fits that board; Shift+click shows the board after three. The script goes on
without adapting: the later rows that fit the board as it is (ticks 14 and 17) are made, the others
change nothing, and tick 34 brings back the starting position, where drags make moves again.
(The whole undisturbed run is followed by the player session test.)"""

import ctypes
import time

import xharness as H
from xharness import check

POSITIONS, JUMPED = H.play_moves(H.DEMO_SCRIPT)
LAST = len(H.DEMO_SCRIPT)

# A jump that a player could make on every board from tick 2 to tick 9: marble 24 over 23
# into 22. During the run it must not even lift the marble.
PLAYER_JUMP = (24, 22)
WITHIN_A_TICK = 0.4  # seconds for a wrong reaction to show, well inside one tick of the run
POLL = 0.5  # seconds between screenshots while the run goes on
SKY = (50, 210)  # client point of sky for the mouse shortcuts
ATTEMPTS = 4  # runs in which to catch the gap between ticks 3 and 4

# After the third move is taken back and made again, the rows that still fit are those of ticks 14
# (11 over 10 into 9) and 17 (28 over 21 into 14); the count then stands on the cell each jumped.
AFTER_REDO = [(POSITIONS[3], JUMPED[3])]
for tick in (14, 17):
    board, _ = AFTER_REDO[-1]
    source, target = H.DEMO_SCRIPT[tick - 1]
    middle = (source + target) // 2
    assert source in board and middle in board and target not in board
    AFTER_REDO.append(((board - {source, middle}) | {target}, middle))


class PixelProbe:
    """Reads single pixels straight from the X server through Xlib: a few milliseconds, where a
    screenshot takes up to a second on a busy machine, so that the gap between two ticks is
    caught."""

    def __init__(self, display):
        xlib = ctypes.CDLL("libX11.so.6")
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        xlib.XDefaultRootWindow.restype = ctypes.c_ulong
        xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        xlib.XGetImage.restype = ctypes.c_void_p
        xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                   ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        xlib.XGetPixel.restype = ctypes.c_ulong
        xlib.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        xlib.XDestroyImage.argtypes = [ctypes.c_void_p]
        xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.xlib = xlib
        self.display = xlib.XOpenDisplay(display.encode())
        check(self.display, f"Xlib cannot open display {display}")
        self.root = xlib.XDefaultRootWindow(self.display)

    def close(self):
        self.xlib.XCloseDisplay(self.display)

    def pixel(self, x, y):
        all_planes, z_pixmap = 0xFFFFFFFF, 2
        image = self.xlib.XGetImage(self.display, self.root, x, y, 1, 1, all_planes, z_pixmap)
        check(image, f"no image of the screen at ({x}, {y})")
        value = self.xlib.XGetPixel(image, 0, 0)
        self.xlib.XDestroyImage(image)
        return (value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF

    def marble_at(self, s, cell):
        """Whether the middle of the cell shows the globe (blue sea or green land), not the sky."""
        return self.pixel(*s.cell_middle(cell)) in (H.BLUE, H.GREEN)


class RunWatcher:
    """Reads the undisturbed run's progress from screenshots: the number k of scripted moves made,
    checking that the board is the script's position k with the label on the cell jumped by move
    k and that k never goes back."""

    def __init__(self, s):
        self.s = s
        self.k = 0

    def _read(self, shot):
        board = self.s.board(shot)
        k = 32 - len(board)
        if not 0 <= k <= LAST or board != POSITIONS[k]:
            return None, f"marbles on {sorted(board)} are no position of the script"
        labels = self.s.label_cells(shot)
        if labels != {JUMPED[k] or 24}:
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


def shows(s, shot, board, label):
    return s.board(shot) == board and s.label_cells(shot) == {label}


def restart_demonstration(s, watcher):
    """Chooses 演示 while a run has made two moves or more: the board goes back to the start, or
    (on a slow machine, before the first screenshot) on to the first scripted move."""
    s.choose_from_menu(ups=H.ups_to("演示"))
    s.move(5, 5)
    s.wait_until(lambda sh: s.board(sh) in (POSITIONS[0], POSITIONS[1]),
                 "the starting position again, or the first scripted move")
    watcher.k = 0


def undo_between_ticks_3_and_4(s, watcher, probe):
    """Ctrl+click as soon as the third move shows (it empties cell 14; the fourth would empty
    cell 17). Only a click that lands before tick 4 shows the board after two moves (after tick 4
    it would take back move 4 and show the board after three), so that board proves the timing;
    when the click came too late, the run starts over. Returns when the third move was seen."""
    for attempt in range(1, ATTEMPTS + 1):
        s.move(*s.client_to_screen(*SKY))
        if probe.marble_at(s, 14) and probe.marble_at(s, 17):  # the third move is still to come
            deadline = time.monotonic() + 10
            while probe.marble_at(s, 14) and time.monotonic() < deadline:
                time.sleep(0.005)
            third_seen = time.monotonic()
            if probe.marble_at(s, 17):
                s.xdo("keydown", "ctrl", "click", "1", "keyup", "ctrl")
                try:
                    s.wait_until(lambda sh: shows(s, sh, POSITIONS[2], 16),
                                 "the board after two scripted moves, the label on 16",
                                 timeout=3)
                    return third_seen
                except H.StepFailure:
                    pass
        if attempt == ATTEMPTS:
            raise H.StepFailure(f"in {ATTEMPTS} runs no Ctrl+click came between ticks 3 and 4")
        print(f"[demonstration] attempt {attempt}: tick 4 came first; starting over")
        restart_demonstration(s, watcher)
    raise AssertionError("unreachable")


def body(s):
    shot = s.screenshot("start")
    glyph_32 = s.label_glyph(shot, 24)
    watcher = RunWatcher(s)

    s.step("choose 演示 (demonstration) from the menu")
    s.choose_from_menu(H.START_MENU_ORDER.index("演示") + 1)

    s.step("the first and second scripted moves show")
    s.wait_until(lambda sh: watcher.moves_made(sh) >= 1, "the board differs from the start")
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
    watcher.moves_made(s.screenshot("after the drag during the run"))

    s.step("choose 演示 again: the run starts over from its first move")
    restart_demonstration(s, watcher)

    s.step("Ctrl+click on the sky between ticks 3 and 4: the board after two scripted moves")
    probe = PixelProbe(s.display)
    try:
        third_seen = undo_between_ticks_3_and_4(s, watcher, probe)
    finally:
        probe.close()

    s.step("tick 4 changes nothing: its row no longer fits, marble 17 stays")
    # Tick 4 is due a second after tick 3; this is well after it, and well before tick 14, the
    # next whose row fits the board after three moves.
    time.sleep(max(0.0, third_seen + 4.0 - time.monotonic()))
    shot = s.screenshot("after tick 4")
    check(shows(s, shot, POSITIONS[2], 16),
          f"after tick 4 the board holds {sorted(s.board(shot))}, the label on "
          f"{sorted(s.label_cells(shot))}; expected the board after two moves, the label on 16")

    s.step("Shift+click on the sky: the board after three scripted moves")
    s.click(*s.client_to_screen(*SKY), modifiers=("shift",))
    board, label = AFTER_REDO[0]
    s.wait_until(lambda sh: shows(s, sh, board, label),
                 f"the board after three moves, the label on {label}", timeout=5)

    for tick, (board, label) in zip((14, 17), AFTER_REDO[1:]):
        s.step(f"tick {tick}: its row fits the board as it is and is made")
        s.wait_until(lambda sh, b=board, l=label: shows(s, sh, b, l),
                     f"row {tick} made, the label on {label}", timeout=20, interval=POLL)

    s.step("tick 34: the starting position returns")
    shot = s.wait_until(lambda sh: shows(s, sh, H.START_POSITION, 24),
                        "32 marbles, the centre empty, the label on cell 24", timeout=30,
                        interval=POLL)
    check(s.cell_is_empty_hole(shot, 24), "the centre does not show an empty hole")
    check(s.label_glyph(shot, 24) == glyph_32, "the label does not read as at the start")

    s.step("after the run a drag makes a move again")
    s.drag(s.cell_middle(10), s.cell_middle(24), steps=5, before_release=lambda: s.wait_lifted(10))
    s.move(5, 5)
    s.wait_until(lambda sh: s.board(sh) == (H.START_POSITION - {10, 17}) | {24},
                 "the move 10 -> 24 is made")


if __name__ == "__main__":
    H.run("demonstration", body)
