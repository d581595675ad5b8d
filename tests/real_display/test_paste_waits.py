"""A paste whose clipboard owner does not answer leaves the window live. Another program (xclip)
serves a game on the X clipboard and is stopped (SIGSTOP) before Ctrl+V, so that it answers
nothing until it is continued:

- a drag made just after Ctrl+V is on the board at once, and the paste is dropped: a play-out
  started then plays its moves, and when the owner is continued its late answer changes nothing;
- during the demonstration, Ctrl+V shows "正在读取剪贴板…" (heard too) while the demonstration
  goes on moving, and after the reader's bound "剪贴板没有应答";
- an owner continued while the paste still waits, with no input meanwhile, has its game played;
- the program's own copy, which its own event loop serves, reads back;
- Ctrl+V pressed twice while the owner is stopped loads its game once: the first paste's answer,
  when the owner is continued, is dropped, so one undo more than the game's moves is back.

Runs under its own D-Bus session (dbus-run-session), like the other screen reader tests."""

import os
import signal
import time

import notation as N
import screen_reader as R
import xharness as H
from screen_reader import READ_BOUND, program_app
from test_hint_keys import status_texts, wait_status
from xharness import check, strip_ink

WAITING = "正在读取剪贴板…"
UNANSWERED = "剪贴板没有应答"
LOADED = "已载入棋局"
# What the window must answer within while a paste waits: generous, against about 10 s frozen.
LIVE_BOUND = 2.0
# The reader gives up after 3 s; the message may take as long again to show and be heard.
UNANSWERED_BOUND = 2 * 3.0

PASTED_LINE = [(22, 24), (9, 23)]  # b4-d4 c2-c4, the game the clipboard serves
PASTED_TEXT = b"b4-d4 c2-c4"
PASTED_POSITIONS, _ = H.play_moves(PASTED_LINE)
THIRD = (30, 16)  # c5-c3, a move after the pasted game's two
THIRD_POSITIONS, _ = H.play_moves([*PASTED_LINE, THIRD])
DRAG = (10, 24)  # d2-d4, a first move other than the pasted game's
DRAGGED_POSITIONS, _ = H.play_moves([DRAG])
DEMO_POSITIONS, _ = H.play_moves(H.DEMO_SCRIPT)


def offer_stopped_owner(s):
    """A game on the clipboard, served by an xclip that is then stopped: it holds the clipboard
    and answers no request until continued."""
    s.offer_clipboard(PASTED_TEXT)
    owner = s.clipboard_owner
    os.kill(owner.pid, signal.SIGSTOP)
    return owner


def demo_moves_shown(s, shot):
    """How many of the demonstration's moves the board shows, or None for another board."""
    board = s.board(shot)
    return next((k for k, position in enumerate(DEMO_POSITIONS) if position == board), None)


def dragged_at_once(s, app):
    s.step("a game on the clipboard whose owner is stopped; Ctrl+V, then a drag at once")
    owner = offer_stopped_owner(s)
    s.key("ctrl+v")
    s.drag(s.cell_middle(DRAG[0]), s.cell_middle(DRAG[1]))
    released = time.monotonic()
    s.move(5, 5)
    s.wait_until(lambda sh: s.board(sh) == DRAGGED_POSITIONS[1], "the drag's move on the board",
                 timeout=LIVE_BOUND)
    took = time.monotonic() - released
    check(took < LIVE_BOUND, f"the drag showed {took:.1f} s after its release")

    s.step("the drag has dropped the paste: no word that it waits")
    time.sleep(H.QUIET)
    check(not strip_ink(s, s.screenshot("after the drag"))[0], "a text shows above the board")
    check(status_texts(app) == [], f"the screen reader hears {status_texts(app)}")

    s.step("Shift+H: the play-out plays while the owner still does not answer")
    s.key("shift+h")
    first = s.wait_until(lambda sh: len(s.board(sh)) < len(DRAGGED_POSITIONS[1]),
                         "a move of the play-out", timeout=LIVE_BOUND + 1)
    s.wait_until(lambda sh: len(s.board(sh)) < len(s.board(first)),
                 "a second move of the play-out", timeout=LIVE_BOUND + 1)
    s.key("Escape")
    time.sleep(H.QUIET)
    kept = s.board(s.screenshot("the play-out stopped"))

    s.step("the owner continued: its late answer changes nothing")
    os.kill(owner.pid, signal.SIGCONT)
    time.sleep(1.5)
    shot = s.screenshot("after the late answer")
    check(s.board(shot) == kept, "the late answer changed the board")
    check(not strip_ink(s, shot)[0], "a text shows above the board after the late answer")
    check(status_texts(app) == [], f"the screen reader hears {status_texts(app)}")


