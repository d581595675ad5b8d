"""The mouse and the keyboard on one board, as a player mixes them: a marble belongs to the input
that lifted it. The game menu opened by Shift+F10 during a drag ends the drag; a drag cancelled by
Escape leaves nothing behind when keys lift the same marble; keys after a release outside the
window start from the ring, not from the marble left lifted; a marble lifted by keys stays lifted
while the mouse moves over the sky."""

import time

import xharness as H
from xharness import check

SKY_CLIENT = (30, 210)  # background left of the board


def hold_drag(s, cell):
    """Presses on a marble and moves onto the sky with the button held: the marble is dragged."""
    s.move(*s.cell_middle(cell))
    s.press()
    sky = s.client_to_screen(*SKY_CLIENT)
    for k in range(1, 5):
        s.move(sky[0] + k, sky[1])
    s.wait_lifted(cell)


def menu_opens_on_right_click(s, why):
    s.click(*s.client_to_screen(*SKY_CLIENT), button=3)
    s.wait_for(s.popup_windows, f"the game menu opens on a right-click {why}")
    s.key("Escape")
    s.wait_for(lambda: not s.popup_windows(), "the menu closes")


def body(s):
    s.step("a drag of 10, Shift+F10 while the button is held: the menu opens, the drag ends")
    hold_drag(s, 10)
    s.key("shift+F10")
    s.wait_for(s.popup_windows, "the game menu pops up")
    s.release()
    s.key("Escape")
    s.wait_for(lambda: not s.popup_windows(), "the menu closes")
    s.move(*s.client_to_screen(*SKY_CLIENT))
    s.wait_until(lambda sh: s.board(sh) == H.START_POSITION, "marble 10 back on its cell")
    menu_opens_on_right_click(s, "after the menu ended the drag")
    s.click(*s.cell_middle(24))
    s.move(*s.client_to_screen(*SKY_CLIENT))
    time.sleep(H.QUIET)
    check(s.board(s.screenshot("click on 24")) == H.START_POSITION,
          "a click on the empty centre changed the board")
    s.drag_window_by((30, 20), SKY_CLIENT)
    s.refresh_origin()

    s.step("a drag of 10 cancelled by Escape, then keys lift 10")
    hold_drag(s, 10)
    s.key("Escape")
    s.wait_until(lambda sh: s.board(sh) == H.START_POSITION, "Escape puts marble 10 back")
    s.release()
    s.key("Up", "Up", "space")  # the ring from the centre onto 10
    s.wait_lifted(10)
    menu_opens_on_right_click(s, "with a marble lifted by keys")
    s.wait_until(lambda sh: s.board(sh) == H.START_POSITION, "the right press put marble 10 back")
    s.key("space")
    s.wait_lifted(10)
    s.click(*s.cell_middle(24))
    s.move(*s.client_to_screen(*SKY_CLIENT))
    time.sleep(H.QUIET)
    check(s.board(s.screenshot("click on 24 with 10 lifted by keys")) == H.START_POSITION,
          "a click on the centre dropped the marble that keys lifted")

    s.step("10 released outside the window, then Space: no jump, the ring's cell decides")
    s.key("Down", "Down")  # the ring back on the empty centre
    s.drag(s.cell_middle(10), (100, 100), steps=6, before_release=lambda: s.wait_lifted(10))
    s.key("space")
    time.sleep(H.QUIET)
    check(s.board(s.screenshot("space after the outside release")) == H.START_POSITION,
          "Space after a release outside the window changed the board")
    s.key("Up", "space")
    s.wait_until(lambda sh: s.board(sh) == H.START_POSITION - {17},
                 "Up then Space lift marble 17, marble 10 is home")
    s.key("Escape")

    s.step("keys lift 10; mouse moves over the sky leave it lifted; Space makes the jump")
    s.key("Up", "space")
    s.wait_lifted(10)
    sky = s.client_to_screen(*SKY_CLIENT)
    for k in range(6):
        s.move(sky[0] + 3 * k, sky[1] + k)
    time.sleep(H.QUIET)
    check(s.board(s.screenshot("moves over the sky")) == H.START_POSITION - {10},
          "the mouse over the sky put back the marble that keys lifted")
    s.key("Down", "Down", "space")
    s.wait_until(lambda sh: s.board(sh) == (H.START_POSITION - {10, 17}) | {24},
                 "the jump 10 -> 24 by keys")


if __name__ == "__main__":
    H.run("mixed_input", body)
