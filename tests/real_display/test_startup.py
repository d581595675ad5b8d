"""Start-up as the player sees it: a round window centred on the screen, 32 marbles with the
centre hole empty, the count label "32" standing on the centre hole, and the globe as the icon
that a task bar shows for the window."""

import re

import xharness as H
from xharness import check

CORNER_CELLS = [0, 1, 7, 8, 5, 6, 12, 13, 35, 36, 42, 43, 40, 41, 47, 48]


def body(s):
    s.step("window mapped, centred, 520x520")
    x, y, w, h = s.window_geometry()
    check((w, h) == (H.WINDOW_SIZE, H.WINDOW_SIZE), f"window size is {w}x{h}, expected 520x520")
    check((x, y) == H.CENTRED_WINDOW, f"window top-left is ({x},{y}), expected {H.CENTRED_WINDOW}")

    s.step("the window is round")
    shot = s.screenshot("start")
    s.check_round(shot)

    s.step("32 marbles, the centre hole empty")
    s.check_start_position(shot)

    s.step("no images on the corner cells")
    for cell in CORNER_CELLS:
        cx, cy = H.cell_image_client(cell)
        wx, wy = cx + H.CLIENT_ORIGIN[0] + 16, cy + H.CLIENT_ORIGIN[1] + 16
        if not H.inside_round(wx, wy):
            continue  # cut off by the round shape: root colour, checked above in general
        blue, green = s.cell_colours(shot, cell)
        check(blue == 0 and green == 0,
              f"corner cell {cell} shows blue/green pixels ({blue}, {green})")

    s.step("the count label '32' stands on the centre hole only")
    text = s.label_text_pixels(shot, 24)
    check(text >= 15, f"only {text} grey text pixels in the label square on the centre hole")
    check(s.label_cells(shot) == {24}, f"label text seen on cells {sorted(s.label_cells(shot))}")
    check(len(s.label_glyph(shot, 24)) >= 8, "the label's digits show no full-grey pixels")

    s.step("the window's icon, as a task bar reads it, is the globe at 16 and 32 pixels")
    icons = window_icons(s)
    check(sorted(icons) == [16, 32], f"the window offers icons of sizes {sorted(icons)}")
    globe = icons[32]
    for corner in (0, 31, 32 * 31, 32 * 32 - 1):
        check(globe[corner] >> 24 == 0, f"icon pixel {corner} is not transparent")
    check(globe[16 * 32 + 16] >> 24 == 0xFF, "the icon's middle is not opaque")
    blue = sum(1 for p in globe if p == 0xFF0000FF)
    green = sum(1 for p in globe if p == 0xFF00FF00)
    check(blue > 100 and green > 100, f"the icon shows {blue} blue and {green} green pixels")


def window_icons(s):
    """The window's _NET_WM_ICON: {size: [ARGB pixel, ...]} for each square image it holds."""
    # Printed as numbers (xprop draws this property as a picture by default).
    out = s.run_tool(["xprop", "-id", s.window_id, "-f", "_NET_WM_ICON", "32c", "=$0+",
                      "_NET_WM_ICON"]).decode(errors="replace")
    numbers = [int(n) for n in re.findall(r"\d+", out.split("=", 1)[-1])]
    icons = {}
    while len(numbers) >= 2:
        width, height = numbers[0], numbers[1]
        icons[width] = numbers[2:2 + width * height] if width == height else None
        numbers = numbers[2 + width * height:]
    return icons


if __name__ == "__main__":
    H.run("startup", body)