def unanswered_during_demonstration(s, app):
    s.step("the demonstration; Ctrl+V with the owner stopped")
    s.choose_from_menu(ups=H.ups_to("演示"))
    s.wait_until(lambda sh: (demo_moves_shown(s, sh) or 0) >= 1, "the demonstration's first move")
    owner = offer_stopped_owner(s)
    asked = time.monotonic()
    s.key("ctrl+v")
    s.wait_until(lambda sh: len(strip_ink(s, sh)[0]) > 20, "a text above the board",
                 timeout=LIVE_BOUND)
    wait_status(s, app, WAITING)
    waiting = demo_moves_shown(s, s.screenshot("the paste waits"))
    check(waiting is not None, "the board is not the demonstration's")

    s.step("the demonstration goes on while the paste waits")
    s.wait_until(lambda sh: (demo_moves_shown(s, sh) or 0) >= waiting + 2,
                 "two more moves of the demonstration", timeout=2 + LIVE_BOUND)

    s.step(f"the owner has not answered: {UNANSWERED}")
    wait_status(s, app, UNANSWERED)
    took = time.monotonic() - asked
    check(took < UNANSWERED_BOUND, f"{UNANSWERED} came {took:.1f} s after Ctrl+V")
    moved = demo_moves_shown(s, s.screenshot("the paste given up"))
    s.wait_until(lambda sh: (demo_moves_shown(s, sh) or 0) > moved,
                 "the demonstration's next move", timeout=1 + LIVE_BOUND)
    os.kill(owner.pid, signal.SIGCONT)
    s.choose_from_menu(downs=1)  # New game: the demonstration ends
    s.wait_until(lambda sh: s.board(sh) == H.START_POSITION, "a new game")


def late_answer_played(s, app):
    s.step("Ctrl+V with the owner stopped, nothing else done, then the owner continued")
    owner = offer_stopped_owner(s)
    s.key("ctrl+v")
    wait_status(s, app, WAITING)
    os.kill(owner.pid, signal.SIGCONT)
    wait_status(s, app, LOADED)
    s.wait_until(lambda sh: s.board(sh) == PASTED_POSITIONS[-1], "the pasted game on the board")


def own_copy_read_back(s, app):
    s.step("Ctrl+C, a move, Ctrl+V: the program's own copy, served by its own event loop")
    s.key("ctrl+c")
    wait_status(s, app, "已复制棋局")
    s.wait_for(lambda: s.clipboard_text() == N.canonical(H.START_POSITION, PASTED_LINE),
               "the program serves its copy")
    s.drag(s.cell_middle(THIRD[0]), s.cell_middle(THIRD[1]))
    s.move(5, 5)
    s.wait_until(lambda sh: s.board(sh) == THIRD_POSITIONS[-1], "a third move")
    s.key("ctrl+v")
    wait_status(s, app, LOADED)
    s.wait_until(lambda sh: s.board(sh) == PASTED_POSITIONS[-1], "the copied game on the board")


def second_paste_takes_its_own_text(s):
    s.step("back to the start, a move of our own, then Ctrl+V twice with the owner stopped")
    for _ in PASTED_LINE:
        s.key("ctrl+z")
    s.wait_until(lambda sh: s.board(sh) == H.START_POSITION, "the pasted game's first position")
    s.drag(s.cell_middle(DRAG[0]), s.cell_middle(DRAG[1]))
    s.move(5, 5)
    s.wait_until(lambda sh: s.board(sh) == DRAGGED_POSITIONS[1], "our own move")
    owner = offer_stopped_owner(s)
    s.key("ctrl+v")
    s.key("ctrl+v")
    os.kill(owner.pid, signal.SIGCONT)
    s.wait_until(lambda sh: s.board(sh) == PASTED_POSITIONS[-1], "the pasted game on the board")

    s.step("its moves and one load undone: our own move is back, the game loaded only once")
    for _ in range(len(PASTED_LINE) + 1):
        s.key("ctrl+z")
    s.wait_until(lambda sh: s.board(sh) == DRAGGED_POSITIONS[1], "the game before the paste")


def body(s):
    s.step("the program shows on the accessibility bus")
    app = s.wait_for(program_app, "an application named tolvaro", timeout=READ_BOUND)
    dragged_at_once(s, app)
    unanswered_during_demonstration(s, app)
    late_answer_played(s, app)
    own_copy_read_back(s, app)
    second_paste_takes_its_own_text(s)


if __name__ == "__main__":
    R.run("paste_waits", body)
