"""Copy and paste through the real X clipboard, read and written from outside the program by xclip
while it runs, and heard through the accessibility bus as a screen reader hears it. After four
real drags and an undo, Ctrl+C puts the canonical text of the game so far on the clipboard (the
start's seven lines, then the three moves in force, not the one waiting for redo), and the screen
reader hears "已复制棋局". A published solution put on the clipboard by another program, the
demonstration's 31 moves numbered as a web page lists them, pasted with Ctrl+V: one marble on the
centre, the count reading 1 on the hole the last move jumped, "已载入棋局" heard. Ctrl+Z 31 times
walks back move by move to the start, 32 on the centre; once more brings back the game that was
there before the paste: its board and its count; the paste dropped its move waiting for redo, as
a move would, so Ctrl+Y goes forward into the pasted game's start again.

Runs under its own D-Bus session (dbus-run-session), like the other screen reader tests."""

import time

import notation as N
import screen_reader as R
import xharness as H
from screen_reader import READ_BOUND, program_app, pump_events, showing, walk
from test_hint import check_text_reads, text_pixels
from test_hint_keys import wait_status
from xharness import check

# Four drags from the start; the fourth is undone before the copy, so three moves are in force.
BEFORE_LINE = [(10, 24), (31, 17), (33, 31), (19, 33)]
BEFORE_POSITIONS, BEFORE_JUMPED = H.play_moves(BEFORE_LINE)
DEMO_POSITIONS, DEMO_JUMPED = H.play_moves(H.DEMO_SCRIPT)


def counts_read(app):
    pump_events()
    return [node.name for node, _ in walk(app)
            if (node.name or "").startswith("剩余弹珠：") and showing(node)]


def wait_count(s, app, count):
    read = []

    def heard():
        read[:] = counts_read(app)
        return read == [f"剩余弹珠：{count}"]
    try:
        s.wait_for(heard, f"the screen reader reads the count {count}", timeout=READ_BOUND)
    except H.StepFailure as failure:
        raise H.StepFailure(f"{failure}; read {read}") from None


def shows(s, shot, board, label_on):
    return s.board(shot) == board and s.label_cells(shot) == {label_on}


def glyph_width(glyph):
    xs = [x for x, _ in glyph]
    return max(xs) - min(xs) + 1 if xs else 0


def body(s):
    s.step("the program shows on the accessibility bus")
    app = s.wait_for(program_app, "an application named tolvaro", timeout=READ_BOUND)
    glyph_32 = s.label_glyph(s.screenshot("start"), 24)

    s.step("four real drags, then Ctrl+Z takes back the fourth")
    for k, (source, target) in enumerate(BEFORE_LINE, 1):
        s.drag(s.cell_middle(source), s.cell_middle(target))
        s.move(5, 5)
        s.wait_until(lambda sh, k=k: shows(s, sh, BEFORE_POSITIONS[k], BEFORE_JUMPED[k]),
                     f"the board after move {k}")
    s.key("ctrl+z")
    before_paste = s.wait_until(lambda sh: shows(s, sh, BEFORE_POSITIONS[3], BEFORE_LINE[3][1]),
                                "the board after three moves, the count where move 4 landed")
    glyph_29 = s.label_glyph(before_paste, BEFORE_LINE[3][1])

    s.step("Ctrl+C: the game so far on the X clipboard, in the canonical form")
    s.key("ctrl+c")
    wait_status(s, app, "已复制棋局")
    shot = s.wait_until(lambda sh: text_pixels(s, sh) >= 40, "the text in the hint's strip")
    check_text_reads(s, shot, "copied")
    expected = N.canonical(H.START_POSITION, BEFORE_LINE[:3])
    copied = s.wait_for(s.clipboard_text, "the clipboard serves a text")
    check(copied == expected, f"the clipboard holds {copied!r}, expected {expected!r}")

    s.step("another program puts the demonstration's 31 moves, numbered, on the clipboard")
    s.offer_clipboard(N.numbered(H.DEMO_SCRIPT).encode())
    s.step("Ctrl+V: one marble on the centre, the count 1 on the hole the last move jumped")
    s.key("ctrl+v")
    shot = s.wait_until(lambda sh: shows(s, sh, {24}, DEMO_JUMPED[-1]),
                        f"one marble on the centre, the count on {DEMO_JUMPED[-1]}")
    s.screenshot("the solution pasted")
    wait_status(s, app, "已载入棋局")
    wait_count(s, app, 1)
    glyph_1 = s.label_glyph(shot, DEMO_JUMPED[-1])
    check(len(glyph_1) >= 4 and glyph_width(glyph_1) * 2 < glyph_width(glyph_32),
          f"the count's digits are {glyph_width(glyph_1)} pixels wide, those of 32 "
          f"{glyph_width(glyph_32)}: it does not read as one digit")

    s.step("Ctrl+Z 31 times walks the solution back to the start, move by move")
    for k in range(len(H.DEMO_SCRIPT) - 1, -1, -1):
        s.key("ctrl+z")
        s.wait_until(lambda sh, k=k: shows(s, sh, DEMO_POSITIONS[k], H.DEMO_SCRIPT[k][1]),
                     f"the board after {k} moves, the count where move {k + 1} landed")
    time.sleep(H.QUIET)
    shot = s.screenshot("the start again")
    s.check_start_position(shot)
    check(s.label_cells(shot) == {24} and s.label_glyph(shot, 24) == glyph_32,
          "the count on the centre does not read as at the start")
    wait_count(s, app, 32)

    s.step("Ctrl+Z once more brings back the game that was there before the paste")
    s.key("ctrl+z")
    shot = s.wait_until(lambda sh: shows(s, sh, BEFORE_POSITIONS[3], BEFORE_LINE[3][1]),
                        "the board after three moves again, the count where it stood")
    check(s.label_glyph(shot, BEFORE_LINE[3][1]) == s.label_glyph(before_paste,
                                                                   BEFORE_LINE[3][1]),
          "the count does not read as before the paste")
    check(glyph_29 != glyph_32, "the count read the same before and after three moves")
    wait_status(s, app, "已回到粘贴前的棋局")
    check_text_reads(s, s.wait_until(lambda sh: text_pixels(s, sh) >= 40, "the text shows"),
                     "back to the game before the paste")

    s.step("the paste dropped its move waiting for redo: Ctrl+Y goes forward into the pasted "
           "game, at its start; Ctrl+Z back, then to the first game's start")
    s.key("ctrl+y")
    s.wait_until(lambda sh: shows(s, sh, DEMO_POSITIONS[0], 24),
                 "the pasted game's first position again")
    s.key("ctrl+z")
    s.wait_until(lambda sh: shows(s, sh, BEFORE_POSITIONS[3], BEFORE_LINE[3][1]),
                 "the board after three moves of the game before the paste")
    for k in range(len(BEFORE_LINE) - 2, -1, -1):
        s.key("ctrl+z")
        s.wait_until(lambda sh, k=k: shows(s, sh, BEFORE_POSITIONS[k], BEFORE_LINE[k][1]),
                     f"the board after {k} moves of the game before the paste")
    s.key("ctrl+z")
    time.sleep(H.QUIET)
    shot = s.screenshot("nothing more to undo")
    s.check_start_position(shot)
    check(s.label_cells(shot) == {24}, "an undo beyond the first game's start changed the count")
    wait_count(s, app, 32)


if __name__ == "__main__":
    R.run("copy_paste", body)
