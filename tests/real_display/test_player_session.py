"""One run of the program through everything a player can do, in the order a curious player
might try it: look at the start, drop marbles where the rules forbid, play a few moves, take
them back and make them again with the mouse shortcuts and the menu, start new games, compose
a position and play on from it, watch the whole demonstration, change the window's shape, turn
the sound on and off, open About, move the window (also partly off the screen), drop a marble
outside the window, and leave by the menu. Each step is named and reported as it passes; a
failing step is named in the report, with the screenshots kept."""

import time

import xharness as H
from xharness import check

NAME = "player_session"
SKY = (50, 210)  # client point of sky left of the board, inside both window shapes
RELEASE_SKY = (30, 210)  # client point of sky further left, to drop a marble on

# The game played by drags: the first six moves of the demonstration's script.
GAME = H.DEMO_SCRIPT[:6]
GAME_POSITIONS, GAME_JUMPED = H.play_moves(GAME)
DEMO_POSITIONS, DEMO_JUMPED = H.play_moves(H.DEMO_SCRIPT)
LAST = len(H.DEMO_SCRIPT)

# Drops on the starting position that the rules refuse: (marble, where, what kind of drop). A
# place is a cell or ("sky", client x, client y).
REFUSED_AT_START = [
    (10, 10, "back onto its own hole"),
    (3, 17, "onto a marble"),
    (22, ("sky", *RELEASE_SKY), "onto the background"),
    (16, 24, "diagonally onto the empty centre"),
    (17, 24, "onto the empty centre one cell away"),
]
# On the position after the game: marble 23 over the empty hole 16 into the empty hole 9.
OVER_EMPTY = (23, 9)

COMPOSED = {3, 10}  # the custom position: marble 3 can jump over 10 into 17

# Window points and what shows there in each shape: (point, in the cross, in the circle).
SHAPE_PIXELS = [
    ((100, 100), "root", "sky"),  # inside the circle, outside the cross
    ((50, 200), "sky", "sky"),  # inside both
    ((243, 20), "root", "root"),  # above both
]
CUT_AWAY = (100, 100)

MOVE_BY = (40, 30)
# Where the press point on the background goes to move the window partly off the left and top
# edges: the pointer itself cannot leave the screen.
OFF_THE_EDGE_PRESS_AT = (8, 60)

RELEASE_OUTSIDE_AT = (100, 100)  # screen point left of and above the centred window


class Player:
    """What the steps share: the session, the running step's name (a step names its parts as
    "<step> / <part>" for the failure report) and the label's digits seen so far, by the count
    that they show and the cell that they stand on."""

    def __init__(self, s):
        self.s = s
        self.step = ""
        self.glyphs = {}

    def sky(self):
        return self.s.client_to_screen(*SKY)

    def expect_label(self, shot, cell, count):
        """The label stands on the cell only and shows the same digits as whenever it showed
        this count on this cell before, and other digits than for any other count there."""
        s = self.s
        labels = s.label_cells(shot)
        check(labels == {cell}, f"the label shows on cells {sorted(labels)}, expected {cell}")
        glyph = s.label_glyph(shot, cell)
        check(len(glyph) >= 8, f"the label on cell {cell} shows no full-grey digits")
        known = self.glyphs.get((count, cell))
        if known is not None:
            check(glyph == known, f"the label on cell {cell} does not read {count} as before")
        else:
            for (other, where), seen in self.glyphs.items():
                check(where != cell or seen != glyph,
                      f"the label on cell {cell} reads as {other} did, expected {count}")
            self.glyphs[(count, cell)] = glyph

    def expect_position(self, board, label_cell, description):
        """Waits for the board; checks its empty holes and the label (None: hidden)."""
        s = self.s
        shot = s.wait_until(lambda sh: s.board(sh) == board, description)
        holes = [c for c in H.PLAYABLE if c not in board and not s.cell_is_empty_hole(shot, c)]
        check(not holes, f"cells {holes} show no empty hole")
        if label_cell is None:
            labels = s.label_cells(shot)
            check(not labels, f"label digits show on cells {sorted(labels)}")
        else:
            self.expect_label(shot, label_cell, len(board))
        return shot

    def drag(self, source, target):
        """Drags a marble to a cell or a client point of the sky and lets go there."""
        s = self.s
        start = s.cell_middle(source)
        end = (s.client_to_screen(*target[1:]) if isinstance(target, tuple)
               else s.cell_middle(target))
        s.drag(start, end, steps=5 if start != end else 0,
               before_release=lambda: s.wait_lifted(source))
        s.move(5, 5)

    def background_click(self, modifier):
        self.s.click(*self.sky(), modifiers=(modifier,))
        self.s.move(5, 5)

    def choose(self, downs=0, ups=0):
        self.s.choose_from_menu(downs=downs, ups=ups)
        self.s.move(5, 5)

    def shape_shows(self, shot, column):
        for row in SHAPE_PIXELS:
            colour = self.s.win_pixel(shot, *row[0])
            if not (H.is_root(colour) if row[column] == "root" else H.is_sky(colour)):
                return False
        return True

    def move_window(self, travel):
        """Drags the window by its background; checks where it lands and that it stays."""
        self.s.drag_window_by(travel, SKY)
        self.s.refresh_origin()


