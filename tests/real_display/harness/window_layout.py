"""Where the program's window and what it draws stand: the screen's and the window's sizes, the
client area's origin, the cells' images and the count label in client pixels, the round shape,
the strips of text; and the session's part that finds the window, reads its place, turns window
points into screen points at the session's scale and moves the window by its sky."""

import time

from .board_cells import cell_row_col
from .colours import is_sky
from .step_failure import StepFailure, check


SCREEN_W = 1024
SCREEN_H = 768
WINDOW_SIZE = 520
# Where the window's top-left corner lands when centred on a 1024x768 screen.
CENTRED_WINDOW = ((SCREEN_W - WINDOW_SIZE) // 2, (SCREEN_H - WINDOW_SIZE) // 2)
# The client area's origin inside the window (border and title bar above and left of it).
CLIENT_ORIGIN = (3, 27)
CELL_IMAGE = 32
RING_MARGIN = 5  # the keyboard ring's square reaches this far beyond the cell's 32 x 32 image


def cell_image_client(cell):
    """Top-left of the cell's 32x32 image in client coordinates."""
    row, col = cell_row_col(cell)
    return col * 50 + 74, row * 50 + 44


def label_client(cell):
    """Top-left of the 17x17 count label when it stands on the cell, in client coordinates."""
    x, y = cell_image_client(cell)
    return x + 7, y + 9


def inside_round(wx, wy):
    """Whether a window point lies inside the round shape (ellipse 30,24 - 456,450)."""
    cx, cy = (30 + 456) / 2, (24 + 450) / 2
    rx, ry = (456 - 30) / 2, (450 - 24) / 2
    return ((wx + 0.5 - cx) / rx) ** 2 + ((wy + 0.5 - cy) / ry) ** 2 <= 1.0


# Window points and what shows there while the window is round.
ROUND_SHAPE_PIXELS = [
    # (window point, what shows, why)
    ((40, 40), "root", "inside the window's square, outside the circle"),
    ((500, 500), "root", "inside the window's square, outside the circle"),
    ((5, 5), "root", "the border and title bar corner are cut off"),
    ((243, 10), "root", "above the circle's top"),
    ((25, 237), "root", "left of the circle"),
    ((53, 237), "sky", "inside the circle, left of the board"),
    ((100, 100), "sky", "inside the circle, upper left of the board"),
    ((243, 440), "sky", "inside the circle, below the board"),
]


# The strip of sky above the board where a hint's text shows, and the one below the board, which
# stays clear, in window pixels (x, y, width, height).
HINT_TEXT_STRIP = (158, 43, 169, 27)
BELOW_BOARD_STRIP = (158, 404, 169, 24)


class WindowPlace:
    """The session's program window on the screen; reads the session's window id, origin,
    scale and screen size."""

    def _wait_for_window(self):
        def find():
            if not self.program_running():
                raise StepFailure(f"the program ended at start-up (exit code {self.app.returncode})")
            out = self.run_tool(["xdotool", "search", "--onlyvisible", "--name", "^Tolvaro$"],
                                check=False)
            ids = out.split()
            return ids[0].decode() if ids else None

        return self.wait_for(find, "the program's window 'Tolvaro' is mapped",
                             timeout=self.window_timeout)

    def window_geometry(self):
        """(x, y, width, height) of the program's window on the screen."""
        out = self.run_tool(["xdotool", "getwindowgeometry", "--shell", self.window_id]).decode()
        values = dict(line.split("=", 1) for line in out.split() if "=" in line)
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def window_pos(self):
        x, y, _, _ = self.window_geometry()
        return x, y

    def refresh_origin(self):
        """Reads the window's place anew (after the window was moved)."""
        self.origin = self.window_pos()
        return self.origin

    def centred_window(self):
        """Where the window's top-left corner lands when the window is centred on the screen."""
        size = round(WINDOW_SIZE * self.scale)
        return (self.screen_w - size) // 2, (self.screen_h - size) // 2

    def win_to_screen(self, wx, wy, origin=None):
        """Screen point of a window point (window pixels times the scale, from the origin; a
        fractional scale lands on the nearest device pixel)."""
        ox, oy = origin if origin is not None else self.origin
        return ox + round(wx * self.scale), oy + round(wy * self.scale)

    def client_to_screen(self, cx, cy, origin=None):
        return self.win_to_screen(CLIENT_ORIGIN[0] + cx, CLIENT_ORIGIN[1] + cy, origin)

    def cell_middle(self, cell, origin=None):
        x, y = cell_image_client(cell)
        return self.client_to_screen(x + 16, y + 16, origin)

    def drag_window_by(self, travel, sky_client, steps=8):
        """Drags the window by its background from the client point sky_client; checks that it
        lands moved by travel, same size, and stays there once the pointer has left it. Returns
        the window's geometry before and after."""
        before = self.window_geometry()
        start = self.client_to_screen(*sky_client, origin=before[:2])
        check(is_sky(self.screenshot("before moving the window").pixel(*start)),
              f"the press point {start} is not sky")
        end = (start[0] + travel[0], start[1] + travel[1])
        self.drag(start, end, steps=steps)
        expected = (before[0] + travel[0], before[1] + travel[1])
        try:
            self.wait_for(lambda: self.window_pos() == expected,
                          f"the window moves from {before[:2]} to {expected}", timeout=5)
        except StepFailure as failure:
            raise StepFailure(f"{failure}; it is at {self.window_pos()}") from None
        self.move(5, 5)
        time.sleep(0.3)
        after = self.window_geometry()
        check(after == (*expected, *before[2:]),
              f"after the pointer left the window is at {after}, expected {expected}, same size")
        return before, after
