"""Ending the program never waits on the sound. With Sound on, a move made and a sound server that
accepts the connection and never answers (the audio stack then waits for it without end), both
the game menu's Exit and the window manager's close (Alt+F4 under Openbox) end the process with
status 0, and leave nothing behind.

Needs the Debian package openbox."""

import os
import shutil
import socket
import threading

import xharness as H
from xharness import check
from test_window_manager_close import close_by_alt_f4, expect_ended, start_openbox

EXIT_BOUND = 5  # seconds: far more than the program may take, far less than "never"
SOUND_UPS = H.ups_to("声音")


class SilentServer:
    """A Unix socket that accepts every connection and never sends a byte."""

    def __init__(self, path):
        self.path = path
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.bind(path)
        self.sock.listen(8)
        self.held = []  # the accepted connections stay open, unanswered
        self.accepted = threading.Event()
        threading.Thread(target=self._accept, daemon=True).start()

    def _accept(self):
        while True:
            try:
                conn, _ = self.sock.accept()
            except OSError:
                return
            self.held.append(conn)
            self.accepted.set()


def sound_on_and_move(s, server):
    s.step("choose 声音 (Sound), then make the move 10 -> 24")
    s.choose_from_menu(ups=SOUND_UPS)
    s.drag(s.cell_middle(10), s.cell_middle(24), steps=5, before_release=lambda: s.wait_lifted(10))
    s.move(5, 5)
    s.wait_until(lambda sh: s.board(sh) == (H.START_POSITION - {10, 17}) | {24},
                 "the move shows although the sound server never answers")
    check(server.accepted.wait(10), "the program never connected to the sound server")


def body(s, server):
    sound_on_and_move(s, server)
    s.step("choose 退出 (Exit): the process ends")
    s.choose_from_menu(ups=1)
    expect_ended(s, "Exit", EXIT_BOUND)

    start_openbox(s)
    s.restart_program()
    sound_on_and_move(s, server)
    close_by_alt_f4(s)
    expect_ended(s, "Alt+F4", EXIT_BOUND)


if __name__ == "__main__":
    import tempfile
    folder = tempfile.mkdtemp(prefix="tolvaro-silent-")
    silent = SilentServer(os.path.join(folder, "native"))
    try:
        H.run("silent_sound_server", lambda s: body(s, silent),
              program_env={"PULSE_SERVER": f"unix:{silent.path}"})
    finally:
        shutil.rmtree(folder, ignore_errors=True)
