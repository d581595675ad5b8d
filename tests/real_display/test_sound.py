"""The move sound, heard for real: a PulseAudio server of the test's own plays into a null sink
whose monitor is recorded. With Sound unchecked a move is silent; after choosing Sound a move and
an undo are heard soon after the mouse button or click, a refused drop stays silent, and the board
changes as soon as without sound. Copies of the program beside a missing, empty, truncated or
non-wave Drop.wav, or a folder of that name, with Sound checked, still make the move and stay
silent.

Needs the Debian packages pulseaudio (the server) and pulseaudio-utils (pactl, parec)."""

import array
import os
import shutil
import threading
import time

import xharness as H
from xharness import check

RATE = 22050  # samples a second, one channel, 16-bit
LOUD = 1000  # a sample above this (absolute value) is sound; the null sink is silent otherwise
SILENT_SPAN = 1.5  # seconds after an action in which a silent action plays nothing
SOUND_BOUND = 3.0  # seconds within which the sound of an action must have started
SCREEN_BOUND = 5.0  # seconds within which a move shows, with or without sound
SERVER_BOUND = 15.0  # seconds for the sound server and the recording to come up
SINK = "testsink"

AFTER_MOVE = (H.START_POSITION - {10, 17}) | {24}
AFTER_SECOND_MOVE = (AFTER_MOVE - {31, 24}) | {17}
# Up presses from the bottom reach 声音 (Sound) also after a move, when Undo is enabled and the
# entries above it count one more.
SOUND_UPS = len(H.START_MENU_ORDER) - H.START_MENU_ORDER.index("声音")


class Recorder:
    """Reads the raw samples that parec writes and notes when each chunk arrived, so that a
    sample's time can be told: at most the arrival of a chunk that holds it or a later one,
    less the time of the samples after it; the smallest such value over the next second of
    chunks is taken."""

    def __init__(self, proc):
        self.proc = proc
        self.samples = array.array("h")
        self.marks = []  # (arrival time, number of samples read so far)
        self.lock = threading.Lock()
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()

    def _read(self):
        pending = b""
        fd = self.proc.stdout.fileno()
        while True:
            chunk = os.read(fd, 8192)
            now = time.monotonic()
            if not chunk:
                return
            pending += chunk
            whole = len(pending) // 2 * 2
            with self.lock:
                self.samples.frombytes(pending[:whole])
                self.marks.append((now, len(self.samples)))
            pending = pending[whole:]

    def latest(self):
        with self.lock:
            return self.marks[-1][0] if self.marks else None

    def _time_of(self, index, marks):
        return min(arrival - (total - index) / RATE for arrival, total in marks
                   if index < total <= index + RATE)

    def first_loud(self, since, until):
        """Time of the first loud sample between the two times (monotonic clock), or None once
        the recording has passed `until` without one."""
        deadline = time.monotonic() + (until - since) + 10
        while True:
            with self.lock:
                marks = list(self.marks)
                samples = self.samples[:marks[-1][1]] if marks else array.array("h")
            if marks:
                start = min(arrival - total / RATE for arrival, total in marks)
                first = max(0, int((since - start) * RATE) - RATE)
                for index in range(first, len(samples)):
                    if abs(samples[index]) > LOUD:
                        when = self._time_of(index, marks)
                        if when > until:
                            return None
                        if when >= since:
                            return when
                if marks[-1][0] >= until + 0.1:
                    return None
            if self.proc.poll() is not None:
                raise H.StepFailure("the recording (parec) ended")
            if time.monotonic() > deadline:
                raise H.StepFailure("the recording stopped delivering samples")
            time.sleep(0.05)


def start_sound_server(s):
    """Starts the test's own PulseAudio server with a null sink and records the sink's monitor."""
    socket = os.path.join(s.tmp, "pulse-native")
    env = {"PULSE_SERVER": f"unix:{socket}"}
    # Without a display, so that the server does not try to start a D-Bus daemon through X11.
    s.start_process("pulseaudio", [
        "pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "-n",
        f"--load=module-null-sink sink_name={SINK}",
        f"--load=module-native-protocol-unix socket={socket} auth-anonymous=1"],
        extra_env=env, with_display=False)
    s.wait_for(lambda: f"Default Sink: {SINK}".encode() in s.run_tool(
        ["pactl", "info"], check=False, extra_env=env), "the sound server answers",
        timeout=SERVER_BOUND)
    s.program_env.update(env)
    parec = s.start_process("parec", [
        "parec", "-d", f"{SINK}.monitor", "--format=s16le", "--channels=1", f"--rate={RATE}",
        "--raw", "--latency-msec=20"], extra_env=env, with_display=False, stdout_pipe=True)
    # Kept on the session for body(), which waits for the first samples: they take a while.
    s.recorder = Recorder(parec)


