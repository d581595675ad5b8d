"""The Windows program under Wine with the desktop at 150 % (LogPixels 144 in
HKCU\\Control Panel\\Desktop): Qt for Windows is aware of the monitor's scale, so the window is
780 x 780 screen pixels and its marbles are the globe drawn for 1.5, pixel for pixel, not the
100 % globe blown up; the round edge is cut at screen pixels; the drag cursor is that globe, held
by its middle, and the drag makes its move. The comparisons are those of the
real-display tests at a scale factor of 1.5 (tests/real_display/sharp_at_scale.py)."""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "real_display"))

import sharp_at_scale as S  # noqa: E402
import test_program_under_wine as W  # noqa: E402
from xharness import check  # noqa: E402

NAME = "wine.sharp_at_150"
SCALE = 1.5
SCREEN = (1536, 1152)


class ScaledWineSession(W.WineSession):
    """The Wine session on a larger screen, its window pixels 1.5 screen pixels wide."""

    def __init__(self, program, artifacts, prefix):
        super().__init__(program, artifacts, prefix, name=NAME, screen=SCREEN, scale=SCALE)


def body(s):
    s.step("the window is 780 x 780 screen pixels")
    _, _, width, height = s.window_geometry()
    check((width, height) == (780, 780), f"the window is {width} x {height}")
    shot = s.screenshot("start at 150 %")
    s.step("the start position")
    s.check_start_position(shot)
    s.step("a marble is the globe drawn for 1.5")
    S.check_marble(s, shot, SCALE)
    s.step("the empty centre's ring is the ring drawn for 1.5")
    S.check_hole(s, shot, SCALE)
    s.step("the round edge is cut at screen pixels")
    S.check_round_edge(s, shot, SCALE)
    s.step("a drag of marble 10 onto the centre, the pointer the globe drawn for 1.5")
    s.drag(s.cell_middle(10), s.cell_middle(24), steps=5,
           before_release=lambda: (s.wait_lifted(10), S.check_drag_cursor(s, SCALE)))
    s.move(5, 5)
    s.wait_until(lambda sh: s.board(sh) == W.AFTER_FIRST_MOVE, "cells 10 and 17 empty, 24 full")


def main():
    parser = argparse.ArgumentParser(description="the Windows program under Wine at 150 %")
    parser.add_argument("--program-dir", required=True, help="the unpacked program folder")
    parser.add_argument("--artifacts", default=None,
                        help="folder for screenshots and program output on failure")
    args = parser.parse_args()

    def work(prefix, folder):
        print(f"[{NAME}] step: make a Wine prefix at 144 dpi", flush=True)
        prefix.make()
        prefix.run("reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t",
                   "REG_DWORD", "/d", "144", "/f")
        with ScaledWineSession(os.path.join(args.program_dir, "tolvaro.exe"), args.artifacts,
                               prefix) as session:
            body(session)

    W.run_in_own_prefix(NAME, args.artifacts, work)


if __name__ == "__main__":
    main()
