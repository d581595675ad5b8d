"""The help, as a player meets it on a real display and a screen reader reads it: F1 opens a window
captioned "Tolvaro 帮助" over the board, on the screen, with its text in the focus; the screen
reader finds the window and its text, and the text names the keys, the hint's way back and the
problem book; Page Down moves the caret on through the text; Escape closes the window, the focus
comes back to the ring's cell and the board is the game as it was. The window is saved as
help-<percent>.png in the artifacts folder, to be looked at as a player would.

Runs under its own D-Bus session (dbus-run-session), like the other screen reader tests, at the
scale its --scale argument gives."""


import pyatspi

import screen_reader as R
import xharness as H
from screen_reader import READ_BOUND, program_app, pump_events, showing, walk
from xharness import check

CAPTION = "Tolvaro 帮助"
CONTENT_NAME = "帮助内容"
# What the help's text must say, each as the window writes it.
NAMED = ("F1", "Shift+H", "Ctrl+Y / Ctrl+Shift+Z", "悔棋 N 步可挽回，再按 H", "题库", "b4-d4")


def help_nodes(app):
    """The showing help window and its text, as the screen reader finds them (None for each not
    found)."""
    window = content = None
    for node, _ in walk(app):
        if not showing(node):
            continue
        if node.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME) and node.name == CAPTION:
            window = node
        if node.name == CONTENT_NAME:
            content = node
    return window, content


def body(s):
    app = s.wait_for(program_app, "an application named tolvaro", timeout=READ_BOUND)
    s.step("a move first, so that the board shows a game of its own")
    s.drag(s.cell_middle(10), s.cell_middle(24), steps=5, before_release=lambda: s.wait_lifted(10))
    s.move(5, 5)
    after = (H.START_POSITION - {10, 17}) | {24}
    s.wait_until(lambda sh: s.board(sh) == after, "the board after the move 10 -> 24")
    s.key("Down")  # the keyboard's ring onto 31, which has the focus
    s.wait_until(lambda sh: H.ring_cells(s, sh) == {31}, "the ring on 31")

    s.step("F1 opens the help window over the board, on the screen")
    focused = R.listen("object:state-changed:focused", lambda event: event.detail1)
    s.key("F1")
    found = s.wait_for(lambda: [w for w in s.other_windows() if w[1] == CAPTION],
                       f"a window captioned {CAPTION}")
    check(len(found) == 1, f"help windows {found}")
    window = found[0]
    _, _, x, y, w, h = window
    check(x >= 0 and y >= 0 and x + w <= s.screen_w and y + h <= s.screen_h,
          f"the help window at {(x, y, w, h)} leaves the screen {s.screen_w}x{s.screen_h}")
    check(w >= 400 * s.scale and h >= 300 * s.scale, f"the help window is only {w}x{h}")

    s.step("the screen reader finds the window and its text, which has the focus")
    nodes = {}

    def read():
        pump_events()
        nodes["window"], nodes["content"] = help_nodes(app)
        return nodes["window"] is not None and nodes["content"] is not None \
            and CONTENT_NAME in focused
    try:
        s.wait_for(read, "the help window and its text read, the text focused", timeout=READ_BOUND)
    except H.StepFailure as failure:
        raise H.StepFailure(f"{failure}; read {nodes}, focus events {focused[-4:]}") from None
    text = nodes["content"].queryText()
    whole = text.getText(0, -1).replace("\u00a0", " ")  # what is kept on one line: no-break
    for named in NAMED:
        check(named in whole, f"the help's text does not say {named!r}")

    s.step("the text shows")
    shot = s.wait_until(lambda sh: sh.count(x, y, w, h, H.is_text_core) > 2000,
                        "the help's text drawn")
    s.keep_picture(shot, f"help-{round(s.scale * 100)}.png", window[2:])

    s.step("Page Down moves the caret on through the text")
    start = text.caretOffset
    s.key("Next", "Next")
    s.wait_for(lambda: nodes["content"].queryText().caretOffset > start,
               "the caret further on in the text", timeout=READ_BOUND)

    s.step("Escape closes the window; the focus comes back to the board")
    focused.clear()
    s.key("Escape")
    s.wait_for(lambda: not [w for w in s.other_windows() if w[1] == CAPTION],
               "the help window closed")

    def board_focused():
        pump_events()
        return bool(focused) and R.cell_of_name(focused[-1]) == 31
    try:
        s.wait_for(board_focused, "the focus back on the ring's cell 31", timeout=READ_BOUND)
    except H.StepFailure as failure:
        raise H.StepFailure(f"{failure}; focus events {focused[-4:]}") from None
    shot = s.screenshot("after the help")
    check(s.board(shot) == after, "the board changed while the help was open")


if __name__ == "__main__":
    written, scale, screen = H.scale_argument()
    R.run(f"help_at_{written}", body, scale=scale, screen=screen,
          program_env={"QT_SCALE_FACTOR": str(scale)})
