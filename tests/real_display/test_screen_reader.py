"""What a screen reader finds, read through the real accessibility bus (AT-SPI) by its own client
library: a window named Tolvaro, 33 showing cells named by place and content row by row and
nothing else in the board, the count label named with the count. After moves by mouse and by
keys the names follow the board, a lifted marble is said, the keyboard's cursor carries the
focus, and the game menu's entries and the About dialog's buttons are read with their names.
When the menu or the About dialog closes the focus comes back to the cursor's cell, the dialog's
Tab order stops only on named controls, and pointer moves that change nothing say nothing.

Runs under its own D-Bus session (dbus-run-session) with the accessibility bus started here;
needs the Debian packages at-spi2-core, dbus-x11 and python3-pyatspi, and Debian's own
/usr/bin/python3 (which has pyatspi)."""

import time

import pyatspi

import screen_reader as R
import xharness as H
from screen_reader import CELL_NAME, READ_BOUND, program_app, pump_events, showing, walk
from xharness import check


def read_board(app):
    """(cells, count names, window names): cells maps cell index to (content, lifted, focused)
    for every showing object named like a cell; a cell named twice fails."""
    cells = {}
    counts = []
    windows = []
    for node, _ in walk(app):
        name = node.name or ""
        if node.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW) and showing(node):
            windows.append(name)
        if name.startswith("剩余弹珠：") and showing(node):
            counts.append(name)
        match = CELL_NAME.match(name)
        if match and showing(node):
            cell = (int(match.group(1)) - 1) * 7 + int(match.group(2)) - 1
            check(cell not in cells, f"cell {cell} is named twice")
            cells[cell] = (match.group(3), match.group(4) is not None,
                           node.getState().contains(pyatspi.STATE_FOCUSED))
    return cells, counts, windows


def expect_board(s, app, marbles, count, lifted=None, focused=None, why=""):
    read = {}

    def matches():
        cells, counts, _ = read_board(app)
        want = {c: ("弹珠" if c in marbles else "空位", c == lifted) for c in H.PLAYABLE}
        seen = {c: (content, up) for c, (content, up, _) in cells.items()}
        focus = {c for c, (_, _, f) in cells.items() if f}
        read.update(wrong={c: seen.get(c) for c in want if seen.get(c) != want[c]},
                    counts=counts, focus=focus)
        return (seen == want and counts == [f"剩余弹珠：{count}"]
                and (focused is None or focus == {focused}))
    try:
        s.wait_for(matches, f"the screen reader reads the board {why}", timeout=READ_BOUND)
    except H.StepFailure as failure:
        raise H.StepFailure(f"{failure}; last read: {read}") from None


def focus_back_on(s, focused, cell, why):
    """Waits until the last focus event names the cell."""
    def back():
        pump_events()
        return bool(focused) and R.cell_of_name(focused[-1]) == cell
    try:
        s.wait_for(back, f"the focus back on cell {cell} {why}", timeout=READ_BOUND)
    except H.StepFailure as failure:
        raise H.StepFailure(f"{failure}; focus events {focused[-4:]}") from None


def names_under(app, role):
    return [node.name for node, _ in walk(app) if node.getRole() == role and showing(node)]


def body(s):
    s.step("the program shows on the accessibility bus")
    app = s.wait_for(program_app, "an application named tolvaro", timeout=READ_BOUND)
    cells, counts, windows = read_board(app)
    check(windows == ["Tolvaro"], f"showing windows read {windows}")
    s.step("33 cells and the count at the start; the board has nothing else that shows")
    expect_board(s, app, H.START_POSITION, 32, why="at the start")
    board = [node for node, _ in walk(app) if node.name == "棋盘"]
    check(len(board) == 1, f"{len(board)} boards read")
    others = [board[0].getChildAtIndex(i).name for i in range(board[0].childCount)
              if not CELL_NAME.match(board[0].getChildAtIndex(i).name or "")]
    check(others == ["剩余弹珠：32"], f"the board's other children read {others}")

    s.step("a move by mouse: 10 over 17 into 24")
    s.drag(s.cell_middle(10), s.cell_middle(24), steps=5, before_release=lambda: s.wait_lifted(10))
    s.move(5, 5)
    after = (H.START_POSITION - {10, 17}) | {24}
    expect_board(s, app, after, 31, why="after the move 10 -> 24")

    s.step("the keyboard's cursor carries the focus; a lifted marble is said")
    s.key("Down")  # 24 -> 31
    expect_board(s, app, after, 31, focused=31, why="with the cursor on 31")
    s.key("space")
    expect_board(s, app, after, 31, lifted=31, focused=31, why="with marble 31 lifted")
    s.key("Up", "Up")  # onto the empty 17: 31 over 24 into 17
    expect_board(s, app, after, 31, lifted=31, focused=17, why="with the cursor on 17")
    s.key("space")
    after = (after - {31, 24}) | {17}
    expect_board(s, app, after, 30, focused=17, why="after the move 31 -> 17 by keys")

    s.step("the game menu's entries are read by name as the arrows reach them")
    focused = R.listen("object:state-changed:focused", lambda event: event.detail1)
    s.key("shift+F10")
    s.wait_for(s.popup_windows, "the game menu pops up")
    time.sleep(0.3)
    s.key(*["Down"] * 9)  # the enabled entries: Undo is, Redo is not
    captions = ("新局", "定制", "悔棋", "演示", "十字窗体", "圆形窗体", "声音", "关于", "退出")

    def all_read():
        pump_events()
        return all(any(caption in name for name in focused) for caption in captions)
    try:
        s.wait_for(all_read, "every enabled entry read", timeout=READ_BOUND)
    except H.StepFailure as failure:
        raise H.StepFailure(f"{failure}; read {focused}") from None
    s.key("Escape")
    s.wait_for(lambda: not s.popup_windows(), "the menu closes")
    focus_back_on(s, focused, 17, "after the menu closed")

    s.step("the About dialog's buttons are read by name")
    s.key("shift+F10")
    s.wait_for(s.popup_windows, "the game menu pops up")
    time.sleep(0.3)
    s.key("Up", "Up", "Return")  # from the bottom: 退出, then 关于
    buttons = s.wait_for(lambda: names_under(app, pyatspi.ROLE_PUSH_BUTTON),
                         "the About dialog's buttons on the bus", timeout=READ_BOUND)
    check(any(name == "OK" for name in buttons), f"no OK button read: {buttons}")
    check(any("System Info" in name for name in buttons), f"no System Info button: {buttons}")

    s.step("Tab goes round the About dialog's named controls only")
    pump_events()
    del focused[:]
    s.key("Tab", "Tab", "Tab")
    s.wait_for(lambda: pump_events() or len(focused) >= 3, "three focus events from Tab",
               timeout=READ_BOUND)
    check(all(focused), f"Tab stopped on an unnamed control: {focused}")
    s.key("Escape")
    focus_back_on(s, focused, 17, "after the About dialog closed")

    s.step("pointer moves over the sky that change nothing say nothing")
    renamed = R.listen("object:property-change:accessible-name")
    time.sleep(0.5)
    pump_events()
    del renamed[:]
    sky = s.client_to_screen(30, 210)
    for k in range(30):
        s.move(sky[0] + k % 7, sky[1] + k % 5)
    time.sleep(1)
    pump_events()
    check(not renamed, f"{len(renamed)} name changes from pointer moves: {renamed[:5]}")


if __name__ == "__main__":
    R.run("screen_reader", body)
