"""The Windows program, unpacked from its zip, under Wine on an X server of its own, driven by real
pointer and key input and checked by screenshots: it starts as a round window at the centre of
the screen with the starting position; a marble dragged over its neighbour into the centre hole
jumps; H shows a hint, found on the search thread (a mark on a hole, the ring on a marble, the
text without a missing glyph) until the next key; Ctrl+V and Ctrl+C paste and copy through the
Windows clipboard, written and read from outside by xclip on the X server; a right-click on the
background opens the game menu; About opens; and System Info starts the program that the
registry names, in the first place (the program's path) or the second (its folder), or says that
it is unavailable when neither names one; a second start with no standard error, as from
Explorer, says in a message box why a file cannot be read, or lists the options for --help. With
the fonts of a Chinese Windows's interface, no menu caption, no About text and no message box
shows a missing-glyph box; the cross shape is cut to the pixel at its corners.

Two more parts run as tests of their own (--part): "scales", the program at Wine's 120 and 144
DPI, and "sound", the move sound heard through a PulseAudio null sink.

The registry values are real ones in a Wine prefix of the test's own, written with `wine reg`;
the program they name is a stand-in that notes each start in started.txt beside itself. Uses the
real-display tests' harness (tests/real_display/xharness.py) with the program started by Wine.
"""

import argparse
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "real_display"))

import notation as N  # noqa: E402
import xharness as H  # noqa: E402
from xharness import StepFailure, check  # noqa: E402
import test_shape_edges as shape_edges  # noqa: E402
import test_sound as sound  # noqa: E402

NAME = "wine.program"
WINE_ENV = {
    "WINEDEBUG": "-all",
    "WINEDLLOVERRIDES": "mscoree,mshtml=;winemenubuilder.exe=d",
    "LANG": "C.UTF-8",
}
WINE_TIMEOUT = 120  # seconds for any single Wine command

SYSINFO_KEY = r"HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO"
LOCATION_KEY = r"HKLM\SOFTWARE\Microsoft\Shared Tools Location"

AFTER_FIRST_MOVE = (H.START_POSITION - {10, 17}) | {24}


