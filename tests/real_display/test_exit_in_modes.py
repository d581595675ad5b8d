"""Exit from the game menu while a mode is on: during the demonstration, between its scripted
moves, and during custom setup, with marbles placed. Either way the program ends at once with
status 0 and leaves no process behind. (That no demonstration tick runs after Exit is pinned by
the widget tests, where the program's end can be watched.)"""

import xharness as H
from xharness import check

EXIT_BOUND = 10  # seconds for the program to end after Exit


def exit_from_menu(s, during):
    s.step(f"choose 退出 (Exit) during {during}: Up from the menu's bottom reaches it")
    s.choose_from_menu(ups=1)
    status = s.wait_program_exit(EXIT_BOUND)
    check(status == 0, f"after Exit during {during} the program ended with status {status}")
    left = s.processes_left_by_program()
    check(not left, f"after Exit during {during} these processes are left: {left}")


def body(s):
    s.step("choose 演示 (demonstration) and wait for its scripted moves")
    s.choose_from_menu(H.START_MENU_ORDER.index("演示") + 1)
    played = H.play_moves(H.DEMO_SCRIPT)[0][1:]
    s.wait_until(lambda sh: s.board(sh) in played, "the board after some scripted moves")
    exit_from_menu(s, "the demonstration")

    s.step("start the program again and choose 定制 (custom setup)")
    s.restart_program()
    s.choose_from_menu(H.START_MENU_ORDER.index("定制") + 1)
    s.wait_until(lambda sh: not s.board(sh), "the board emptied for the setup")
    s.click(*s.cell_middle(24))
    s.move(5, 5)
    s.wait_until(lambda sh: s.board(sh) == {24}, "a marble placed on the centre")
    exit_from_menu(s, "custom setup")


if __name__ == "__main__":
    H.run("exit_in_modes", body)
