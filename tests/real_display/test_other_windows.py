"""The game among other windows. A window moved by someone else (here xdotool, as a window
manager would) stays where it was put, and a background drag goes on from there. A marble released
over another program's window that covers a hole is not dropped into that hole: it stays lifted
and comes home over the sky.

Needs xlogo (Debian package x11-apps) as the other program."""

import shutil
import time

import xharness as H
from xharness import check

SKY_CLIENT = (50, 210)  # background left of the board, inside both shapes
AFTER_MOVE = (H.START_POSITION - {10, 17}) | {24}


def body(s):
    s.step("move the window from outside by (-150, +60)")
    home = s.window_pos()
    moved = (home[0] - 150, home[1] + 60)
    s.xdo("windowmove", s.window_id, *moved)
    s.wait_for(lambda: s.window_pos() == moved, f"the window stands at {moved}")
    s.refresh_origin()

    s.step("the pointer passes over the sky, a marble and a hole: the window stays put")
    for point in (s.client_to_screen(*SKY_CLIENT), s.cell_middle(3), s.cell_middle(24),
                  s.client_to_screen(*SKY_CLIENT)):
        s.move(*point)
        time.sleep(H.QUIET)
        check(s.window_pos() == moved, f"the window went back to {s.window_pos()}")

    s.step("a background drag by (+40, +30) goes on from where the window was put")
    s.drag_window_by((40, 30), SKY_CLIENT)
    s.refresh_origin()
    check(s.window_pos() == (moved[0] + 40, moved[1] + 30),
          f"the window is at {s.window_pos()}, expected {(moved[0] + 40, moved[1] + 30)}")

    s.step("another program's window covers the centre hole")
    check(shutil.which("xlogo") is not None, "xlogo is missing (Debian package x11-apps)")
    cx, cy = s.cell_middle(24)
    s.start_process("xlogo", ["xlogo", "-geometry", f"60x60+{cx - 30}+{cy - 30}"])
    s.wait_for(lambda: any(name == "xlogo" for _, name, *_ in s.other_windows()),
               "xlogo's window is mapped")
    shot = s.wait_until(lambda sh: not s.cell_is_empty_hole(sh, 24) and not H.is_sky(
        sh.pixel(cx, cy)), "xlogo covers the centre hole")

    s.step("marble 10 released over xlogo, above the hidden hole: no jump, it stays lifted")
    s.drag(s.cell_middle(10), (cx, cy), steps=6, before_release=lambda: s.wait_lifted(10))
    time.sleep(H.QUIET)
    shot = s.screenshot("released over xlogo")
    check(s.cell_is_empty_hole(shot, 10), "marble 10 came back at once")
    check(s.cell_has_marble(shot, 17), "marble 17 was jumped under xlogo")

    s.step("the pointer over the sky brings marble 10 home")
    s.move(*s.client_to_screen(*SKY_CLIENT))
    shot = s.wait_until(lambda sh: s.board(sh) - {24} == H.START_POSITION,
                        "the starting position, marble 10 home")

    s.step("xlogo gone, the same drag makes the move")
    for name, proc in s.helpers:
        if name == "xlogo":
            proc.terminate()
            proc.wait(timeout=5)
    s.wait_until(lambda sh: s.cell_is_empty_hole(sh, 24), "the centre hole shows again")
    s.drag(s.cell_middle(10), (cx, cy), steps=6, before_release=lambda: s.wait_lifted(10))
    s.move(5, 5)
    s.wait_until(lambda sh: s.board(sh) == AFTER_MOVE, "the move 10 -> 24 is made")


if __name__ == "__main__":
    H.run("other_windows", body)
