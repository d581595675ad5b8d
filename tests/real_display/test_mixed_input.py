"""The mouse and the keyboard on one board, as a player mixes them: a marble belongs to the input
that lifted it. The game menu opened by Shift+F10 during a drag ends the drag; a drag cancelled by
Escape leaves nothing behind when keys lift the same marble; keys after a release outside the
window start from the ring, not from the marble left lifted; a marble lifted by keys stays lifted
while the mouse moves over the sky. The release of a drag that a key's menu interrupted chooses no
entry, over 新局 or 演示 alike; a press and release in that menu still chooses."""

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


def entry_offsets(s, captions):
    """Rows of the named entries in the fresh game menu, from the menu's top (the arrow keys
    reach each; see START_MENU_ORDER)."""
    offsets = {}
    for caption in captions:
        popup = s.open_game_menu()
        s.key(*["Down"] * (H.START_MENU_ORDER.index(caption) + 1))
        time.sleep(0.2)
        rows = s.highlighted_entry_rows(popup, s.screenshot(f"{caption} highlighted"))
        offsets[caption] = (rows[0] + rows[-1]) // 2 - popup[2]
        s.key("Escape")
        s.wait_for(lambda: not s.popup_windows(), "the menu closes")
    return offsets


def uncovered_board(s, shot, popup):
    """The cells that show a marble, among those that the open menu does not cover."""
    _, x, y, w, h = popup
    cells = set()
    for cell in H.PLAYABLE:
        cx, cy = s.client_to_screen(*H.cell_image_client(cell))
        covered = cx < x + w and x < cx + H.CELL_IMAGE and cy < y + h and y < cy + H.CELL_IMAGE
        if not covered:
            cells.add(cell)
    return cells, s.board(shot) & cells


def release_over_entry(s, key, caption, offsets, board):
    """Drags a marble, opens the menu by the key with the button held, moves onto the entry and
    releases there: the menu stays open and the board as it was. Returns the open menu."""
    hold_drag(s, 2)
    s.key(key)
    popups = s.wait_for(s.popup_windows, f"{key} opens the game menu during the drag")
    popup = popups[0]
    _, x, y, w, _ = popup
    target = (x + w // 2, y + offsets[caption])
    for k in range(1, 6):
        s.move(target[0] - (5 - k) * 4, target[1])
    s.wait_until(lambda sh: target[1] in s.highlighted_entry_rows(popup, sh),
                 f"the pointer with the button held highlights {caption}")
    s.release()
    time.sleep(H.QUIET + H.QUIET)  # a demonstration would have made its first move by now
    check(s.popup_windows(), f"the drag's release over {caption} closed the menu")
    cells, shown = uncovered_board(s, s.screenshot(f"released over {caption}"), popup)
    check(shown == board & cells, f"the drag's release over {caption} changed the board")
    return popup


def body(s):
    offsets = entry_offsets(s, ["新局", "演示"])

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

    s.step("two more jumps; a drag's release over 演示, then over 新局, in the key's menu")
    moves = [(31, 17), (22, 24)]
    positions, _ = H.play_moves(moves, start=(H.START_POSITION - {10, 17}) | {24})
    for source, target in moves:
        s.drag(s.cell_middle(source), s.cell_middle(target))
    board = positions[-1]
    s.move(*s.client_to_screen(*SKY_CLIENT))
    s.wait_until(lambda sh: s.board(sh) == board, "three moves made")
    release_over_entry(s, "Menu", "演示", offsets, board)
    s.key("Escape")
    s.wait_for(lambda: not s.popup_windows(), "Escape closes the menu")
    time.sleep(H.QUIET)
    check(s.board(s.screenshot("after 演示 was not chosen")) == board,
          "the board changed after the drag's release over 演示")
    popup = release_over_entry(s, "shift+F10", "新局", offsets, board)
    _, x, y, w, _ = popup
    s.click(x + w // 2, y + offsets["新局"])
    s.wait_for(lambda: not s.popup_windows(), "a click on 新局 chooses it")
    s.move(*s.client_to_screen(*SKY_CLIENT))
    s.wait_until(lambda sh: s.board(sh) == H.START_POSITION, "新局 sets up a new game")


if __name__ == "__main__":
    H.run("mixed_input", body)
