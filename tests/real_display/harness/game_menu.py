"""The game menu, opened by a right-click on the sky and worked by keys: its entries' order at
start-up, its highlighted entry and its check marks."""

import time

from .step_failure import StepFailure


# The enabled entries of the game menu at start-up, in display order; the arrow keys pass
# over separators and disabled entries (Redo and Undo), so Down x n lands on entry n.
START_MENU_ORDER = ["新局", "定制", "演示", "十字窗体", "圆形窗体", "声音", "关于", "退出"]


def ups_to(caption):
    """Presses of Up from the fresh menu's bottom that reach an entry from 演示 (Demonstration)
    down: the same whether Undo and Redo are enabled or not, since they stand above it."""
    index = START_MENU_ORDER.index(caption)
    if index < START_MENU_ORDER.index("演示"):
        raise ValueError(f"{caption} stands above the Demonstration entry")
    return len(START_MENU_ORDER) - index


# Client point of sky left of the board, inside both window shapes: a right-click there opens
# the game menu below and right of the cursor.
MENU_CLIENT_POINT = (50, 210)
# In the open game menu, light pixels of a highlighted entry left of this x offset draw its check
# mark; its caption starts right of it.
MENU_CAPTION_X = 26


class GameMenu:
    """The session's game menu."""

    def open_game_menu(self, client_point=MENU_CLIENT_POINT):
        """Right-clicks the background at a client point and waits for the game menu; returns
        the popup as (id, x, y, width, height)."""
        self.click(*self.client_to_screen(*client_point), button=3)
        popups = self.wait_for(self.popup_windows, "the game menu pops up")
        if len(popups) != 1:
            raise StepFailure(f"expected one popup window, found {popups}")
        time.sleep(0.2)  # let the menu take the keyboard before keys are sent
        return popups[0]

    def highlighted_entry_rows(self, popup, shot):
        """Screen rows of the open menu's highlighted entry, the one the arrow keys or the
        pointer reached."""
        _, x, y, _, h = popup
        # The highlight's blue fills the entry's rows from the menu's left margin on.
        rows = [yy for yy in range(y, y + h)
                if (lambda p: p[2] > p[0] + 60)(shot.pixel(x + 3, yy))]
        if not rows:
            raise StepFailure("no highlighted entry in the open menu")
        return rows

    def highlighted_entry_columns(self, popup):
        """x offsets from the open menu's left edge of the light (text) pixels in its highlighted
        entry, the one the arrow keys reached: offsets below MENU_CAPTION_X belong to the entry's
        check mark, the others to its caption."""
        _, x, _, w, _ = popup
        shot = self.screenshot("menu entry highlighted")
        rows = self.highlighted_entry_rows(popup, shot)
        return sorted({xx - x for yy in rows for xx in range(x, x + w)
                       if min(shot.pixel(xx, yy)) > 200})

    def choose_from_menu(self, downs=0, ups=0):
        """Opens the game menu and chooses the entry that `downs` presses of Down reach (see
        START_MENU_ORDER), or `ups` presses of Up (counted from the last entry, 退出: these are
        the same whether Undo and Redo are enabled or not); waits until the menu has closed."""
        self.open_game_menu()
        self.key(*["Down"] * downs, *["Up"] * ups, "Return")
        self.wait_for(lambda: not self.popup_windows(), "the menu closes after choosing an entry")

    def entry_checked(self, ups):
        """Opens the game menu, moves to the entry that `ups` presses of Up reach and tells
        whether it carries a check mark; closes the menu again."""
        popup = self.open_game_menu()
        self.key(*["Up"] * ups)
        time.sleep(0.2)
        mark = [x for x in self.highlighted_entry_columns(popup) if x < MENU_CAPTION_X]
        self.key("Escape")
        self.wait_for(lambda: not self.popup_windows(), "the menu closes on Escape")
        return len(mark) >= 4