# ---------------------------------------------------------------------------------------------
# The steps, in playing order


def start_up(p):
    s = p.s
    x, y, w, h = s.window_geometry()
    check((w, h) == (H.WINDOW_SIZE, H.WINDOW_SIZE), f"the window is {w}x{h}, not 520x520")
    check((x, y) == H.CENTRED_WINDOW, f"the window is at ({x},{y}), not {H.CENTRED_WINDOW}")
    shot = s.screenshot("start")
    check(p.shape_shows(shot, 2), "the window does not show the round shape")
    check(s.board(shot) == H.START_POSITION,
          f"the board shows marbles on {sorted(s.board(shot))} at start")
    check(s.cell_is_empty_hole(shot, 24), "the centre shows no empty hole")
    p.expect_label(shot, 24, 32)


def refused_drops(p):
    for marble, target, kind in REFUSED_AT_START:
        p.s.step_name = f"{p.step} / drop marble {marble} {kind}"
        p.drag(marble, target)
        p.expect_position(H.START_POSITION, 24, f"marble {marble} back after a drop {kind}")


def legal_game(p):
    for k, (source, target) in enumerate(GAME, 1):
        p.s.step_name = f"{p.step} / move {k}, {source} -> {target}"
        p.drag(source, target)
        p.expect_position(GAME_POSITIONS[k], GAME_JUMPED[k],
                          f"the move {source} -> {target} is made")


def jump_over_empty_hole(p):
    source, target = OVER_EMPTY
    middle = (source + target) // 2
    check(middle not in GAME_POSITIONS[-1], f"the hole {middle} is not empty")
    p.drag(source, target)
    p.expect_position(GAME_POSITIONS[-1], GAME_JUMPED[-1], f"marble {source} back on its cell")


def ctrl_click_undoes(p):
    # Undo leaves the label on the hole that it empties: the undone move's to cell.
    for k in (len(GAME), len(GAME) - 1):
        p.s.step_name = f"{p.step} / undo move {k}"
        p.background_click("ctrl")
        p.expect_position(GAME_POSITIONS[k - 1], GAME[k - 1][1], f"move {k} taken back")


def shift_click_redoes(p):
    for k in (len(GAME) - 1, len(GAME)):
        p.s.step_name = f"{p.step} / redo move {k}"
        p.background_click("shift")
        p.expect_position(GAME_POSITIONS[k], GAME_JUMPED[k], f"move {k} made again")


def menu_undo_redo(p):
    # Nothing is left to redo, so Down x3 passes over the disabled Redo entry to Undo; after
    # the undo, Redo is enabled and Down x3 stops on it.
    p.s.step_name = f"{p.step} / 悔棋 (Undo) from the menu"
    p.choose(downs=3)
    last = len(GAME)
    p.expect_position(GAME_POSITIONS[last - 1], GAME[last - 1][1], f"move {last} taken back")
    p.s.step_name = f"{p.step} / 重复 (Redo) from the menu"
    p.choose(downs=3)
    p.expect_position(GAME_POSITIONS[last], GAME_JUMPED[last], f"move {last} made again")


def new_game(p):
    p.choose(downs=1)
    p.expect_position(H.START_POSITION, 24, "the starting position")


def custom_setup(p):
    s = p.s
    p.choose(downs=2)
    p.expect_position(set(), None, "33 empty holes")
    placed = set()
    for cell in (3, 10, 11):
        s.step_name = f"{p.step} / a left click on hole {cell} places a marble"
        s.click(*s.cell_middle(cell))
        placed.add(cell)
        p.expect_position(placed, None, f"marbles on {sorted(placed)}")
    s.step_name = f"{p.step} / a right click on marble 11 removes it"
    s.click(*s.cell_middle(11), button=3)
    s.move(5, 5)
    p.expect_position(COMPOSED, None, f"marbles on {sorted(COMPOSED)}")
    s.step_name = f"{p.step} / 定制完毕 ends the setup"
    p.choose(downs=2)
    s.step_name = f"{p.step} / play on: marble 3 over 10 into 17"
    p.drag(3, 17)
    p.expect_position({17}, None, "a marble on 17 only")


