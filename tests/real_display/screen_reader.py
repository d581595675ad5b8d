"""What the screen reader tests share: the program's accessible application on the bus, walking
its tree, handing the bus's events to the listeners, and running a session with the accessibility
bus started. Needs a D-Bus session (dbus-run-session), the Debian packages at-spi2-core, dbus-x11
and python3-pyatspi, and Debian's own /usr/bin/python3 (which has pyatspi)."""

import os
import re
import time

import pyatspi
from gi.repository import GLib

import xharness as H

CELL_NAME = re.compile(r"^第([1-7])行第([1-7])列，(弹珠|空位)(，已拿起)?$")
READ_BOUND = 15  # seconds for the tree to show what the screen shows


def cell_of_name(name):
    """The cell index a cell's name gives, or None for any other name."""
    match = CELL_NAME.match(name or "")
    return (int(match.group(1)) - 1) * 7 + int(match.group(2)) - 1 if match else None


def program_app():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "tolvaro":
            return app
    return None


def walk(node, depth=0):
    yield node, depth
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child, depth + 1)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def pump_events():
    """Hands the events that the bus delivered to the listeners."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def listen(event_type, keep=lambda event: True):
    """A list that fills with the source names of the events of that type that keep accepts."""
    heard = []
    pyatspi.Registry.registerEventListener(
        lambda event: heard.append(event.source.name) if keep(event) else None, event_type)
    return heard


def run(name, body, **session_options):
    """Runs body(session) with the program on the accessibility bus."""
    bus = os.environ.get("DBUS_SESSION_BUS_ADDRESS", "")
    env = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "DBUS_SESSION_BUS_ADDRESS": bus}
    env.update(session_options.pop("program_env", {}))
    H.run(name, body, program_env=env, setup=lambda s: (s.start_process(
        "at-spi-bus-launcher", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
        extra_env={"DBUS_SESSION_BUS_ADDRESS": bus}), time.sleep(1)), **session_options)
