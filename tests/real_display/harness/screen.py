"""The screen: a screenshot's RGB bytes and its pixels, written as a PNG, and the session's part
that takes them, keeping the latest for the failure report."""

import os
import re
import subprocess

from screen_grab import grab_screen

from .processes import TOOL_TIMEOUT
from .step_failure import StepFailure
from .window_layout import SCREEN_H, SCREEN_W


class Screenshot:
    """Raw RGB bytes of the whole screen."""

    def __init__(self, data, label, width=SCREEN_W, height=SCREEN_H):
        if len(data) != width * height * 3:
            raise StepFailure(f"screenshot has {len(data)} bytes, expected {width * height * 3}")
        self.data = data
        self.label = label
        self.width = width
        self.height = height

    def pixel(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            raise StepFailure(f"pixel ({x},{y}) is off the screen")
        i = (y * self.width + x) * 3
        return self.data[i], self.data[i + 1], self.data[i + 2]

    def pixels(self, x, y, w, h):
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                yield self.pixel(xx, yy)

    def count(self, x, y, w, h, predicate):
        return sum(1 for p in self.pixels(x, y, w, h) if predicate(p))


def write_png(shot, path, box=None):
    """The screenshot, or its part in box (x, y, w, h), as a PNG file (through ImageMagick)."""
    crop = ["-crop", "{2}x{3}+{0}+{1}".format(*box), "+repage"] if box else []
    subprocess.run(["convert", "-size", f"{shot.width}x{shot.height}", "-depth", "8", "rgb:-",
                    *crop, path], input=shot.data, capture_output=True, timeout=TOOL_TIMEOUT,
                   check=True)


class Screen:
    """The session's screenshots of its display."""

    def keep_picture(self, shot, name, box=None):
        """The screenshot, or its part in box, as the PNG name in the artifacts folder, where the
        session keeps one."""
        if not self.artifacts:
            return
        os.makedirs(self.artifacts, exist_ok=True)
        write_png(shot, os.path.join(self.artifacts, name), box)

    def screenshot(self, label=None):
        try:
            data = grab_screen(self.display, self.screen_w, self.screen_h)
        except RuntimeError as error:
            raise StepFailure(f"no screenshot: {error}")
        self.shot_counter += 1
        slug = re.sub(r"[^A-Za-z0-9]+", "-", label or self.step_name).strip("-")[:60]
        shot = Screenshot(data, f"{self.shot_counter:03d}-{slug}", self.screen_w, self.screen_h)
        self.shots.append(shot)
        del self.shots[:-40]  # keep the latest ones for the report
        return shot
