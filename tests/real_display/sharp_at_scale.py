"""At a scale factor above 1 every picture is drawn for the screen's own pixels: a marble, a hole,
the sky near a cloud's edge and the round window's edge, seen on screen, are the pictures that
assets/make_assets.py drew for that density, pixel for pixel, and not the 100 % pictures blown up.
The drag cursor is the globe drawn for the density, held by its middle; a drag still makes its
move and the count label still lands on the jumped cell.

Pictures are compared where the window places them: a picture that stands at a fractional device
pixel (a window pixel times 1.5) may land on either neighbour, so each comparison takes the best
of the offsets within one device pixel of the ideal place and then asks for an exact match of
every pixel compared. Two measures fail on blocky upscaling whatever the comparison says: the
globe's outline is about one device pixel thick (black pixels per device pixel of circumference
below 1.1: drawn 0.88-0.9, the 100 % globe blown up 1.31 at 1.5 and 1.75 at 2), and at 2 no more
than a tenth of the 2 x 2 blocks along it are of one colour; the round edge, where it runs
diagonally, moves by a device pixel on at least three rows of four (stairs of window pixels
repeat every second row at 2 and every third at 1.5)."""

import ctypes
import math

import drawn_pictures as D
import xharness as H
from xharness import check

SKY_PATCH = (260, 12, 16, 16)  # client x, y, width, height: the edge of the cloud at the top
MARBLE_CELL = 10
HOLE_CELL = 24
BLACK = (0, 0, 0)


def device_place(s, client_x, client_y):
    """The ideal device pixel of a client point, not rounded."""
    ox, oy = s.origin
    return (ox + (H.CLIENT_ORIGIN[0] + client_x) * s.scale,
            oy + (H.CLIENT_ORIGIN[1] + client_y) * s.scale)


def best_offset(shot, picture, ideal, select, window=None):
    """The place within one device pixel of ideal where the most selected picture pixels match
    the screenshot; returns (place, mismatched picture points there)."""
    window = window or (0, 0, picture.width, picture.height)
    points = [(x, y) for y in range(window[1], window[1] + window[3])
              for x in range(window[0], window[0] + window[2]) if select(picture.at(x, y))]
    best = None
    for dy in (-1, 0, 1):
        for dx in (-1, 0, 1):
            place = (math.floor(ideal[0]) + dx, math.floor(ideal[1]) + dy)
            wrong = [(x, y) for x, y in points
                     if shot.pixel(place[0] + x, place[1] + y) != picture.at(x, y)[:3]]
            if best is None or len(wrong) < len(best[1]):
                best = (place, wrong)
    return best


def check_exact(shot, picture, ideal, select, what, window=None):
    place, wrong = best_offset(shot, picture, ideal, select, window)
    check(not wrong, f"{what}: {len(wrong)} pixels differ from the drawn picture at {place}, "
                     f"first {[(p, shot.pixel(place[0] + p[0], place[1] + p[1])) for p in wrong[:4]]}")
    return place


