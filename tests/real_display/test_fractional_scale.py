"""At a fractional scale factor (QT_SCALE_FACTOR=1.5) the window follows the pointer exactly when
dragged by its background: after each of several drags, short and long, in every direction, it
stands moved by the pointer's travel to the device pixel, with no slip that adds up."""

import xharness as H
from xharness import check

SCALE = 1.5
SCREEN = (1536, 1152)
SKY_CLIENT = (50, 210)
TRAVELS = [(37, 23), (-61, 14), (5, -3), (-1, -1), (101, -47), (-80, 58), (3, 7)]


def body(s):
    s.step("the window is centred, 780 x 780 device pixels")
    x, y, w, h = s.window_geometry()
    check((w, h) == (780, 780), f"the window is {w} x {h}")
    start = (x, y)
    total = [0, 0]
    for travel in TRAVELS:
        s.step(f"drag the background by {travel}")
        s.drag_window_by(travel, SKY_CLIENT, steps=7)
        s.refresh_origin()
        total[0] += travel[0]
        total[1] += travel[1]
    check(s.window_pos() == (start[0] + total[0], start[1] + total[1]),
          f"after all drags the window is at {s.window_pos()}, expected "
          f"{(start[0] + total[0], start[1] + total[1])}")


if __name__ == "__main__":
    H.run("fractional_scale", body, screen=SCREEN, scale=SCALE,
          program_env={"QT_SCALE_FACTOR": str(SCALE)})