def new_game_again(p):
    p.choose(downs=1)
    p.expect_position(H.START_POSITION, 24, "the starting position with the label on 24")


def demonstration(p):
    s = p.s
    p.choose(ups=H.ups_to("演示"))
    chosen = time.monotonic()
    seen = [0]

    def moves_made(shot):
        board = s.board(shot)
        k = 32 - len(board)
        if not (0 <= k <= LAST and board == DEMO_POSITIONS[k]):
            return None
        check(k >= seen[0], f"the demonstration went back from move {seen[0]} to {k}")
        seen[0] = k
        return k

    s.step_name = f"{p.step} / the demonstration runs to its last move"
    shot = s.wait_until(lambda sh: moves_made(sh) == LAST, "one marble left, on the centre",
                        timeout=45, interval=0.5)
    check(s.board(shot) == {24}, f"the final board holds {sorted(s.board(shot))}")
    p.expect_label(shot, DEMO_JUMPED[LAST], 1)
    final = time.monotonic() - chosen
    s.step_name = f"{p.step} / the starting position returns"
    p.expect_position(H.START_POSITION, 24, "the starting position after the demonstration")
    return f"last move seen {final:.1f} s, start position {time.monotonic() - chosen:.1f} s " \
           "after choosing"


def cross_shape(p):
    s = p.s
    p.choose(ups=H.ups_to("十字窗体"))
    s.wait_until(lambda sh: p.shape_shows(sh, 1), "the window shows the cross shape")
    s.step_name = f"{p.step} / a right-click on the cut-away part opens no menu"
    s.click(*s.win_to_screen(*CUT_AWAY), button=3)
    time.sleep(H.QUIET)
    check(not s.popup_windows(), "a right-click on the cut-away part opened a popup")
    s.move(5, 5)
    shot = s.screenshot("after the right-click through the cut-away part")
    check(s.board(shot) == H.START_POSITION, "the board changed with the cross shape")


def round_shape(p):
    s = p.s
    p.choose(ups=H.ups_to("圆形窗体"))
    s.wait_until(lambda sh: p.shape_shows(sh, 2), "the window shows the round shape")
    s.step_name = f"{p.step} / a right-click at window point {CUT_AWAY} opens the menu again"
    s.click(*s.win_to_screen(*CUT_AWAY), button=3)
    s.wait_for(s.popup_windows, "the game menu pops up")
    s.key("Escape")
    s.wait_for(lambda: not s.popup_windows(), "the menu closes on Escape")
    s.move(5, 5)


def sound_on_and_off(p):
    s = p.s
    ups = H.ups_to("声音")
    check(not s.entry_checked(ups), "the Sound entry is checked before it was chosen")
    p.choose(ups=ups)
    s.step_name = f"{p.step} / 声音 (Sound) carries its check mark"
    check(s.entry_checked(ups), "the Sound entry shows no check mark after choosing it")
    # No sound server runs here: the move's sound has nowhere to go, and the game goes on.
    s.step_name = f"{p.step} / a move and its undo with the sound on"
    p.drag(10, 24)
    p.expect_position((H.START_POSITION - {10, 17}) | {24}, 17, "the move 10 -> 24 is made")
    p.background_click("ctrl")
    p.expect_position(H.START_POSITION, 24, "the move 10 -> 24 taken back")
    s.step_name = f"{p.step} / 声音 chosen again loses its check mark"
    p.choose(ups=ups)
    check(not s.entry_checked(ups), "the Sound entry keeps its check mark after the second choice")
    check(s.program_running(), "the program ended")


def about(p):
    s = p.s
    before = {w[0] for w in s.other_windows()}
    p.choose(ups=H.ups_to("关于"))
    found = s.wait_for(lambda: [w for w in s.other_windows() if w[0] not in before],
                       "the About dialog opens")
    check(len(found) == 1 and found[0][1] == "关于", f"new windows {found}, expected one 关于")
    s.step_name = f"{p.step} / Esc closes the About dialog"
    s.key("Escape")
    s.wait_for(lambda: not s.other_windows(), "the About dialog closes")


def move_window(p):
    p.move_window(MOVE_BY)
    p.expect_position(H.START_POSITION, 24, "the board at the window's new place")