def check_marble(s, shot, density):
    marble = D.marble(density)
    place = check_exact(shot, marble, device_place(s, *H.cell_image_client(MARBLE_CELL)),
                        lambda p: p[3] == 255, f"the marble on cell {MARBLE_CELL}")
    side = marble.width
    black = [(x, y) for y in range(side) for x in range(side)
             if shot.pixel(place[0] + x, place[1] + y) == BLACK]
    thickness = len(black) / (math.pi * side)
    print(f"[sharp] x{density}: outline {len(black)} black pixels, {thickness:.2f} per pixel "
          f"of circumference")
    check(thickness < 1.1, f"the globe's outline is {thickness:.2f} device pixels thick")
    if density == 2:
        blocks = {(x // 2, y // 2) for x, y in black}
        uniform = sum(1 for bx, by in blocks
                      if len({shot.pixel(place[0] + 2 * bx + i, place[1] + 2 * by + j)
                              for i in (0, 1) for j in (0, 1)}) == 1)
        print(f"[sharp] x2: {uniform} of {len(blocks)} 2x2 blocks on the outline are one colour")
        check(uniform * 10 <= len(blocks),
              f"{uniform} of {len(blocks)} 2x2 blocks along the outline are of one colour")


def check_hole(s, shot, density):
    ring = D.ring(density)
    place = check_exact(shot, ring, device_place(s, *H.cell_image_client(HOLE_CELL)),
                        lambda p: p[3] == 255, f"the ring of the empty cell {HOLE_CELL}")
    blue = sum(1 for p in shot.pixels(place[0], place[1], ring.width, ring.height) if p == H.BLUE)
    drawn = sum(1 for y in range(ring.height) for x in range(ring.width) if ring.opaque(x, y))
    check(blue == drawn, f"the hole shows {blue} blue pixels, its ring has {drawn}")


def check_sky(s, shot, density):
    sky = D.sky(density)
    x, y, w, h = SKY_PATCH
    patch = (round(x * density), round(y * density), round(w * density), round(h * density))
    check_exact(shot, sky, device_place(s, 0, 0), lambda p: True,
                "the sky at the cloud's edge", window=patch)
    blown = D.blown_up(D.sky(1), density)
    _, wrong = best_offset(shot, blown, device_place(s, 0, 0), lambda p: True, window=patch)
    print(f"[sharp] x{density}: the 100 % sky blown up differs in {len(wrong)} of "
          f"{patch[2] * patch[3]} pixels of the patch")


def check_round_edge(s, shot, density):
    """The round window's edge: far from the ideal circle every pixel is on its side of it, the
    sky inside up to the edge is the drawn sky, and diagonal stretches step row by row."""
    ox, oy = s.origin
    cx, cy, radius = ox + 243 * density, oy + 237 * density, 213 * density
    sky = D.sky(density)
    sky_place = best_offset(shot, sky, device_place(s, 0, 0), lambda p: True,
                            window=tuple(round(v * density) for v in SKY_PATCH))[0]
    wrong_side = []
    not_sky = []
    left_edges = {}
    for y in range(math.floor(cy - radius) - 3, math.ceil(cy + radius) + 3):
        for x in range(math.floor(cx - radius) - 3, math.ceil(cx + radius) + 3):
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy) - radius
            if abs(d) > 3:
                continue
            root = H.is_root(shot.pixel(x, y))
            if (d < -1 and root) or (d > 1 and not root):
                wrong_side.append((x, y))
            inner = (x - sky_place[0], y - sky_place[1])
            below_title = y > oy + H.CLIENT_ORIGIN[1] * density + 2
            if not root and below_title and 0 <= inner[0] < sky.width and 0 <= inner[1] < sky.height:
                if shot.pixel(x, y) != sky.at(*inner)[:3]:
                    not_sky.append((x, y))
            if not root and x < cx and y not in left_edges:
                left_edges[y] = x
    check(not wrong_side, f"{len(wrong_side)} pixels more than one device pixel from the circle "
                          f"lie on its wrong side, first {wrong_side[:4]}")
    check(not not_sky, f"{len(not_sky)} pixels inside the edge are not the drawn sky, first "
                       f"{[(p, shot.pixel(*p)) for p in not_sky[:4]]}")
    # Rows where the left edge runs at 40..50 degrees.
    rows = [y for y in sorted(left_edges) if y - 1 in left_edges
            and 0.64 * radius <= abs(y + 0.5 - cy) <= 0.77 * radius]
    repeats = sum(1 for y in rows if left_edges[y] == left_edges[y - 1])
    print(f"[sharp] x{density}: on {repeats} of {len(rows)} diagonal rows the edge does not move")
    check(rows and repeats * 4 <= len(rows),
          f"the diagonal edge stays put on {repeats} of {len(rows)} rows: stairs of window pixels")


class _CursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short), ("width", ctypes.c_ushort),
                ("height", ctypes.c_ushort), ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("serial", ctypes.c_ulong), ("pixels", ctypes.POINTER(ctypes.c_ulong)),
                ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]


def pointer_image(display):
    """(width, height, hot x, hot y) of the pointer's picture, from the X server (XFixes)."""
    x11 = ctypes.CDLL("libX11.so.6")
    xfixes = ctypes.CDLL("libXfixes.so.3")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x11.XFree.argtypes = [ctypes.c_void_p]
    xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(_CursorImage)
    xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
    connection = x11.XOpenDisplay(display.encode())
    try:
        image = xfixes.XFixesGetCursorImage(connection)
        seen = (image.contents.width, image.contents.height, image.contents.xhot,
                image.contents.yhot)
        x11.XFree(image)
        return seen
    finally:
        x11.XCloseDisplay(connection)


def check_drag_cursor(s, density):
    """While a marble is dragged the pointer is the globe drawn for the density, held by its
    middle."""
    side = round(32 * density)
    seen = pointer_image(s.display)
    check(seen == (side, side, side // 2, side // 2),
          f"the drag cursor is {seen[0]} x {seen[1]} with its hot spot at {seen[2:]}, expected "
          f"{side} x {side} held at {(side // 2, side // 2)}")


def body(s):
    density = s.scale
    s.step(f"x{density}: the start position, the window round")
    shot = s.screenshot("start")
    s.check_start_position(shot)

    s.step(f"x{density}: a marble is the globe drawn at {round(32 * density)} pixels")
    check_marble(s, shot, density)
    s.step(f"x{density}: the empty centre's ring is the ring drawn for the density")
    check_hole(s, shot, density)
    s.step(f"x{density}: the sky at a cloud's edge is the sky drawn for the density")
    check_sky(s, shot, density)
    s.step(f"x{density}: the round edge is cut at device pixels")
    check_round_edge(s, shot, density)

    s.step(f"x{density}: a drag of marble 10 onto the centre makes the move")
    s.drag(s.cell_middle(10), s.cell_middle(24), steps=5,
           before_release=lambda: (s.wait_lifted(10), check_drag_cursor(s, density)))
    s.move(5, 5)
    shot = s.wait_until(lambda sh: s.board(sh) == (H.START_POSITION - {10, 17}) | {24},
                        "cells 10 and 17 empty, a marble on 24")
    check(s.label_cells(shot) == {17}, f"after the move the label is on {sorted(s.label_cells(shot))}")
    s.step(f"x{density}: the marble that landed is the drawn globe too")
    check_exact(shot, D.marble(density), device_place(s, *H.cell_image_client(24)),
                lambda p: p[3] == 255, "the marble on cell 24")


def run(name, scale, screen):
    H.run(name, body, screen=screen, scale=scale, program_env={"QT_SCALE_FACTOR": str(scale)})
