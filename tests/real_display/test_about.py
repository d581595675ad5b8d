"""The About dialog, as the player meets it: the menu's About entry opens a window captioned 关于,
centred on the main window, showing the grey dialog face, the globe picture and the dark red
title; while it is open the main window takes no input; Esc closes it and play goes on. Its
System Info button (Alt+S) shows a message box over it, which Return dismisses while the dialog
stays open. A demonstration goes on moving while the dialog is open, and Return closes it."""

import time

import xharness as H
from xharness import check

ABOUT_UPS = H.ups_to("关于")
DEMO_UPS = H.ups_to("演示")
DIALOG_SIZE = (391, 235)  # its client area at 96 dots per inch
CENTRING_SLACK = 3  # pixels

# Rectangles in dialog coordinates (x, y, width, height).
GLOBE = (18, 18, 32, 32)  # the globe picture inside the picture box's sunken border
TITLE = (80, 16, 273, 32)  # the title label "Tolvaro"
BACKGROUND_POINT = (30, 120)  # dialog face left of the labels, above the rule

AFTER_MOVE = (H.START_POSITION - {10, 17}) | {24}
POSITIONS, JUMPED = H.play_moves(H.DEMO_SCRIPT)


def is_face_grey(p):
    """The dialog's light grey face (and the white of the rule and the buttons' light parts)."""
    r, g, b = p
    return max(r, g, b) - min(r, g, b) <= 6 and min(r, g, b) >= 200


def is_title_red(p):
    """The title's dark red, RGB (64, 0, 0), also at the glyphs' softened edges."""
    r, g, b = p
    return 40 <= r <= 110 and r - max(g, b) >= 35


class Dialog:
    def __init__(self, window):
        self.id, self.name, self.x, self.y, self.w, self.h = window

    def count(self, shot, rect, predicate):
        x, y, w, h = rect
        return shot.count(self.x + x, self.y + y, w, h, predicate)

    def colours(self, shot):
        """What the screenshot shows of the dialog: (share of face grey, globe blue pixels,
        globe green pixels, title red pixels)."""
        face = self.count(shot, (0, 0, self.w, self.h), is_face_grey) / (self.w * self.h)
        blue = self.count(shot, GLOBE, lambda p: p == H.BLUE)
        green = self.count(shot, GLOBE, lambda p: p == H.GREEN)
        title = self.count(shot, TITLE, is_title_red)
        return face, blue, green, title

    def drawn(self, shot):
        face, blue, green, title = self.colours(shot)
        return face >= 0.6 and blue >= 300 and green >= 60 and title >= 60

    def covers(self, cell, s):
        x, y = s.client_to_screen(*H.cell_image_client(cell))
        return not (x + H.CELL_IMAGE <= self.x or x >= self.x + self.w
                    or y + H.CELL_IMAGE <= self.y or y >= self.y + self.h)

    def contains(self, x, y):
        return self.x <= x < self.x + self.w and self.y <= y < self.y + self.h

    def point(self, dx, dy):
        return self.x + dx, self.y + dy


def open_about(s):
    """Chooses About from the menu; checks the new window's caption, size, place and look."""
    before = {w[0] for w in s.other_windows()}
    s.choose_from_menu(ups=ABOUT_UPS)
    found = s.wait_for(lambda: [w for w in s.other_windows() if w[0] not in before],
                       "a new window opens")
    check(len(found) == 1, f"expected one new window, found {found}")
    dialog = Dialog(found[0])
    check(dialog.name == "关于", f"the new window is captioned {dialog.name!r}, not 关于")
    check((dialog.w, dialog.h) == DIALOG_SIZE,
          f"the dialog is {dialog.w}x{dialog.h}, expected {DIALOG_SIZE[0]}x{DIALOG_SIZE[1]}")
    mx, my, mw, mh = s.window_geometry()
    off = ((dialog.x * 2 + dialog.w - mx * 2 - mw) / 2,
           (dialog.y * 2 + dialog.h - my * 2 - mh) / 2)
    check(abs(off[0]) <= CENTRING_SLACK and abs(off[1]) <= CENTRING_SLACK,
          f"the dialog's centre is off the main window's centre by {off}")
    try:
        s.wait_until(dialog.drawn, "the dialog shows its face, the globe and the title")
    except H.StepFailure as failure:
        colours = dialog.colours(s.screenshot("dialog drawn"))
        raise H.StepFailure(f"{failure}: (face share, globe blue, globe green, title red) = "
                            f"{colours}") from None
    return dialog


def still_open(s, dialog):
    return any(w[0] == dialog.id for w in s.visible_windows())


def wait_closed(s, dialog, how):
    s.wait_for(lambda: not still_open(s, dialog), f"the dialog closes on {how}")


def script_moves(s, shot):
    """The number k of scripted moves that the board shows (the script's position k with the
    label on the cell jumped by move k), or None."""
    board = s.board(shot)
    k = 32 - len(board)
    if 0 < k <= len(H.DEMO_SCRIPT) and board == POSITIONS[k] \
            and s.label_cells(shot) == {JUMPED[k]}:
        return k
    return None


