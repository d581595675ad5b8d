"""Drives the built program on a private Xvfb server with real input and reads the screen.

Each test script builds a `Session` (a context manager): it starts Xvfb on a display that the
server picks itself, paints the root window a bright colour, starts the program, waits for its
window and moves the pointer to a neutral place. The session offers screenshots, pixel reads,
pointer and key input, bounded waits and window queries. On leaving, the program and the
server are always stopped; if the test failed, every screenshot taken is saved as PNG in the
artifacts folder together with the program's output, and the failing step is printed.

A session may take a screen of another size, a scale factor (device pixels per window pixel,
for a program started with QT_SCALE_FACTOR), extra environment variables and arguments for the
program and a set-up step that runs on the fresh display before the program starts (to start a
window manager or a sound server with `start_process`). Within a session the program can be
ended and started again, also from another path (`restart_program`). The X clipboard is written
and read from outside the program, as another program does (`offer_clipboard`, `clipboard_text`).

The session is composed of the parts in harness/, one concern each: the X server's and the
program's processes (processes), the screen and its screenshots (screen), bounded waits (waits),
the window's place and layout (window_layout), what the board shows (board_view), real input by
xdotool (real_input), the game menu (game_menu), the server's top-level windows (top_levels), the
clipboard (clipboard) and the failure report (failure_report); the board's cells and the colours
looked for are board_cells and colours. This module hands the tests all of them under one name.

Only the Python standard library, Xlib (screenshots, in screen_grab) and the command-line tools
xvfb, xdotool, imagemagick (saving screenshots) and x11-utils are used, and xclip (package xclip)
by the tests of the clipboard.
"""

import argparse
import os
import shutil
import signal
import sys
import tempfile
import time

# The session's parts, and every name of theirs that the tests reach through this module.
from harness.board_cells import DEMO_SCRIPT, PLAYABLE, START_POSITION, cell_row_col, play_moves
from harness.board_view import (DRAWN_DENSITIES, BoardView, cells_showing, hint_marked_cells,
                                ring_cells, strip_ink)
from harness.clipboard import Clipboard
from harness.colours import (BLUE, GREEN, ROOT_COLOUR, ROOT_COLOUR_NAME, is_hint_amber,
                             is_mostly_blue, is_ring_red, is_root, is_sky, is_text_core,
                             is_text_dark, is_text_grey)
from harness.failure_report import FailureReport
from harness.game_menu import (MENU_CAPTION_X, MENU_CLIENT_POINT, START_MENU_ORDER, GameMenu,
                               ups_to)
from harness.processes import TOOL_TIMEOUT, TOOLS, Processes, die_with_parent
from harness.real_input import RealInput
from harness.screen import Screen, Screenshot
from harness.step_failure import StepFailure, check
from harness.top_levels import TopLevelWindows
from harness.waits import QUIET, Waits
from harness.window_layout import (BELOW_BOARD_STRIP, CELL_IMAGE, CENTRED_WINDOW, CLIENT_ORIGIN,
                                   HINT_TEXT_STRIP, RING_MARGIN, ROUND_SHAPE_PIXELS, SCREEN_H,
                                   SCREEN_W, WINDOW_SIZE, WindowPlace, cell_image_client,
                                   inside_round, label_client)


