"""Start-up as the player sees it: a round window centred on the screen, 32 marbles with the
centre hole empty, and the count label "32" standing on the centre hole."""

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


if __name__ == "__main__":
    H.run("startup", body)
