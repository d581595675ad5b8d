"""The window's two shapes to the pixel: one pixel inside and one outside each extreme of the
round shape (the ellipse inscribed in 30,24 - 456,450, right and bottom excluded) and each corner
of the cross (two bars, x 156..328 by y 42..428 and x 46..438 by y 154..316)."""

import xharness as H
from xharness import check

# (window point inside the shape, the neighbouring point outside it)
ROUND_EDGES = [
    ((30, 237), (29, 237)),    # leftmost
    ((455, 237), (456, 237)),  # rightmost
    ((243, 24), (243, 23)),    # top
    ((243, 449), (243, 450)),  # bottom
]
CROSS_EDGES = [
    ((156, 42), (155, 42)), ((156, 42), (156, 41)),      # vertical bar, top left
    ((328, 42), (329, 42)), ((328, 42), (328, 41)),      # vertical bar, top right
    ((438, 154), (439, 154)), ((438, 154), (438, 153)),  # horizontal bar, top right
    ((438, 316), (439, 316)), ((438, 316), (438, 317)),  # horizontal bar, bottom right
    ((328, 428), (328, 429)), ((328, 428), (329, 428)),  # vertical bar, bottom right
    ((156, 428), (155, 428)), ((156, 428), (156, 429)),  # vertical bar, bottom left
    ((46, 316), (45, 316)), ((46, 316), (46, 317)),      # horizontal bar, bottom left
    ((46, 154), (45, 154)), ((46, 154), (46, 153)),      # horizontal bar, top left
    ((155, 153), (155, 153)),                            # inner corner: outside both bars
]


def check_edges(s, shot, edges, shape):
    for inside, outside in edges:
        if inside != outside:
            colour = s.win_pixel(shot, *inside)
            check(not H.is_root(colour), f"{shape}: window point {inside} is cut away")
        colour = s.win_pixel(shot, *outside)
        check(H.is_root(colour), f"{shape}: window point {outside} shows {colour}, not the root")


def body(s):
    s.step("the round shape's four extremes")
    check_edges(s, s.screenshot("round"), ROUND_EDGES, "round")

    s.step("choose 十字窗体 (cross-shaped window): the cross's twelve corners")
    s.choose_from_menu(ups=H.ups_to("十字窗体"))
    s.move(5, 5)
    shot = s.wait_until(lambda sh: H.is_root(s.win_pixel(sh, 100, 100)), "the window is a cross")
    check_edges(s, shot, CROSS_EDGES, "cross")


if __name__ == "__main__":
    H.run("shape_edges", body)