class Session(Processes, Screen, Waits, WindowPlace, BoardView, RealInput, GameMenu,
              TopLevelWindows, Clipboard, FailureReport):
    """A private X server with the program on it, from its start to its end: the parts it is
    made of each hold one concern and read the state that this class sets up."""

    # Seconds for the program's window to be mapped after its start.
    window_timeout = 30

    def __init__(self, program, artifacts, name, screen=(SCREEN_W, SCREEN_H), scale=1,
                 program_env=None, program_args=(), setup=None):
        """screen: the Xvfb screen's size; scale: device pixels per window pixel (the program's
        QT_SCALE_FACTOR, which the caller puts in program_env); program_env: variables added to
        the program's clean environment; program_args: its command line after its name;
        setup(session): runs after the root window is painted and before the program starts."""
        self.program = os.path.abspath(program)
        self.artifacts = artifacts
        self.name = name
        self.screen_w, self.screen_h = screen
        self.scale = scale
        self.program_env = dict(program_env or {})
        self.program_args = [str(a) for a in program_args]
        self.setup = setup
        self.clipboard_owner = None  # the xclip process that serves the clipboard
        self.helpers = []  # (name, process) started by start_process, stopped at the end
        self.step_name = "set-up"
        self.shots = []
        self.shot_counter = 0
        self.xvfb = None
        self.app = None
        self.display = None
        self.window_id = None
        self.origin = None
        self.tmp = tempfile.mkdtemp(prefix="tolvaro-rd-")
        self.app_log_path = os.path.join(self.tmp, "program-output.txt")
        self.app_log = None
        self.failed = False

    def __enter__(self):
        try:
            self.step("check the tools")
            missing = [f"{tool} (package {package})" for tool, package in TOOLS.items()
                       if shutil.which(tool) is None]
            if missing:
                raise StepFailure("missing tools: " + ", ".join(missing))
            self.step("start Xvfb")
            self._start_xvfb()
            self.step("paint the root window")
            self.run_tool(["xsetroot", "-solid", ROOT_COLOUR_NAME])
            if self.setup is not None:
                self.step("set up the display")
                self.setup(self)
            self._start_and_wait()
        except BaseException:
            self._fail_report(*sys.exc_info())
            self._shutdown()
            raise
        return self

    def _start_and_wait(self):
        self.step("start the program")
        self._start_program()
        self.step("wait for the program's window")
        self.window_id = self._wait_for_window()
        self.refresh_origin()
        # A neutral pointer place: the screen's top-left corner lies outside the window.
        self.move(5, 5)
        self.wait_until(lambda s: self.cell_has_marble(s, 2), "the board is drawn")

    def __exit__(self, exc_type, exc, tb):
        if exc_type is not None:
            self._fail_report(exc_type, exc, tb)
        self._shutdown()
        if exc_type is None:
            print(f"[{self.name}] PASS")
        return False

    def step(self, description):
        """Names the step that runs now, for the failure report."""
        self.step_name = description
        print(f"[{self.name}] step: {description}", flush=True)


def _exit_on_signal(signum, _frame):
    raise SystemExit(f"stopped by signal {signum}")


def scale_argument():
    """Takes --scale FACTOR off the command line, leaving the rest for run(); returns the factor as
    written (for the test's name), as a number, and the screen that holds 1024 x 768 window pixels
    at it."""
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("--scale", required=True)
    known, rest = parser.parse_known_args()
    sys.argv = [sys.argv[0], *rest]
    scale = float(known.scale)
    return known.scale, scale, (round(SCREEN_W * scale), round(SCREEN_H * scale))


def parse_args(name):
    parser = argparse.ArgumentParser(description=f"real-display test {name}")
    parser.add_argument("--program", required=True, help="path of the built tolvaro program")
    parser.add_argument("--artifacts", default=None,
                        help="folder for screenshots and program output on failure")
    return parser.parse_args()


def run(name, body, **session_options):
    """Runs body(session) in a fresh session; exits 0 on success and 1 on failure.
    session_options go to Session (screen, scale, program_env, setup)."""
    args = parse_args(name)
    # A terminated test still stops the program and the server and saves its screenshots.
    for signum in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
        signal.signal(signum, _exit_on_signal)
    if args.artifacts:
        shutil.rmtree(args.artifacts, ignore_errors=True)
    start = time.monotonic()
    try:
        with Session(args.program, args.artifacts, name, **session_options) as session:
            body(session)
    except Exception:
        print(f"[{name}] FAIL after {time.monotonic() - start:.1f} s", file=sys.stderr)
        sys.exit(1)
    print(f"[{name}] took {time.monotonic() - start:.1f} s")
