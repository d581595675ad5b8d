"""What a failed test leaves in its artifacts folder: the failing step and its traceback, the
screenshots kept, as PNG, and the tree of windows."""

import os
import sys
import traceback

from .screen import write_png


class FailureReport:
    """The session's report of its failure."""

    def _fail_report(self, exc_type, exc, tb):
        self.failed = True
        print(f"[{self.name}] FAILED at step: {self.step_name}", file=sys.stderr)
        traceback.print_exception(exc_type, exc, tb, file=sys.stderr)
        if not self.artifacts:
            return
        os.makedirs(self.artifacts, exist_ok=True)
        if self.xvfb is not None and self.xvfb.poll() is None:
            try:
                self.screenshot("at-failure")
            except Exception as error:  # the report must not hide the original failure
                print(f"[{self.name}] no final screenshot: {error}", file=sys.stderr)
        for shot in self.shots:
            path = os.path.join(self.artifacts, f"{shot.label}.png")
            try:
                write_png(shot, path)
            except Exception as error:
                print(f"[{self.name}] could not save {path}: {error}", file=sys.stderr)
        with open(os.path.join(self.artifacts, "failure.txt"), "w") as out:
            out.write(f"failed step: {self.step_name}\n")
            out.write("".join(traceback.format_exception(exc_type, exc, tb)))
            out.write(f"program running: {self.program_running()}\n")
            # Which windows there were, mapped or not, and who framed them: a window that never
            # showed leaves nothing else behind.
            if self.xvfb is not None and self.xvfb.poll() is None:
                try:
                    tree = self.run_tool(["xwininfo", "-root", "-tree"], check=False)
                    out.write("windows:\n" + tree.decode(errors="replace"))
                    ours = self.run_tool(["xdotool", "search", "--name", "^Tolvaro$"], check=False)
                    for window in ours.split():
                        info = self.run_tool(["xwininfo", "-id", window.decode()], check=False)
                        out.write(info.decode(errors="replace"))
                except Exception as error:  # as above
                    out.write(f"no window tree: {error}\n")
        print(f"[{self.name}] screenshots saved in {self.artifacts}", file=sys.stderr)