def off_the_edge_and_back(p):
    s = p.s
    press = s.client_to_screen(*SKY)
    p.move_window((OFF_THE_EDGE_PRESS_AT[0] - press[0], OFF_THE_EDGE_PRESS_AT[1] - press[1]))
    x, y = s.window_pos()
    check(x < 0 and y < 0, f"the window is at ({x},{y}), not partly off the left and top")
    on_screen = [c for c in H.PLAYABLE
                 if min(s.client_to_screen(*H.cell_image_client(c))) >= 0]
    shot = s.wait_until(lambda sh: all(s.cell_has_marble(sh, c) == (c in H.START_POSITION)
                                       for c in on_screen),
                        "the board's cells on the screen show the starting position")
    s.step_name = f"{p.step} / back to the screen's centre"
    cx, cy = H.CENTRED_WINDOW
    p.move_window((cx - x, cy - y))
    p.expect_position(H.START_POSITION, 24, "the board back at the centre")
    return f"{len(on_screen)} cells on the screen at ({x},{y})"


def release_outside(p):
    s = p.s
    check(H.is_root(s.screenshot().pixel(*RELEASE_OUTSIDE_AT)),
          f"the screen point {RELEASE_OUTSIDE_AT} is not outside the window")
    s.drag(s.cell_middle(10), RELEASE_OUTSIDE_AT, steps=6, before_release=lambda: s.wait_lifted(10))
    time.sleep(H.QUIET)
    shot = s.screenshot("released outside")
    check(s.cell_is_empty_hole(shot, 10), "marble 10 is back right after the release outside")
    s.step_name = f"{p.step} / the pointer over marbles and holes: marble 10 stays lifted"
    for cell in (3, 24, 10):
        s.move(*s.cell_middle(cell))
        time.sleep(0.3)
    time.sleep(H.QUIET)
    shot = s.screenshot("pointer over the board")
    check(s.board(shot) == H.START_POSITION - {10},
          f"marbles on {sorted(s.board(shot))} after the pointer passed over the board")
    s.step_name = f"{p.step} / the pointer over the background brings marble 10 back"
    s.move(*p.sky())
    p.expect_position(H.START_POSITION, 24, "marble 10 back on its cell")
    s.move(5, 5)


def exit_from_menu(p):
    s = p.s
    s.open_game_menu()
    s.key("Up", "Return")
    status = s.wait_program_exit(10)
    check(status == 0, f"the program ended with status {status}")


STEPS = [
    ("start-up: a round window centred on the screen, 32 marbles, the label on the centre",
     start_up),
    ("drops against the rules put the marble back: "
     + ", ".join(kind for _, _, kind in REFUSED_AT_START), refused_drops),
    (f"a game of {len(GAME)} moves by drags, the label on each jumped cell", legal_game),
    (f"a jump over an empty hole ({OVER_EMPTY[0]} -> {OVER_EMPTY[1]}) is refused",
     jump_over_empty_hole),
    ("Ctrl+click on the background undoes the last move, twice", ctrl_click_undoes),
    ("Shift+click on the background redoes them, twice", shift_click_redoes),
    ("the menu's 悔棋 (Undo) and 重复 (Redo)", menu_undo_redo),
    ("新局 (New game) sets up the starting position", new_game),
    ("定制 (Custom): left click places, right click removes, then play on, label hidden",
     custom_setup),
    ("新局 again: the starting position with the label", new_game_again),
    ("演示 (Demonstration) runs to one marble on the centre, then starts over", demonstration),
    ("十字窗体 (Cross): the cut-away part shows the screen and lets a right-click through",
     cross_shape),
    ("圆形窗体 (Round) again", round_shape),
    ("声音 (Sound) on (a move and an undo with it), then off", sound_on_and_off),
    ("关于 (About) opens the dialog, Esc closes it", about),
    (f"a drag on the background moves the window by {MOVE_BY}", move_window),
    ("the window dragged partly off the left and top edges, then back", off_the_edge_and_back),
    ("a marble released outside the window stays lifted until the pointer is on the background",
     release_outside),
    ("退出 (Exit) from the menu ends the program with status 0", exit_from_menu),
]


def body(s):
    p = Player(s)
    started = time.monotonic()
    for number, (name, run_step) in enumerate(STEPS, 1):
        p.step = f"step {number}: {name}"
        s.step_name = p.step
        print(f"{p.step} ...", end="", flush=True)
        began = time.monotonic()
        try:
            note = run_step(p)
        except BaseException:
            print(" FAILED", flush=True)
            raise
        extra = f"; {note}" if note else ""
        print(f" ok ({time.monotonic() - began:.1f} s{extra})", flush=True)
    print(f"[{NAME}] all {len(STEPS)} steps in {time.monotonic() - started:.1f} s")


if __name__ == "__main__":
    H.run(NAME, body)