def body(s):
    s.step("choose 关于 (About): the dialog opens centred on the main window")
    dialog = open_about(s)
    sky = s.client_to_screen(*H.MENU_CLIENT_POINT)
    check(not dialog.contains(*sky), "the main window's menu point lies under the dialog")

    s.step("while the dialog is open a right-click on the main window opens no menu")
    s.click(*sky, button=3)
    time.sleep(H.QUIET)
    check(not s.popup_windows(), "the game menu opened while the About dialog is open")

    s.step("while the dialog is open a drag on marble 3 lifts nothing")
    check(not dialog.covers(3, s), "the dialog covers marble 3")
    held = {}

    def look_while_held():
        time.sleep(H.QUIET)
        held["shot"] = s.screenshot("marble 3 pressed while the dialog is open")

    start = s.cell_middle(3)
    s.drag(start, (start[0], start[1] - 40), steps=4, before_release=look_while_held)
    check(s.cell_has_marble(held["shot"], 3), "marble 3 was lifted while the About dialog is open")
    check(still_open(s, dialog), "the dialog closed on a press on the main window")

    # The pointer stays over the main window: Esc reaches the dialog through the keyboard focus
    # that it took when it opened.
    s.step("Esc closes the dialog")
    s.move(*sky)
    s.key("Escape")
    wait_closed(s, dialog, "Esc")
    shot = s.wait_until(lambda sh: s.board(sh) == H.START_POSITION and s.label_cells(sh) == {24},
                        "the board as it was, with the label on the centre")

    s.step("play goes on: drag marble 10 onto the centre hole 24")
    s.drag(s.cell_middle(10), s.cell_middle(24), steps=5, before_release=lambda: s.wait_lifted(10))
    s.move(5, 5)
    s.wait_until(lambda sh: s.board(sh) == AFTER_MOVE and s.label_cells(sh) == {17},
                 "the move 10 -> 24 is made, the label on 17")

    s.step("choose 关于 again: the same dialog opens")
    dialog = open_about(s)

    s.step("Alt+S (System Info): a message box titled Tolvaro opens")
    s.key("alt+s")
    boxes = s.wait_for(lambda: [w for w in s.other_windows() if w[0] != dialog.id],
                       "a message box opens")
    check(len(boxes) == 1, f"expected one message box, found {boxes}")
    box = boxes[0]
    check(box[1] == "Tolvaro", f"the message box is captioned {box[1]!r}, not Tolvaro")
    check(still_open(s, dialog), "the About dialog closed when the message box opened")

    s.step("Return dismisses the message box; the dialog stays open")
    s.key("Return")
    s.wait_for(lambda: not any(w[0] == box[0] for w in s.visible_windows()),
               "the message box closes on Return")
    time.sleep(H.QUIET)
    check(still_open(s, dialog), "the About dialog closed together with the message box")
    s.wait_until(dialog.drawn, "the dialog shows its face, the globe and the title again")

    # With no window manager nothing hands the keyboard focus back to the dialog when the box
    # closes: X gives it to the root window, which passes keys to the window under the pointer.
    s.step("Esc (the pointer over the dialog) closes the dialog")
    s.move(*dialog.point(*BACKGROUND_POINT))
    s.key("Escape")
    wait_closed(s, dialog, "Esc")
    s.move(5, 5)
    s.wait_until(lambda sh: s.board(sh) == AFTER_MOVE, "the board as it was before About")

    s.step("choose 演示 (demonstration) and wait for its first move")
    s.choose_from_menu(ups=DEMO_UPS)
    shot = s.wait_until(lambda sh: script_moves(s, sh) is not None, "the first scripted move")
    moves_before = script_moves(s, shot)

    s.step("open About during the demonstration")
    dialog = open_about(s)
    visible = [c for c in H.PLAYABLE if not dialog.covers(c, s)]
    shot = s.screenshot("demonstration under the dialog")
    seen = {c for c in visible if s.cell_has_marble(shot, c)}
    print(f"[about] {moves_before} scripted moves before the dialog opened; "
          f"marbles on {sorted(seen)} of the uncovered cells {visible}")

    s.step("the demonstration moves on while the dialog is open")
    s.wait_until(lambda sh: {c for c in visible if s.cell_has_marble(sh, c)} != seen,
                 "a scripted move shows on the cells the dialog leaves uncovered", timeout=12,
                 interval=0.3)
    check(still_open(s, dialog), "the dialog closed during the demonstration")

    s.step("Return closes the dialog; the board is a later position of the script")
    s.key("Return")
    wait_closed(s, dialog, "Return")
    s.move(5, 5)
    shot = s.wait_until(lambda sh: script_moves(s, sh) is not None,
                        "a position of the demonstration's script")
    moves_after = script_moves(s, shot)
    print(f"[about] {moves_after} scripted moves after the dialog closed")
    check(moves_after >= moves_before + 2,
          f"only {moves_after} scripted moves after the dialog, {moves_before} before it")


if __name__ == "__main__":
    H.run("about", body)
