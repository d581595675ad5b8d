"""The problem book on a real display, by keys, at the display scale given as the test's --scale.
One real drag; P opens the book, a window captioned 题库 over the main window, its first entry
under the cursor as the screen reader hears it ("空位 d4，32 颗，目标：中心，难度：中"); Down past
the single vacancies and the patterns' heading reaches the cross, heard as "十字，6 颗，目标：中心，
难度：易"; Enter closes the book and the board shows the cross's six marbles, with "已载入棋局"
heard, and the goal's green brackets around the centre alone, which the screen reader names
("第4行第4列，弹珠，目标"); Ctrl+Z brings back the game with its one move. Escape closes the book
with nothing changed. Ctrl+O opens the desktop's file dialog in the folder of the book's files beside the program:
typing a bare file name of that folder, plus.tolvaro, and Enter, plays the plus. The book as the
player sees it is kept as book-<scale>.png in the artifacts, for the README."""


import pyatspi

import screen_reader as R
import xharness as H
from screen_reader import READ_BOUND, program_app, pump_events, walk
from test_goal import mark_pixels, wait_cell_name
from test_hint_keys import wait_status
from xharness import check

FIRST_ENTRY = "空位 d4，32 颗，目标：中心，难度：中"
CROSS_ENTRY = "十字，6 颗，目标：中心，难度：易"
SINGLE_VACANCIES = 21  # entries before the patterns' heading
CROSS = {10, 16, 17, 18, 24, 31}  # d2, c3 d3 e3, d4, d5
PLUS = {10, 17, 22, 23, 24, 25, 26, 31, 38}
CENTRE = 24
FIRST_MOVE = (10, 24)
AFTER_FIRST = (set(H.PLAYABLE) - {24, 17, 10}) | {24}


def focused_names(app):
    pump_events()
    return [node.name for node, _ in walk(app)
            if node.getState().contains(pyatspi.STATE_FOCUSED) and node.name]


def wait_heard(s, app, name):
    read = []

    def heard():
        read[:] = focused_names(app)
        return name in read
    try:
        s.wait_for(heard, f"the screen reader hears {name}", timeout=READ_BOUND)
    except H.StepFailure as failure:
        raise H.StepFailure(f"{failure}; focused: {read}") from None


def open_window(s, key, caption):
    before = {w[0] for w in s.other_windows()}
    s.key(key)
    found = s.wait_for(lambda: [w for w in s.other_windows() if w[0] not in before],
                       f"{key} opens a window")
    check(len(found) == 1 and found[0][1] == caption,
          f"expected one new window captioned {caption}, found {found}")
    return found[0]


def wait_closed(s, window, how):
    s.wait_for(lambda: all(w[0] != window[0] for w in s.visible_windows()),
               f"the window closes on {how}")


def board_shows(s, cells):
    return s.wait_until(lambda sh: s.board(sh) == cells, f"the board shows {sorted(cells)}")


def body(s, written):
    s.step("the program shows on the accessibility bus; one real drag")
    app = s.wait_for(program_app, "an application named tolvaro", timeout=READ_BOUND)
    s.drag(s.cell_middle(FIRST_MOVE[0]), s.cell_middle(FIRST_MOVE[1]))
    s.move(5, 5)
    board_shows(s, AFTER_FIRST)

    s.step("P opens the book; its first entry is heard; Escape closes it, nothing changed")
    book = open_window(s, "p", "题库")
    wait_heard(s, app, FIRST_ENTRY)
    s.key("Escape")
    wait_closed(s, book, "Escape")
    board_shows(s, AFTER_FIRST)

    s.step("P again; Down to the cross, heard; the book as the player sees it")
    book = open_window(s, "p", "题库")
    wait_heard(s, app, FIRST_ENTRY)
    s.key(*["Down"] * (SINGLE_VACANCIES + 1))
    wait_heard(s, app, CROSS_ENTRY)
    name = f"book-{written}.png"
    s.keep_picture(s.screenshot(name), name, book[2:])

    s.step("Enter plays the cross: its six marbles on the board, the goal on the centre")
    s.key("Return")
    wait_closed(s, book, "Enter")
    board_shows(s, CROSS)
    wait_status(s, app, "已载入棋局")
    shot = s.wait_until(lambda sh: mark_pixels(s, sh, CENTRE) >= 40,
                        "the goal's brackets around the centre")
    others = [c for c in H.PLAYABLE if c != CENTRE and mark_pixels(s, shot, c) > 0]
    check(not others, f"a goal's mark shows on {others} too")
    wait_cell_name(s, app, CENTRE, "第4行第4列，弹珠，目标")

    s.step("Ctrl+Z brings back the game before the book's")
    s.key("ctrl+z")
    board_shows(s, AFTER_FIRST)

    s.step("Ctrl+O opens the file dialog in the book's folder: a bare file name plays the plus")
    dialog = open_window(s, "ctrl+o", "打开棋局")
    s.xdo("type", "--delay", "40", "plus.tolvaro")
    s.key("Return")
    wait_closed(s, dialog, "Enter")
    board_shows(s, PLUS)
    wait_status(s, app, "已载入棋局")


if __name__ == "__main__":
    WRITTEN, SCALE, SCREEN = H.scale_argument()
    R.run(f"book_{WRITTEN}", lambda s: body(s, WRITTEN), scale=SCALE, screen=SCREEN,
          program_env={"QT_SCALE_FACTOR": str(SCALE)})