def windows_path(path):
    """The Windows path of a file of this machine: Wine's drive Z: is the root folder."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


class WinePrefix:
    """A Wine prefix of the test's own, with its server ended when the test ends."""

    def __init__(self, folder):
        self.folder = folder
        self.env = dict(os.environ, WINEPREFIX=folder, **WINE_ENV)
        self.env.pop("DISPLAY", None)

    def run(self, *args, check_status=True):
        """Runs a Windows program in the prefix. Every program run with check_status prints
        before it can fail (reg names its outcome either way). Now and then, with other tests
        starting beside it, Wine ends one with status 1 before it has printed anything: that
        program never ran, so it is run once more, with Wine's error messages on so that a
        second failure says why."""
        done = self._run_once(args, self.env)
        if check_status and done.returncode != 0 and not (done.stdout or done.stderr):
            print(f"[{NAME}] wine {' '.join(args)} ended with status {done.returncode} before "
                  "printing anything; running it again", flush=True)
            done = self._run_once(args, dict(self.env, WINEDEBUG="err+all"))
        if check_status and done.returncode != 0:
            # reg writes its own complaints to standard output, Wine's to standard error.
            said = (done.stdout + done.stderr).decode(errors="replace").strip()
            raise StepFailure(f"wine {' '.join(args)} failed ({done.returncode}): {said}")
        return done

    @staticmethod
    def _run_once(args, env):
        try:
            return subprocess.run(["wine", *args], env=env, stdin=subprocess.DEVNULL,
                                  capture_output=True, timeout=WINE_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise StepFailure(f"wine {' '.join(args)} did not finish within {WINE_TIMEOUT} s")

    def make(self):
        # A copy of a stopped prefix that scripts/windows made once takes a fraction of a second;
        # Wine takes about ten to make one.
        template = os.environ.get("TOLVARO_WINE_TEMPLATE")
        if template:
            subprocess.run(["cp", "-a", template, self.folder], stdin=subprocess.DEVNULL,
                           timeout=WINE_TIMEOUT, check=True)
            return
        subprocess.run(["wineboot", "--init"], env=self.env, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=3 * WINE_TIMEOUT, check=True)

    def set_string(self, key, name, value):
        self.run("reg", "add", key, "/v", name, "/t", "REG_SZ", "/d", value, "/f")

    def delete_key(self, key):
        # A key that is not there is fine: the aim is that it is gone.
        self.run("reg", "delete", key, "/f", check_status=False)

    def stop(self):
        subprocess.run(["wineserver", "-k"], env=self.env, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=30)


class WineSession(H.Session):
    """The harness's session with the program started by Wine in the given prefix."""

    # Wine starts its desktop and services for the prefix before the program: with the machine
    # loaded by other tests that took over 30 s once.
    window_timeout = 60

    def __init__(self, program, artifacts, prefix, name=NAME, **options):
        program_env = dict(WINE_ENV, WINEPREFIX=prefix.folder, **options.pop("program_env", {}))
        super().__init__(program, artifacts, name, program_env=program_env, **options)
        self.prefix = prefix

    def _start_program(self):
        if not os.path.isfile(self.program):
            raise StepFailure(f"program {self.program} is missing")
        self.app_log = open(self.app_log_path, "ab")
        self.app = subprocess.Popen(
            self.command(), env=self._program_environment(), cwd=self.tmp,
            stdin=subprocess.DEVNULL, stdout=self.app_log, stderr=subprocess.STDOUT,
            start_new_session=True, preexec_fn=H.die_with_parent)

    def command(self):
        """The command line that starts the program."""
        return ["wine", self.program]

    def _start_and_wait(self):
        # Wine's desktop process lives as long as the prefix's server and keeps the display it
        # started with: one started without a display by an earlier step would show no window.
        self.prefix.stop()
        super()._start_and_wait()
        # Wine's desktop paints the root window black when it starts: paint it again.
        self.run_tool(["xsetroot", "-solid", H.ROOT_COLOUR_NAME])

    def _shutdown(self):
        super()._shutdown()
        self.prefix.stop()

    # Wine keeps a 1 x 1 helper window of its own mapped: windows that small are none of the
    # program's.

    def popup_windows(self):
        return [p for p in super().popup_windows() if p[3] > 1 and p[4] > 1]

    def other_windows(self):
        main = int(self.window_id, 0)
        return [w for w in self.visible_windows()
                if int(w[0], 0) != main and w[4] > 1 and w[5] > 1]


def starts_noted(marker_folder):
    """The command lines that the stand-in noted, one per start."""
    path = os.path.join(marker_folder, "started.txt")
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as noted:
        return [line.strip() for line in noted if line.strip()]


def check_centred_round_start(s, label):
    """Checks that the program's window stands centred on the screen, round, with the starting
    position; returns the screenshot."""
    check(s.window_pos() == s.centred_window(),
          f"the window is at {s.window_pos()}, expected {s.centred_window()}")
    shot = s.screenshot(label)
    s.check_round(shot)
    s.check_start_position(shot)
    return shot


def body(s, work, marker_program):
    prefix = s.prefix

    s.step("the window is centred on the screen, round, with the starting position")
    shot = check_centred_round_start(s, "start")

    s.step("drag marble 10 over 17 into the centre hole 24")
    s.drag(s.cell_middle(10), s.cell_middle(24), steps=6, before_release=lambda: s.wait_lifted(10))
    s.move(5, 5)
    s.wait_until(lambda sh: s.board(sh) == AFTER_FIRST_MOVE,
                 "cells 10 and 17 empty, a marble on 24")

    s.step("H shows a hint from the search thread: a mark on one hole, the ring on one marble")
    # With no window manager nothing hands X's keyboard focus to Wine's window (on Windows the
    # program started is in the foreground): the test gives it, as a click on a manager would.
    s.xdo("windowfocus", s.window_id)
    s.key("h")
    shot = s.wait_until(lambda sh: len(H.hint_marked_cells(s, sh)) == 1, "the hint's mark")
    (target,) = H.hint_marked_cells(s, shot)
    ringed = H.ring_cells(s, shot)
    check(target not in AFTER_FIRST_MOVE and len(ringed) == 1 and ringed <= AFTER_FIRST_MOVE,
          f"the mark on {target} and the ring on {sorted(ringed)}: not a hole and a marble")
    x, y, w, h = H.HINT_TEXT_STRIP
    check_no_missing_glyphs(s, (*s.win_to_screen(x, y), w, h), "the hint's text")
    s.key("Escape")
    s.wait_until(lambda sh: not H.hint_marked_cells(s, sh), "the next key ends the hint")

    check_clipboard(s)

    s.step("a right-click on the background opens the game menu; Escape closes it")
    popup = s.open_game_menu()
    check(popup[3] > 50 and popup[4] > 100, f"the popup {popup} is too small for the game menu")
    check_no_missing_glyphs(s, popup[1:], "the game menu", skip_left=H.MENU_CAPTION_X)
    s.key("Escape")
    s.wait_for(lambda: not s.popup_windows(), "the menu closes on Escape")

    check_cross_shape(s)

    s.step("About opens a dialog")
    before = {w[0] for w in s.other_windows()}
    s.choose_from_menu(ups=H.ups_to("关于"))
    found = s.wait_for(lambda: [w for w in s.other_windows() if w[0] not in before],
                       "the About dialog opens")
    check(len(found) == 1, f"expected one new window, found {found}")
    dialog = found[0]
    check(dialog[4] >= 391 and dialog[5] >= 235,
          f"the About dialog is {dialog[4]} x {dialog[5]}, smaller than its 391 x 235 face")
    check_no_missing_glyphs(s, dialog[2:], "the About dialog")

    # The stand-in, once in a folder with blanks for the first place (the program's full path)
    # and once as MSINFO32.EXE in a folder for the second place.
    by_path = os.path.join(work, "system tools", "msinfo stand-in")
    by_folder = os.path.join(work, "shared tools location")
    for folder, name in ((by_path, "msinfo stand-in.exe"), (by_folder, "MSINFO32.EXE")):
        os.makedirs(folder)
        shutil.copy(marker_program, os.path.join(folder, name))
    cases = [
        # (what the registry holds, {place: value}, folder whose stand-in must start or None)
        ("the program's path in the first place",
         {SYSINFO_KEY: ("PATH", windows_path(os.path.join(by_path, "msinfo stand-in.exe")))},
         by_path),
        ("only the second place, a folder holding MSINFO32.EXE",
         {LOCATION_KEY: ("MSINFO", windows_path(by_folder))}, by_folder),
        ("the first place wins over the second",
         {SYSINFO_KEY: ("PATH", windows_path(os.path.join(by_path, "msinfo stand-in.exe"))),
          LOCATION_KEY: ("MSINFO", windows_path(by_folder))}, by_path),
        ("neither place", {}, None),
        ("only the second place, a folder without MSINFO32.EXE",
         {LOCATION_KEY: ("MSINFO", windows_path(work))}, None),
    ]
    for description, values, started_folder in cases:
        s.step(f"System Info with {description}")
        for key in (SYSINFO_KEY, LOCATION_KEY):
            prefix.delete_key(key)
        for key, (name, value) in values.items():
            prefix.set_string(key, name, value)
        noted_before = {folder: len(starts_noted(folder)) for folder in (by_path, by_folder)}
        windows_before = {w[0] for w in s.other_windows()}
        s.key("alt+s")
        if started_folder is not None:
            s.wait_for(lambda: len(starts_noted(started_folder)) == noted_before[started_folder] + 1,
                       f"the stand-in in {started_folder} notes one start", timeout=20)
            time.sleep(1.0)  # time for a wrong second start to show
            for folder in (by_path, by_folder):
                expected = noted_before[folder] + (1 if folder == started_folder else 0)
                check(len(starts_noted(folder)) == expected,
                      f"the stand-in in {folder} noted {starts_noted(folder)}")
            check(not [w for w in s.other_windows() if w[0] not in windows_before],
                  "a message box opened although the program started")
        else:
            boxes = s.wait_for(lambda: [w for w in s.other_windows() if w[0] not in windows_before],
                               "a message box says that System Information is unavailable")
            check(len(boxes) == 1, f"expected one message box, found {boxes}")
            check(all(len(starts_noted(f)) == noted_before[f] for f in (by_path, by_folder)),
                  "a stand-in started although the message box opened")
            s.key("Return")
            s.wait_for(lambda: not [w for w in s.other_windows() if w[0] == boxes[0][0]],
                       "the message box closes on Return")
            check(any(w[0] == dialog[0] for w in s.other_windows()),
                  "the About dialog closed together with the message box")
            # Nothing gives the keyboard back to the dialog when the box closes: with the pointer
            # over the dialog, X passes the next keys to it.
            s.move(dialog[2] + 30, dialog[3] + 120)

    s.step("the program still runs")
    check(s.program_running(), "the program ended")

    check_boxes_at_start(s, work)


def check_boxes_at_start(s, work):
    """Second starts as from Explorer, with no standard error: a file that cannot be read, or
    --help. A message box says why, or lists the options, without a missing glyph; Return closes
    it, and the program ends (with an error for the file) without a window of the game's."""
    missing = windows_path(os.path.join(work, "no such game.txt"))
    for what, args, expected_status in [("a file that cannot be read", [missing], 1),
                                         ("--help", ["--help"], 0)]:
        s.step(f"a start with {what} and no standard error: a message box")
        windows_before = {w[0] for w in s.visible_windows()}
        started = subprocess.Popen(
            ["wine", s.program, *args], env=s._program_environment(), stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, preexec_fn=lambda: os.close(2))

        def new_windows():
            if started.poll() is not None:
                raise StepFailure(f"the program ended with status {started.returncode} and no box")
            return [w for w in s.visible_windows() if w[0] not in windows_before]

        try:
            boxes = s.wait_for(new_windows, f"a message box for {what}")
            check(len(boxes) == 1, f"expected one message box, found {boxes}")
            box = boxes[0]
            check(box[4] < H.WINDOW_SIZE or box[5] < H.WINDOW_SIZE,
                  f"the window {box} is the size of a game's, not of a message box")
            check_no_missing_glyphs(s, box[2:], f"the message box for {what}")
            s.xdo("windowfocus", box[0])
            s.key("Return")
            try:
                status = started.wait(timeout=WINE_TIMEOUT)
            except subprocess.TimeoutExpired:
                raise StepFailure("the program still runs after its message box closed")
            check(status == expected_status,
                  f"the program ended with status {status}, expected {expected_status}")
        finally:
            if started.poll() is None:
                started.kill()
                started.wait()


# ---- the clipboard ---------------------------------------------------------------------------

# The cross, six marbles, as the notation's page writes it, in the round marks of a web page; two
# of its moves, d3-f3 and d5-d3.
CROSS = {10, 16, 17, 18, 24, 31}
CROSS_MOVES = [(17, 19), (31, 17)]
CROSS_POSITIONS, _ = H.play_moves(CROSS_MOVES, CROSS)


def check_clipboard(s):
    """Paste and copy through the Windows clipboard, which Wine's X11 driver keeps in step with
    the X server's: a text put there from outside by xclip, Ctrl+V in the program; Ctrl+C in the
    program, read back from outside; Ctrl+Z then brings back the game the paste replaced. Paste
    comes first: with the program still the clipboard's owner from a copy, Wine here can hang a
    paste made within moments of another program taking the X clipboard, in GetClipboardData."""
    s.step("a board with moves put on the clipboard from outside, Ctrl+V in the program")
    board = "\n".join(N.board_lines(CROSS)).replace("o", "●").replace(".", "○")
    s.offer_clipboard(f"{board}\n{N.numbered(CROSS_MOVES)}".encode())
    s.key("ctrl+v")
    s.wait_until(lambda sh: s.board(sh) == CROSS_POSITIONS[-1] and not s.label_cells(sh),
                 "the cross after two moves, the count hidden")

    s.step("Ctrl+C: the pasted game on the clipboard in the canonical form, read from outside")
    s.key("ctrl+c")
    expected = N.canonical(CROSS, CROSS_MOVES)
    copied = []

    def served():
        copied[:] = [s.clipboard_text().replace(b"\r\n", b"\n")]
        return copied[0] == expected
    try:
        s.wait_for(served, "the clipboard serves the game copied")
    except StepFailure as failure:
        raise StepFailure(f"{failure}: it holds {copied}, expected {expected!r}") from None

    s.step("Ctrl+Z three times: the two moves, then the game before the paste")
    s.key("ctrl+z", "ctrl+z", "ctrl+z")
    s.wait_until(lambda sh: s.board(sh) == AFTER_FIRST_MOVE, "the game before the paste")


# ---- the fonts of a Chinese Windows's interface, and missing-glyph boxes ----------------------

# A Simplified Chinese Windows draws its interface in Microsoft YaHei (UI), with SimSun and SimHei
# beside it. Wine's font replacements give these names to a Debian font with the same coverage,
# Chinese and Latin (package fonts-wqy-microhei).
CHINESE_FONT = "WenQuanYi Micro Hei"
FONT_REPLACEMENTS_KEY = r"HKCU\Software\Wine\Fonts\Replacements"
FONT_REPLACEMENTS = {
    "Microsoft YaHei": CHINESE_FONT,
    "Microsoft YaHei UI": CHINESE_FONT,
    "SimSun": CHINESE_FONT,
    "NSimSun": CHINESE_FONT + " Mono",
    "SimHei": CHINESE_FONT,
}


def give_chinese_interface_fonts(prefix):
    for name, replacement in FONT_REPLACEMENTS.items():
        prefix.set_string(FONT_REPLACEMENTS_KEY, name, replacement)


def ink_mask(shot, area):
    """The pixels of an area (x, y, width, height) clearly darker than its most common colour,
    the background: a set of screen points."""
    x0, y0, w, h = area
    counts = {}
    for p in shot.pixels(x0, y0, w, h):
        counts[p] = counts.get(p, 0) + 1
    background = max(counts, key=counts.get)
    level = sum(background)
    return {(x, y) for y in range(y0, y0 + h) for x in range(x0, x0 + w)
            if level - sum(shot.pixel(x, y)) > 60}


def missing_glyph_boxes(shot, area, skip_left=0):
    """The missing-glyph boxes drawn in an area: a glyph, one connected group of ink pixels, that
    is the outline of a rectangle, at least 3 x 6 pixels and taller than wide, with nothing
    inside its outline. Characters such as 口 that look like one stand, in the texts checked here, only as
    parts of other characters, lower than a line. Returns the boxes as (x, y, width, height)."""
    x0, y0, w, h = area
    ink = {p for p in ink_mask(shot, area) if p[0] >= x0 + skip_left}
    seen = set()
    groups = []
    for start in sorted(ink):
        if start in seen:
            continue
        group, todo = [], [start]
        seen.add(start)
        while todo:
            x, y = todo.pop()
            group.append((x, y))
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    q = (x + dx, y + dy)
                    if q in ink and q not in seen:
                        seen.add(q)
                        todo.append(q)
        groups.append(group)
    heights = sorted(max(y for _, y in g) - min(y for _, y in g) + 1 for g in groups)
    # Glyphs of a line of Chinese text are about as tall as the line: the tallest quarter.
    line = heights[len(heights) * 3 // 4] if heights else 0
    boxes = []
    for group in groups:
        left, right = min(x for x, _ in group), max(x for x, _ in group)
        top, bottom = min(y for _, y in group), max(y for _, y in group)
        width, height = right - left + 1, bottom - top + 1
        if width < 4 or height < 6 or height < width or height < 0.6 * line:
            continue
        border = {(x, y) for x in range(left, right + 1) for y in (top, bottom)}
        border |= {(x, y) for y in range(top, bottom + 1) for x in (left, right)}
        # An outline one or two pixels thick (drawn smooth, it may spread over two).
        inside = {(x, y) for x in range(left + 2, right - 1) for y in range(top + 2, bottom - 1)}
        if len(border & set(group)) >= 0.9 * len(border) and not inside & ink:
            boxes.append((left, top, width, height))
    return boxes


def check_no_missing_glyphs(s, area, what, skip_left=0):
    """No text in the area (screen x, y, width, height) shows a missing-glyph box."""
    s.step(f"no missing-glyph box in {what}")
    shot = s.screenshot(what)
    boxes = missing_glyph_boxes(shot, area, skip_left)
    check(not boxes, f"{what} shows {len(boxes)} missing-glyph boxes, at {boxes[:5]}")


# ---- the cross shape ------------------------------------------------------------------------


def check_cross_shape(s):
    """The cross cut to the pixel at its twelve corners, as on Linux; then round again."""
    s.step("choose 十字窗体 (cross-shaped window): the cross's twelve corners")
    s.choose_from_menu(ups=H.ups_to("十字窗体"))
    s.move(5, 5)
    shot = s.wait_until(lambda sh: H.is_root(s.win_pixel(sh, 100, 100)), "the window is a cross")
    shape_edges.check_edges(s, shot, shape_edges.CROSS_EDGES, "cross")
    s.step("choose 圆形窗体 (round window): the circle's extremes")
    s.choose_from_menu(ups=H.ups_to("圆形窗体"))
    s.move(5, 5)
    shot = s.wait_until(lambda sh: not H.is_root(s.win_pixel(sh, 100, 100)), "the window is round")
    shape_edges.check_edges(s, shot, shape_edges.ROUND_EDGES, "round")
    s.check_round(shot)


# ---- display scales -------------------------------------------------------------------------

# (Wine's DPI, device pixels per window pixel, a screen on which the centred window's place is
# a whole number of window pixels)
SCALES = [(120, 1.25, (1280, 1000)), (144, 1.5, (1536, 1152))]
DESKTOP_KEY = r"HKCU\Control Panel\Desktop"


def body_at_scale(s, dpi):
    s.step(f"at {dpi} DPI the window is {s.scale} times as large, centred and round")
    x, y, w, h = s.window_geometry()
    size = round(H.WINDOW_SIZE * s.scale)
    check((w, h) == (size, size), f"the window is {w} x {h}, expected {size} x {size}")
    check((x, y) == s.centred_window(), f"the window is at {(x, y)}, expected {s.centred_window()}")
    shot = s.screenshot(f"start at {dpi} DPI")
    s.check_round(shot, f" at {dpi} DPI")
    s.check_start_position(shot)

    s.step(f"at {dpi} DPI, drag marble 10 over 17 into the centre hole 24")
    s.drag(s.cell_middle(10), s.cell_middle(24), steps=6, before_release=lambda: s.wait_lifted(10))
    s.move(5, 5)
    s.wait_until(lambda sh: s.board(sh) == AFTER_FIRST_MOVE,
                 "cells 10 and 17 empty, a marble on 24")


def check_scales(prefix, program, artifacts):
    for dpi, scale, screen in SCALES:
        print(f"[{NAME}] step: Wine's DPI set to {dpi}", flush=True)
        prefix.run("reg", "add", DESKTOP_KEY, "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(dpi),
                   "/f")
        folder = os.path.join(artifacts, str(dpi)) if artifacts else None
        with WineSession(program, folder, prefix, scale=scale, screen=screen) as session:
            body_at_scale(session, dpi)


# ---- the move sound -------------------------------------------------------------------------

# After 10 -> 24 and 31 -> 17, a third move: 33 over 32 into 31.
AFTER_SECOND_MOVE = (AFTER_FIRST_MOVE - {31, 24}) | {17}
AFTER_THIRD_MOVE = (AFTER_SECOND_MOVE - {33, 32}) | {31}


def body_sound(s):
    """Sound off at the start: a move is silent; Sound chosen: a move is heard in the time of the
    move; Sound chosen again (off): a move is silent."""
    s.step("the recording delivers samples")
    s.wait_for(s.recorder.latest, "the first recorded samples", timeout=sound.SERVER_BOUND)
    for move, board, heard, what in [
            ((10, 24), AFTER_FIRST_MOVE, False, "without Sound"),
            ((31, 17), AFTER_SECOND_MOVE, True, "with Sound on"),
            ((33, 31), AFTER_THIRD_MOVE, False, "with Sound off again")]:
        if move != (10, 24):
            s.step("choose 声音 (sound)")
            s.choose_from_menu(ups=sound.SOUND_UPS)
        s.step(f"{what}: the move {move[0]} -> {move[1]}")
        up = sound.timed_drag(s, *move)
        sound.board_shows(s, board, up, f"the move {move[0]} -> {move[1]} {what}")
        if heard:
            sound.expect_sound(s, up, f"the move {what}")
        else:
            sound.expect_silence(s, up, f"the move {what}")


def check_sound(prefix, program, artifacts):
    """Wine's sound goes to the session's own PulseAudio server, whose null sink is recorded."""
    with WineSession(program, artifacts, prefix, setup=sound.start_sound_server) as session:
        body_sound(session)


def check_program_file(prefix, program_dir, version_info, version):
    """The program's version resource, as Windows reads it: the project's version in numbers and
    as the text "3.06", an application, the maker, the product and file names, and its strings in
    Chinese (PRC), code page 1200 (Unicode)."""
    print(f"[{NAME}] step: the version resource of tolvaro.exe", flush=True)
    done = prefix.run(version_info, windows_path(os.path.join(program_dir, "tolvaro.exe")))
    lines = done.stdout.decode("utf-8", errors="replace").splitlines()
    fields = dict(line.strip().split("=", 1) for line in lines if "=" in line)
    expected = {
        "fixed file version": version,
        "fixed product version": version,
        "file type": "1",  # VFT_APP
        # The language and code page that the strings below are filed under, so they are read
        # back only if the two agree.
        "translation": "0804 1200",
        "CompanyName": "Tolvaro Games",
        "FileVersion": "3.06",
        "ProductVersion": "3.06",
        "ProductName": "Tolvaro",
        "InternalName": "tolvaro",
        "OriginalFilename": "tolvaro.exe",
    }
    for name, value in expected.items():
        check(fields.get(name) == value, f"{name} is {fields.get(name)!r}, expected {value!r}")


def ico_images(path):
    """{(width, height): image data} of an icon file, as its directory lists them."""
    with open(path, "rb") as f:
        data = f.read()
    images = {}
    for index in range(struct.unpack_from("<H", data, 4)[0]):
        width, height, _, _, _, _, length, offset = struct.unpack_from("<BBBBHHII", data,
                                                                       6 + 16 * index)
        images[(width or 256, height or 256)] = data[offset:offset + length]
    return images


def check_program_icon(prefix, program_dir, icon_info, globe):
    """tolvaro.exe carries the globe as its icon, as Windows reads it: an icon group with at
    least the 16, 32 and 48 pixel images, its 32 pixel image the globe icon's, byte for byte (the
    same pixels, colours and mask)."""
    print(f"[{NAME}] step: the icon of tolvaro.exe", flush=True)
    done = prefix.run(icon_info, windows_path(os.path.join(program_dir, "tolvaro.exe")))
    images = {}
    for line in done.stdout.decode("utf-8", errors="replace").splitlines():
        match = re.match(r"icon (\d+)x(\d+) bits=(\d+) bytes=([0-9a-f]*)$", line.strip())
        if match:
            images[(int(match.group(1)), int(match.group(2)))] = bytes.fromhex(match.group(4))
    for side in (16, 32, 48):
        check((side, side) in images, f"the program's icon has no {side} pixel image: "
              f"{sorted(images)}")
    check(images[(32, 32)] == ico_images(globe)[(32, 32)],
          "the program's 32 pixel icon is not the globe icon's 32 pixel image")


def check_start_up_failure(prefix, program_dir):
    """When Qt cannot start its platform the program says so in one line and ends with an error;
    Wine hands WINEQT_QPA_PLATFORM to the program as QT_QPA_PLATFORM."""
    print(f"[{NAME}] step: a start-up failure says what failed", flush=True)
    env = dict(prefix.env, WINEQT_QPA_PLATFORM="nosuchplatform")
    try:
        done = subprocess.run(["wine", os.path.join(program_dir, "tolvaro.exe")], env=env,
                              stdin=subprocess.DEVNULL, capture_output=True, timeout=WINE_TIMEOUT)
    except subprocess.TimeoutExpired:
        raise StepFailure(f"the program still runs after {WINE_TIMEOUT} s with no platform")
    output = (done.stdout + done.stderr).decode("utf-8", errors="replace")
    check(done.returncode != 0, f"the program ended with status 0 without a platform: {output}")
    check("tolvaro: 无法启动窗口平台 nosuchplatform" in output,
          f"the program did not say what failed: {output!r}")
    check("DISPLAY" not in output, f"the program blames DISPLAY: {output!r}")


def run_in_own_prefix(name, artifacts, work):
    """Runs work(prefix, folder) with a Wine prefix of its own in a temporary folder, which goes
    afterwards; a failure prints its message and ends the test with status 1."""
    for signum in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
        signal.signal(signum, H._exit_on_signal)
    if artifacts:
        shutil.rmtree(artifacts, ignore_errors=True)
    start = time.monotonic()
    folder = tempfile.mkdtemp(prefix="tolvaro-wine-")
    prefix = WinePrefix(os.path.join(folder, "prefix"))
    try:
        work(prefix, folder)
    except Exception as error:
        print(f"[{name}] FAIL after {time.monotonic() - start:.1f} s: {error}", file=sys.stderr)
        sys.exit(1)
    finally:
        prefix.stop()
        shutil.rmtree(folder, ignore_errors=True)
    print(f"[{name}] took {time.monotonic() - start:.1f} s")


def main():
    parser = argparse.ArgumentParser(description="the Windows program under Wine")
    parser.add_argument("--program-dir", required=True, help="the unpacked program folder")
    parser.add_argument("--part", choices=("program", "scales", "sound"), default="program",
                        help="the whole program (default), its display scales, or its sound")
    parser.add_argument("--marker-program", help="started_marker.exe (for the whole program)")
    parser.add_argument("--version-info", help="version_info.exe (for the whole program)")
    parser.add_argument("--version", help="the project version, a.b.c.d (for the whole program)")
    parser.add_argument("--icon-info", help="icon_info.exe (for the whole program)")
    parser.add_argument("--globe", help="the globe icon file (for the whole program)")
    parser.add_argument("--artifacts", default=None,
                        help="folder for screenshots and program output on failure")
    args = parser.parse_args()
    if args.part == "program" and not (args.marker_program and args.version_info and args.version
                                       and args.icon_info and args.globe):
        parser.error("the whole program needs --marker-program, --version-info, --version, "
                     "--icon-info, --globe")
    program = os.path.join(args.program_dir, "tolvaro.exe")

    def work(prefix, folder):
        print(f"[{NAME}] step: make a Wine prefix", flush=True)
        prefix.make()
        give_chinese_interface_fonts(prefix)
        if args.part == "scales":
            check_scales(prefix, program, args.artifacts)
        elif args.part == "sound":
            check_sound(prefix, program, args.artifacts)
        else:
            check_program_file(prefix, args.program_dir, args.version_info, args.version)
            check_program_icon(prefix, args.program_dir, args.icon_info, args.globe)
            check_start_up_failure(prefix, args.program_dir)
            with WineSession(program, args.artifacts, prefix) as session:
                body(session, folder, args.marker_program)

    run_in_own_prefix(NAME, args.artifacts, work)


if __name__ == "__main__":
    main()
