"""What the player sees of the board in a screenshot, at the session's scale: a cell's marble or
empty hole, the count label's text, the round shape, the keyboard's ring, the hint's mark and the
text in its strip."""

from .board_cells import PLAYABLE, START_POSITION
from .colours import (BLUE, GREEN, is_hint_amber, is_mostly_blue, is_ring_red, is_root, is_sky,
                      is_text_core, is_text_dark, is_text_grey)
from .step_failure import check
from .window_layout import (CELL_IMAGE, HINT_TEXT_STRIP, RING_MARGIN, ROUND_SHAPE_PIXELS,
                            cell_image_client, label_client)


# The screen pixels per window pixel that the game's pictures are drawn for.
DRAWN_DENSITIES = (1, 1.5, 2, 3)


class BoardView:
    """The session's reading of the board in its screenshots."""

    def win_pixel(self, shot, wx, wy, origin=None):
        """The colour seen at a window point (window coordinates, border included)."""
        return shot.pixel(*self.win_to_screen(wx, wy, origin))

    def cell_colours(self, shot, cell, origin=None):
        """(pure blue count, pure green count) in the cell's image square, in window pixels.
        Between the densities the pictures are drawn for, the game scales the next denser picture
        down smoothly, and the ring's one-pixel line blends with the sky: there a pixel at least
        half the ring's blue counts as blue."""
        x, y = self.client_to_screen(*cell_image_client(cell), origin or self.origin)
        blue = green = 0
        side = round(CELL_IMAGE * self.scale)
        blended = self.scale not in DRAWN_DENSITIES
        for p in shot.pixels(x, y, side, side):
            if p == BLUE or (blended and is_mostly_blue(p)):
                blue += 1
            elif p == GREEN:
                green += 1
        area = self.scale * self.scale
        return blue // area, green // area

    def _count_in_square(self, shot, client_point, size, predicate, origin):
        """Pixels matching predicate in a square of the client area (size in window pixels),
        as a count of window pixels (device pixels divided by the scale's square)."""
        x, y = self.client_to_screen(*client_point, origin or self.origin)
        side = round(size * self.scale)
        return shot.count(x, y, side, side, predicate) // (self.scale * self.scale)

    def cell_has_marble(self, shot, cell, origin=None):
        blue, green = self.cell_colours(shot, cell, origin)
        return blue + green >= 300 and green >= 30

    def cell_is_empty_hole(self, shot, cell, origin=None):
        blue, green = self.cell_colours(shot, cell, origin)
        return 0 < blue < 100 and green == 0

    def label_text_pixels(self, shot, cell, origin=None):
        """Grey text pixels in the count label's square as it would stand on the cell."""
        return self._count_in_square(shot, label_client(cell), 17, is_text_grey, origin)

    def label_glyph(self, shot, cell, origin=None):
        """The label's digits as the set of full-grey pixel offsets in its square on the cell;
        equal sets mean the same number is shown."""
        x, y = self.client_to_screen(*label_client(cell), origin or self.origin)
        side = round(17 * self.scale)
        return frozenset((dx, dy) for dy in range(side) for dx in range(side)
                         if is_text_core(shot.pixel(x + dx, y + dy)))

    def label_cells(self, shot, origin=None):
        """Playable cells on which label text shows (at least a few grey pixels)."""
        return {c for c in PLAYABLE if self.label_text_pixels(shot, c, origin) >= 8}

    def check_round(self, shot, scale_note=""):
        """Checks that the window shows the round shape: ROUND_SHAPE_PIXELS in a screenshot."""
        for point, kind, why in ROUND_SHAPE_PIXELS:
            colour = self.win_pixel(shot, *point)
            seen = is_root(colour) if kind == "root" else is_sky(colour)
            check(seen, f"window point {point}{scale_note} ({why}) shows {colour}, expected {kind}")

    def check_start_position(self, shot):
        """Checks that the board shows the 32 marbles of the start with the centre empty."""
        board = self.board(shot)
        check(board == START_POSITION,
              f"marbles missing on {sorted(START_POSITION - board)}, "
              f"unexpected on {sorted(board - START_POSITION)}")
        check(self.cell_is_empty_hole(shot, 24),
              f"the centre does not show an empty ring (blue, green = {self.cell_colours(shot, 24)})")

    def board(self, shot, origin=None):
        """Set of cells that show a marble."""
        return {c for c in PLAYABLE if self.cell_has_marble(shot, c, origin)}

    def wait_lifted(self, cell):
        """Waits until the marble of the cell is lifted off the board: its hole shows."""
        self.wait_until(lambda shot: self.cell_is_empty_hole(shot, cell),
                        f"marble {cell} is lifted off its cell while dragged")


def cells_showing(s, shot, is_colour, at_least, margin=0):
    """The cells whose image, widened by margin on each side, holds at least that many pixels
    of the colour."""
    found = set()
    for cell in PLAYABLE:
        x, y = s.client_to_screen(*cell_image_client(cell))
        side = CELL_IMAGE + 2 * margin
        if shot.count(x - margin, y - margin, side, side, is_colour) >= at_least:
            found.add(cell)
    return found


def ring_cells(s, shot):
    """Cells around whose image the keyboard ring's dark red shows."""
    return cells_showing(s, shot, is_ring_red, 60, RING_MARGIN)


def strip_ink(s, shot, strip=HINT_TEXT_STRIP):
    """The device pixel columns and rows, counted from the strip's corner, that hold dark text
    pixels, at the session's scale."""
    x, y, w, h = strip
    sx, sy = s.win_to_screen(x, y)
    w, h = round(w * s.scale), round(h * s.scale)
    ink = [(col, row) for row in range(h) for col in range(w)
           if is_text_dark(shot.pixel(sx + col, sy + row))]
    return sorted({c for c, _ in ink}), sorted({r for _, r in ink})


def hint_marked_cells(s, shot):
    """Cells whose image shows a hint's mark (at least 40 of its amber pixels)."""
    return cells_showing(s, shot, is_hint_amber, 40)
