"""Real input through xdotool, as the X server gets it from a mouse and a keyboard: the pointer's
moves, presses and releases, clicks with modifier keys held, drags, and key presses."""

import time


class RealInput:
    """The session's mouse and keyboard on its display."""

    def xdo(self, *args):
        self.run_tool(["xdotool", *[str(a) for a in args]])

    def move(self, x, y):
        # No --sync: xdotool then waits for a motion that never comes when the pointer already
        # stands there. The X server handles the requests of one client in order anyway.
        self.xdo("mousemove", x, y)
        time.sleep(0.05)

    def press(self, button=1):
        self.xdo("mousedown", button)
        time.sleep(0.05)

    def release(self, button=1):
        self.xdo("mouseup", button)
        time.sleep(0.05)

    def click(self, x, y, button=1, modifiers=()):
        """Moves to (x, y) and clicks, holding the named keys (e.g. 'ctrl', 'shift')."""
        self.move(x, y)
        args = []
        for key in modifiers:
            args += ["keydown", key]
        args += ["click", button]
        for key in reversed(modifiers):
            args += ["keyup", key]
        self.xdo(*args)
        time.sleep(0.1)

    def drag(self, start, end, steps=5, button=1, before_release=None):
        """Presses at start, moves in steps to end, releases there. before_release, if given,
        runs while the button is still held at the end point (to check the held state)."""
        self.move(*start)
        self.press(button)
        for k in range(1, steps + 1):
            x = start[0] + (end[0] - start[0]) * k // steps
            y = start[1] + (end[1] - start[1]) * k // steps
            self.move(x, y)
        if before_release is not None:
            before_release()
        self.release(button)

    def key(self, *names):
        for name in names:
            self.xdo("key", name)
            time.sleep(0.08)
