"""The X clipboard written and read from outside the program, as another program does, by xclip
(package xclip)."""

import os
import shutil

from .step_failure import StepFailure


class Clipboard:
    """The session's clipboard; its owner is an xclip of the session's own."""

    def _xclip(self, *args, check=True):
        if shutil.which("xclip") is None:
            raise StepFailure("missing tool: xclip (package xclip)")
        return self.run_tool(["xclip", "-selection", "clipboard", *args], check=check)

    def clipboard_targets(self):
        """The types the clipboard's owner offers, none when the clipboard has no owner."""
        return self._xclip("-t", "TARGETS", "-o", check=False).decode(errors="replace").split()

    def clipboard_text(self):
        """The text that the clipboard's owner serves, as bytes."""
        return self._xclip("-o")

    def offer_clipboard(self, data, target="UTF8_STRING"):
        """Puts data (bytes) on the clipboard in the given type, as another program does: an
        xclip of the session's own takes the clipboard and serves it until another client takes
        it. Waits until the clipboard offers exactly that type, so that the one who held it
        before (another xclip, the program) no longer does."""
        path = os.path.join(self.tmp, "clipboard-data")
        with open(path, "wb") as out:
            out.write(data)
        before = self.clipboard_owner
        self.clipboard_owner = self.start_process(
            "xclip", ["xclip", "-selection", "clipboard", "-quiet", "-t", target, "-i", path])
        self.wait_for(lambda: (before is None or before.poll() is not None)
                      and self.clipboard_targets() == ["TARGETS", target],
                      f"the clipboard offers {target} from xclip")
