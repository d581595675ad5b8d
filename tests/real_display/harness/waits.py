"""Bounded waits: for what a screenshot shows, or for any condition; and how long a wrong
reaction is given to show."""

import time

from .step_failure import StepFailure


QUIET = 0.8  # seconds for a wrong reaction (a marble shown, a move made) to show on the screen


class Waits:
    """The session's waits, which fail with what was awaited once their bound has passed."""

    def wait_until(self, predicate, description, timeout=10.0, interval=0.1):
        """Polls screenshots until predicate(shot) holds; fails after the bound. interval is the
        pause between screenshots (longer for long waits, to leave the machine to the program)."""
        deadline = time.monotonic() + timeout
        while True:
            shot = self.screenshot(description)
            if predicate(shot):
                return shot
            if not self.program_running():
                raise StepFailure(f"the program ended while waiting for: {description}")
            if time.monotonic() > deadline:
                raise StepFailure(f"not seen within {timeout} s: {description}")
            time.sleep(interval)

    def wait_for(self, condition, description, timeout=10.0):
        """Polls any condition (no screenshot) until it is true; returns its value."""
        deadline = time.monotonic() + timeout
        while True:
            value = condition()
            if value:
                return value
            if time.monotonic() > deadline:
                raise StepFailure(f"not seen within {timeout} s: {description}")
            time.sleep(0.1)
