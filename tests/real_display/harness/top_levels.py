"""The X server's top-level windows, read by xwininfo: the open popup menus, and the ordinary
windows (the program's main window, dialogs, message boxes)."""

import re


class TopLevelWindows:
    """The top-level windows on the session's display."""

    def top_level_windows(self):
        out = self.run_tool(["xwininfo", "-root", "-children"]).decode(errors="replace")
        return re.findall(r"^\s+(0x[0-9a-fA-F]+)\s", out, flags=re.MULTILINE)

    def _viewable_top_levels(self, override_redirect):
        """Viewable top-level windows with the given override-redirect state: list of
        (id, name, x, y, width, height); name is None for a window without one."""
        wanted = "yes" if override_redirect else "no"
        found = []
        for wid in self.top_level_windows():
            out = self.run_tool(["xwininfo", "-id", wid], check=False).decode(errors="replace")
            if ("Map State: IsViewable" not in out
                    or f"Override Redirect State: {wanted}" not in out):
                continue
            values = {}
            for key, pattern in (("x", r"Absolute upper-left X:\s+(-?\d+)"),
                                 ("y", r"Absolute upper-left Y:\s+(-?\d+)"),
                                 ("w", r"Width:\s+(\d+)"), ("h", r"Height:\s+(\d+)")):
                match = re.search(pattern, out)
                values[key] = int(match.group(1)) if match else 0
            match = re.search(r'Window id: 0x[0-9a-fA-F]+ "(.*)"$', out, flags=re.MULTILINE)
            found.append((wid, match.group(1) if match else None,
                          values["x"], values["y"], values["w"], values["h"]))
        return found

    def popup_windows(self):
        """Visible override-redirect top-level windows on the screen (open popup menus): list of
        (id, x, y, width, height). A window manager's own check window lies wholly off the
        screen and is not listed."""
        return [(wid, x, y, w, h)
                for wid, _, x, y, w, h in self._viewable_top_levels(override_redirect=True)
                if x + w > 0 and y + h > 0]

    def visible_windows(self):
        """Visible ordinary top-level windows (the main window, dialogs, message boxes), as
        (id, name, x, y, width, height); the program's own main window is among them."""
        return self._viewable_top_levels(override_redirect=False)

    def other_windows(self):
        """Visible ordinary top-level windows other than the program's main window."""
        # xwininfo names windows in hex, xdotool (the main window's id) in decimal.
        main = int(self.window_id, 0)
        return [w for w in self.visible_windows() if int(w[0], 0) != main]
