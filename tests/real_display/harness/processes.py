"""The session's processes: the X server (Xvfb) on a display that it picks itself, the program in
a clean environment, helper programs (a window manager, a sound server, xclip), the X client
tools run on the display; and their stopping, which the test's own end brings too, even by a
signal that cannot be caught."""

import ctypes
import os
import select
import shutil
import signal
import subprocess
import time

from .step_failure import StepFailure


TOOL_TIMEOUT = 20  # seconds for any single helper command
# The tools used, with the Debian package that brings each.
TOOLS = {"Xvfb": "xvfb", "xdotool": "xdotool", "convert": "imagemagick", "xwininfo": "x11-utils",
         "xsetroot": "x11-xserver-utils"}


def die_with_parent():
    """Runs in a started child: the kernel stops it when this script dies, even by SIGKILL
    (a CTest timeout), so no server or program outlives its test."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


class Processes:
    """The session's server, program and helpers; reads the session's program, its
    environment and arguments, the screen size and the temporary folder."""

    def _env(self):
        runtime = os.path.join(self.tmp, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        home = os.path.join(self.tmp, "home")
        os.makedirs(home, exist_ok=True)
        env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": home,
            "XDG_RUNTIME_DIR": runtime,
            "LANG": "C.UTF-8",
            "DISPLAY": self.display,
            "QT_QPA_PLATFORM": "xcb",
            # A desktop session has its session bus. This X server has none, and without this
            # the D-Bus library would start one of its own for the program (dbus-launch) and
            # leave it running.
            "DBUS_SESSION_BUS_ADDRESS": "disabled:",
        }
        # A sanitizer build reads its options (the leak suppressions) from the environment; the
        # test names the fonts the program draws with.
        for name in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS", "FONTCONFIG_FILE"):
            if name in os.environ:
                env[name] = os.environ[name]
        return env

    def environment(self):
        """The clean environment that the session gives the tools (with its DISPLAY)."""
        return self._env()

    def _program_environment(self):
        env = self._env()
        env.update(self.program_env)
        return env

    def _start_xvfb(self):
        read_fd, write_fd = os.pipe()
        try:
            self.xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_fd), "-screen", "0",
                 f"{self.screen_w}x{self.screen_h}x24", "-dpi", "96", "-noreset",
                 "-nolisten", "tcp"],
                pass_fds=(write_fd,), stdin=subprocess.DEVNULL,
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                start_new_session=True, preexec_fn=die_with_parent)
        finally:
            os.close(write_fd)
        text = b""
        deadline = time.monotonic() + 30
        try:
            while not text.endswith(b"\n"):
                left = deadline - time.monotonic()
                if left <= 0:
                    raise StepFailure("Xvfb did not report its display number within 30 s")
                ready, _, _ = select.select([read_fd], [], [], left)
                if ready:
                    chunk = os.read(read_fd, 64)
                    if not chunk:
                        raise StepFailure("Xvfb ended before reporting its display number")
                    text += chunk
        finally:
            os.close(read_fd)
        self.display = ":" + text.decode().strip()
        print(f"[{self.name}] Xvfb on display {self.display}", flush=True)

    def _start_program(self):
        if not os.access(self.program, os.X_OK):
            raise StepFailure(f"program {self.program} is not executable")
        # Appends: the output of every run of the program in this session is kept.
        self.app_log = open(self.app_log_path, "ab")
        self.app = subprocess.Popen(
            [self.program, *self.program_args], env=self._program_environment(), cwd=self.tmp,
            stdin=subprocess.DEVNULL,
            stdout=self.app_log, stderr=subprocess.STDOUT, start_new_session=True,
            preexec_fn=die_with_parent)

    def _stop(self, proc):
        if proc is None or proc.poll() is not None:
            return
        proc.terminate()
        try:
            proc.wait(timeout=5)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait(timeout=5)

    def _shutdown(self):
        self._stop(self.app)
        for _, proc in reversed(self.helpers):
            self._stop(proc)
        self._stop(self.xvfb)
        if self.app_log is not None:
            self.app_log.close()
            self.app_log = None
        if self.failed and self.artifacts and os.path.exists(self.app_log_path):
            os.makedirs(self.artifacts, exist_ok=True)
            shutil.copy(self.app_log_path, os.path.join(self.artifacts, "program-output.txt"))
        if self.failed and self.artifacts:
            for helper, _ in self.helpers:
                log = os.path.join(self.tmp, f"{helper}-output.txt")
                if os.path.exists(log):
                    shutil.copy(log, os.path.join(self.artifacts, f"{helper}-output.txt"))
        shutil.rmtree(self.tmp, ignore_errors=True)

    def program_running(self):
        return self.app is not None and self.app.poll() is None

    def start_process(self, name, args, extra_env=None, with_display=True, stdout_pipe=False):
        """Starts a helper program (a window manager, a sound server) with the session's clean
        environment plus extra_env; it is stopped when the session ends. Its output goes to
        <name>-output.txt, saved with the artifacts on failure; with stdout_pipe its standard
        output is a pipe for the caller to read (proc.stdout) and only its errors go there."""
        env = self._env()
        if not with_display:
            del env["DISPLAY"]
        env.update(extra_env or {})
        log = open(os.path.join(self.tmp, f"{name}-output.txt"), "ab")
        try:
            proc = subprocess.Popen(args, env=env, cwd=self.tmp, stdin=subprocess.DEVNULL,
                                    stdout=subprocess.PIPE if stdout_pipe else log,
                                    stderr=log if stdout_pipe else subprocess.STDOUT,
                                    start_new_session=True, preexec_fn=die_with_parent)
        finally:
            log.close()
        self.helpers.append((name, proc))
        return proc

    def wait_program_exit(self, timeout):
        """Waits until the program's process has ended; returns its exit status."""
        try:
            return self.app.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise StepFailure(f"the program (pid {self.app.pid}) still runs after {timeout} s")

    def processes_left_by_program(self):
        """Processes still alive in the program's own session (it runs as a session leader):
        (pid, command) pairs; the program itself is not listed once it has been waited for."""
        sid = self.app.pid
        left = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    fields = stat.read().rsplit(")", 1)[1].split()
                with open(f"/proc/{entry}/cmdline", "rb") as cmd:
                    command = cmd.read().replace(b"\0", b" ").decode(errors="replace").strip()
            except OSError:
                continue  # ended meanwhile
            if int(fields[3]) == sid:  # fields after the command: state ppid pgrp session
                left.append((int(entry), command))
        return left

    def restart_program(self, program=None):
        """Stops the program if it still runs and starts it again (from another path if given),
        with the session's program environment; waits for its window and board."""
        self._stop(self.app)
        if self.app_log is not None:
            self.app_log.close()
            self.app_log = None
        if program is not None:
            self.program = os.path.abspath(program)
        self._start_and_wait()

    def run_tool(self, args, input_bytes=None, check=True, extra_env=None):
        """Runs an X client tool on the session's display; returns its stdout bytes."""
        env = self._env()
        env.update(extra_env or {})
        try:
            done = subprocess.run(args, env=env, input=input_bytes, capture_output=True,
                                  timeout=TOOL_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise StepFailure(f"{' '.join(args)} did not finish within {TOOL_TIMEOUT} s")
        if check and done.returncode != 0:
            raise StepFailure(f"{' '.join(args)} failed ({done.returncode}): "
                              f"{done.stderr.decode(errors='replace').strip()}")
        return done.stdout