def timed_drag(s, source, target):
    """Drags a marble and returns the time just before the button went up."""
    times = {}

    def before_release():
        s.wait_lifted(source)
        times["up"] = time.monotonic()

    s.drag(s.cell_middle(source), s.cell_middle(target), steps=4, before_release=before_release)
    s.move(5, 5)
    return times["up"]


def timed_ctrl_click(s, point):
    """Ctrl+clicks at a screen point and returns the time just before the click."""
    s.move(*point)
    clicked = time.monotonic()
    s.xdo("keydown", "ctrl", "click", 1, "keyup", "ctrl")
    return clicked


def board_shows(s, board, since, description):
    s.wait_until(lambda sh: s.board(sh) == board, description, timeout=SCREEN_BOUND)
    seen = time.monotonic() - since
    print(f"[sound] {description}: seen on the screen {seen:.2f} s after the input")


def expect_silence(s, since, what):
    loud = s.recorder.first_loud(since, since + SILENT_SPAN)
    check(loud is None, f"{what} was heard {loud - since if loud else 0:.3f} s after the input")


def expect_sound(s, since, what):
    loud = s.recorder.first_loud(since, since + SOUND_BOUND)
    check(loud is not None, f"{what} was not heard within {SOUND_BOUND} s")
    print(f"[sound] {what}: heard {loud - since:.3f} s after the input")


def body(s):
    s.step("the recording delivers samples")
    s.wait_for(s.recorder.latest, "the first recorded samples", timeout=SERVER_BOUND)

    s.step("Sound unchecked: the move 10 -> 24 is silent")
    up = timed_drag(s, 10, 24)
    board_shows(s, AFTER_MOVE, up, "the move 10 -> 24 without sound")
    expect_silence(s, up, "the move without sound")

    s.step("choose 声音 (sound)")
    s.choose_from_menu(ups=SOUND_UPS)

    s.step("Sound checked: the move 31 -> 17 is heard and shows at once")
    up = timed_drag(s, 31, 17)
    board_shows(s, AFTER_SECOND_MOVE, up, "the move 31 -> 17 with sound")
    expect_sound(s, up, "the move 31 -> 17")

    s.step("Sound checked: a refused drop (marble 3 onto the hole 10 next to it) is silent")
    up = timed_drag(s, 3, 10)
    s.wait_until(lambda sh: s.board(sh) == AFTER_SECOND_MOVE, "marble 3 back on its cell")
    expect_silence(s, up, "the refused drop")

    s.step("Sound checked: Ctrl+click on the background undoes the move and is heard")
    clicked = timed_ctrl_click(s, s.client_to_screen(*H.MENU_CLIENT_POINT))
    s.move(5, 5)
    board_shows(s, AFTER_MOVE, clicked, "the undo with sound")
    expect_sound(s, clicked, "the undo")

    # Copies of the program with its audio module, beside a Drop.wav that cannot be played.
    sound = os.path.join(os.path.dirname(s.program), "Drop.wav")
    with open(sound, "rb") as f:
        wave = f.read()
    variants = [
        ("without Drop.wav", None),
        ("with an empty Drop.wav", b""),
        ("with a truncated Drop.wav", wave[:60]),
        ("with a Drop.wav that is no wave file", b"this is not a wave file\n" * 40),
        ("with a folder named Drop.wav", "folder"),
    ]
    for number, (what, content) in enumerate(variants):
        s.step(f"a copy of the program {what}")
        folder = os.path.join(s.tmp, f"copy-{number}")
        os.makedirs(folder)
        copy = shutil.copy2(s.program, folder)
        shutil.copy2(os.path.join(os.path.dirname(s.program), "tolvaro_sound.so"), folder)
        target = os.path.join(folder, "Drop.wav")
        if content == "folder":
            os.makedirs(target)
        elif content is not None:
            with open(target, "wb") as f:
                f.write(content)
        s.restart_program(copy)
        s.choose_from_menu(ups=SOUND_UPS)
        if number == 0:
            s.step("the Sound entry carries its check mark")
            popup = s.open_game_menu()
            s.key(*["Up"] * SOUND_UPS)
            time.sleep(0.2)
            mark = [x for x in s.highlighted_entry_columns(popup) if x < H.MENU_CAPTION_X]
            s.key("Escape")
            s.wait_for(lambda: not s.popup_windows(), "the menu closes on Escape")
            check(len(mark) >= 4, "the Sound entry shows no check mark after choosing it")

        s.step(f"{what}, Sound checked: the move 10 -> 24 shows and is silent")
        up = timed_drag(s, 10, 24)
        board_shows(s, AFTER_MOVE, up, f"the move 10 -> 24 {what}")
        expect_silence(s, up, f"the move {what}")
        check(s.program_running(), f"the program ended after a move {what}")

if __name__ == "__main__":
    H.run("sound", body, setup=start_sound_server)
