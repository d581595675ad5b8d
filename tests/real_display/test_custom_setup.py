"""Custom setup with the real mouse: the board empties and the count label hides; left clicks on
holes place marbles and right clicks on marbles remove them, other presses and drags change
nothing; choosing the entry again (now captioned "定制完毕(&C)") ends the setup, after which a
drag makes an ordinary jump, Undo goes back to the composed position and no further, and the
label stays hidden."""

import time

import xharness as H
from xharness import check

CUSTOM_DOWNS = H.START_MENU_ORDER.index("定制") + 1  # also while it reads "定制完毕(&C)"
COMPOSED = {3, 10}

# Presses during the setup that must change nothing: (cell, button, what it is).
IGNORED_PRESSES = [
    (3, 1, "a left click on marble 3"),
    (24, 3, "a right click on the empty hole 24"),
    (17, 3, "a right click on the empty hole 17"),
]


def custom_entry_width(s, then):
    """Opens the menu, moves to the Custom entry and measures its caption; then presses `then`
    (Return to choose it, Escape to close the menu)."""
    popup = s.open_game_menu()
    s.key(*["Down"] * CUSTOM_DOWNS)
    time.sleep(0.2)
    caption = [x for x in s.highlighted_entry_columns(popup) if x >= H.MENU_CAPTION_X]
    check(caption, "the highlighted Custom entry shows no caption")
    width = caption[-1] - caption[0]
    s.key(then)
    s.wait_for(lambda: not s.popup_windows(), "the menu closes")
    return width


def expect_board(s, marbles, description):
    shot = s.wait_until(lambda sh: s.board(sh) == marbles, description)
    for cell in set(H.PLAYABLE) - marbles:
        check(s.cell_is_empty_hole(shot, cell), f"cell {cell} does not show an empty hole")
    labels = s.label_cells(shot)
    check(not labels, f"label digits show on cells {sorted(labels)}")
    return shot


def body(s):
    s.step("choose 定制 (custom setup)")
    start_width = custom_entry_width(s, "Return")

    s.step("the board is 33 empty holes, no count label")
    expect_board(s, set(), "every marble gone")

    placed = set()
    for cell in (3, 10, 11):
        s.step(f"a left click on the empty hole {cell} places a marble")
        s.click(*s.cell_middle(cell))
        placed.add(cell)
        expect_board(s, placed, f"marbles on {sorted(placed)}")

    s.step("a right click on marble 11 removes it")
    s.click(*s.cell_middle(11), button=3)
    expect_board(s, COMPOSED, "marbles on 3 and 10")

    whats = ", ".join(what for _, _, what in IGNORED_PRESSES)
    s.step(f"{whats}: nothing changes")
    for cell, button, _ in IGNORED_PRESSES:
        s.click(*s.cell_middle(cell), button=button)
    time.sleep(H.QUIET)
    shot = s.screenshot("after the ignored presses")
    check(s.board(shot) == COMPOSED, f"the presses changed the board to {sorted(s.board(shot))}")
    check(not s.label_cells(shot), "the presses showed the label")

    s.step("a drag of marble 3 over 10 into 17 moves nothing while editing")
    held = {}

    def look_while_held():
        time.sleep(H.QUIET)
        held["shot"] = s.screenshot("marble held while editing")

    s.drag(s.cell_middle(3), s.cell_middle(17), steps=5, before_release=look_while_held)
    s.move(5, 5)
    check(s.cell_has_marble(held["shot"], 3), "marble 3 was lifted by a drag while editing")
    time.sleep(H.QUIET)
    shot = s.screenshot("after the drag while editing")
    check(s.board(shot) == COMPOSED,
          f"the drag while editing left marbles on {sorted(s.board(shot))}")

    s.step("the entry now reads 定制完毕(&C): choosing it ends the setup")
    done_width = custom_entry_width(s, "Return")
    check(done_width >= start_width + 20,
          f"the Custom entry's caption is {done_width} px wide while editing, {start_width} px "
          "before: it does not read 定制完毕(&C)")

    s.step("the entry reads 定制(&C) again")
    width = custom_entry_width(s, "Escape")
    check(abs(width - start_width) <= 2,
          f"the Custom entry's caption is {width} px wide after the setup, {start_width} px before")

    s.step("drag marble 3 over 10 into 17: a jump")
    s.drag(s.cell_middle(3), s.cell_middle(17), steps=5, before_release=lambda: s.wait_lifted(3))
    s.move(5, 5)
    expect_board(s, {17}, "a marble on 17 only")

    s.step("Ctrl+click on the background undoes the jump")
    sky = s.client_to_screen(*H.MENU_CLIENT_POINT)
    s.click(*sky, modifiers=("ctrl",))
    expect_board(s, COMPOSED, "the composed position again")

    s.step("a second Ctrl+click changes nothing: the history starts at the composed position")
    s.click(*sky, modifiers=("ctrl",))
    time.sleep(H.QUIET)
    expect_board(s, COMPOSED, "still the composed position")


if __name__ == "__main__":
    H.run("custom_setup", body)
