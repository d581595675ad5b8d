#!/usr/bin/env python3
"""Installs a Tolvaro build like a desktop game and checks what a player's system would get.

1. `cmake --install` into a throwaway prefix; the tree must be exactly the program folder
   (program and sound together), the launcher symlink on bin/, the desktop entry, the hicolor
   icons and the AppStream metainfo, and the desktop files must pass desktop-file-validate and
   appstreamcli.
2. The INSTALLED program is started through the launcher from an unrelated working directory on
   a private Xvfb server: its window must appear, belong to the started process, carry the
   window class the desktop entry names, and the process must run the program folder's
   executable, whose folder holds the sound.
3. The Debian package is built with cpack; its name, control fields and computed Depends are
   checked, its contents must be the same tree under /usr, and the program extracted from it
   (dpkg-deb -x into a throwaway root) must start the same way.

Nothing is installed on the machine. The work folder is removed after a passing run and kept
after a failing one, for a look at the program's output.

Python standard library only; the tools used come from the Debian packages cmake, xvfb, xdotool,
x11-utils, desktop-file-utils, appstream and dpkg-dev (dpkg-deb, dpkg-shlibdeps) and file.
"""

import argparse
import configparser
import contextlib
import ctypes
import os
import select
import shutil
import signal
import stat
import struct
import subprocess
import sys
import time
import xml.etree.ElementTree as ET

WINDOW_TITLE = "Tolvaro"
WINDOW_TIMEOUT = 30  # seconds for the program's window to appear
TOOL_TIMEOUT = 120  # seconds for any single command (cpack compresses the program)
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
# The tools used, with the Debian package that brings each.
TOOLS = {"desktop-file-validate": "desktop-file-utils", "appstreamcli": "appstream",
         "dpkg-deb": "dpkg", "dpkg-shlibdeps": "dpkg-dev", "file": "file", "Xvfb": "xvfb",
         "xdotool": "xdotool", "xprop": "x11-utils"}
# Libraries the program links directly; dpkg-shlibdeps must have turned each into a versioned
# dependency.
COMPUTED_DEPENDS = ["libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6",
                    "libqt6multimedia6"]


class Failure(AssertionError):
    """A check did not hold."""


current_step = "start"


def die_with_parent():
    """Runs in a started child: the kernel stops it when this script dies, even by SIGKILL (a
    CTest timeout), so no X server or program outlives the test."""
    pr_set_pdeathsig = 1
    ctypes.CDLL(None, use_errno=True).prctl(pr_set_pdeathsig, signal.SIGKILL)


def stop_on_signal(signum, _frame):
    """SIGTERM and SIGHUP end the test through its cleanup, naming the step they stopped."""
    raise Failure(f"stopped by signal {signum}")


def step(name):
    global current_step
    current_step = name
    print(f"[packaging] {name}", flush=True)


def check(condition, message):
    if not condition:
        raise Failure(message)


def run(cmd, **kwargs):
    """Runs a command to its end and returns its output; a non-zero exit is a failure."""
    try:
        done = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                              timeout=TOOL_TIMEOUT, **kwargs)
    except FileNotFoundError as error:
        raise Failure(f"{cmd[0]} is not installed: {error}") from error
    except subprocess.TimeoutExpired as error:
        raise Failure(f"{' '.join(cmd)} did not finish within {TOOL_TIMEOUT} s") from error
    if done.returncode != 0:
        raise Failure(f"{' '.join(cmd)} exited with {done.returncode}:\n{done.stdout}")
    return done.stdout


# ---------------------------------------------------------------------------------------------
# The installed tree


def expected_tree(app_id, icon_sizes):
    """Every path below the prefix and what it is: dir, file, exe or link:<target>."""
    files = {
        "bin/tolvaro": "link:../lib/tolvaro/tolvaro",
        "lib/tolvaro/tolvaro": "exe",
        "lib/tolvaro/Drop.wav": "file",
        "lib/tolvaro/tolvaro_sound.so": "file",
        f"share/applications/{app_id}.desktop": "file",
        f"share/metainfo/{app_id}.metainfo.xml": "file",
    }
    for size in icon_sizes:
        files[f"share/icons/hicolor/{size}x{size}/apps/{app_id}.png"] = "file"
    tree = dict(files)
    for path in files:
        parent = os.path.dirname(path)
        while parent:
            tree[parent] = "dir"
            parent = os.path.dirname(parent)
    return tree


def scan_tree(root):
    tree = {}
    for folder, dirs, files in os.walk(root):
        for name in dirs + files:
            full = os.path.join(folder, name)
            rel = os.path.relpath(full, root)
            mode = os.lstat(full).st_mode
            if stat.S_ISLNK(mode):
                tree[rel] = "link:" + os.readlink(full)
            elif stat.S_ISDIR(mode):
                tree[rel] = "dir"
            elif mode & stat.S_IXUSR:
                tree[rel] = "exe"
            else:
                tree[rel] = "file"
    return tree


def compare_trees(actual, expected, where):
    missing = sorted(set(expected) - set(actual))
    extra = sorted(set(actual) - set(expected))
    wrong = sorted(p for p in set(actual) & set(expected) if actual[p] != expected[p])
    problems = [f"missing {p} ({expected[p]})" for p in missing]
    problems += [f"unexpected {p} ({actual[p]})" for p in extra]
    problems += [f"{p} is {actual[p]}, expected {expected[p]}" for p in wrong]
    check(not problems, f"{where}:\n  " + "\n  ".join(problems))


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    check(head[:8] == PNG_SIGNATURE and head[12:16] == b"IHDR", f"{path} is not a PNG")
    return struct.unpack(">II", head[16:24])


def read_desktop_entry(path):
    parser = configparser.ConfigParser(interpolation=None, strict=True)
    parser.optionxform = str  # keys are case-sensitive
    with open(path, encoding="utf-8") as f:
        parser.read_file(f)
    check(parser.has_section("Desktop Entry"), f"{path} has no [Desktop Entry] group")
    return dict(parser["Desktop Entry"])


def check_layout(prefix, args):
    """The tree below the prefix, the files' contents, and the launcher's resolution."""
    compare_trees(scan_tree(prefix), expected_tree(args.app_id, args.icon_sizes),
                  f"installed tree below {prefix}")

    launcher = os.path.join(prefix, "bin", "tolvaro")
    program_dir = os.path.join(os.path.realpath(prefix), "lib", "tolvaro")
    check(os.path.realpath(launcher) == os.path.join(program_dir, "tolvaro"),
          f"{launcher} resolves to {os.path.realpath(launcher)}")
    with open(os.path.join(program_dir, "tolvaro"), "rb") as f:
        check(f.read(4) == b"\x7fELF", "lib/tolvaro/tolvaro is not an ELF executable")
    with open(os.path.join(program_dir, "Drop.wav"), "rb") as f, open(args.sound, "rb") as g:
        check(f.read() == g.read(), "lib/tolvaro/Drop.wav differs from the game's sound")

    for size in args.icon_sizes:
        icon = os.path.join(prefix, f"share/icons/hicolor/{size}x{size}/apps/{args.app_id}.png")
        check(png_size(icon) == (size, size), f"{icon} is {png_size(icon)}, not {size}x{size}")

    entry = read_desktop_entry(os.path.join(prefix, "share/applications",
                                            args.app_id + ".desktop"))
    wanted = {"Type": "Application", "Name": "Tolvaro", "Exec": "tolvaro",
              "Icon": args.app_id, "Terminal": "false", "Categories": "Game;BoardGame;"}
    for key, value in wanted.items():
        check(entry.get(key) == value,
              f"desktop entry {key}={entry.get(key)!r}, expected {value!r}")
    for key in ("Name[zh_CN]", "Comment", "Comment[zh_CN]", "StartupWMClass"):
        check(entry.get(key), f"desktop entry has no {key}")

    metainfo = ET.parse(os.path.join(prefix, "share/metainfo", args.app_id + ".metainfo.xml"))
    component = metainfo.getroot()
    check(component.get("type") == "desktop-application", "metainfo is not a desktop-application")
    check(component.findtext("id") == args.app_id, f"metainfo id {component.findtext('id')!r}")
    launchable = component.find("launchable")
    check(launchable is not None and launchable.text == args.app_id + ".desktop",
          "metainfo launchable does not name the desktop entry")
    versions = [r.get("version") for r in component.iter("release")]
    check(args.release_version in versions,
          f"metainfo releases {versions} lack {args.release_version}")
    return entry


def validate(prefix, app_id):
    desktop = os.path.join(prefix, "share/applications", app_id + ".desktop")
    out = run(["desktop-file-validate", desktop])
    check(not out.strip(), f"desktop-file-validate reports:\n{out}")
    metainfo = os.path.join(prefix, "share/metainfo", app_id + ".metainfo.xml")
    # The file on its own, then the tree, which also checks that the launchable's desktop entry
    # is installed. Both exit non-zero on warnings and errors; infos (the reserved .example
    # domain, the newer <developer> tag) are fine.
    for cmd in (["appstreamcli", "validate", "--no-net", metainfo],
                ["appstreamcli", "validate-tree", "--no-net", prefix]):
        out = run(cmd)
        bad = [line for line in out.splitlines() if line.strip()[:2] in ("E:", "W:")]
        check(not bad, f"{' '.join(cmd)} reports:\n{out}")


# ---------------------------------------------------------------------------------------------
# Starting the program on a private X server


@contextlib.contextmanager
def xvfb(log):
    read_fd, write_fd = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
        pass_fds=(write_fd,), stdin=subprocess.DEVNULL, stdout=log, stderr=log,
        start_new_session=True, preexec_fn=die_with_parent)
    os.close(write_fd)
    try:
        number = b""
        deadline = time.monotonic() + 30
        while not number.endswith(b"\n"):
            left = deadline - time.monotonic()
            check(left > 0, "Xvfb did not report its display number within 30 s")
            ready, _, _ = select.select([read_fd], [], [], left)
            if ready:
                chunk = os.read(read_fd, 16)
                check(chunk, "Xvfb ended before reporting its display number")
                number += chunk
        yield ":" + number.decode().strip()
    finally:
        os.close(read_fd)
        server.terminate()
        try:
            server.wait(10)
        except subprocess.TimeoutExpired:
            server.kill()
            server.wait()


def find_window(display, program):
    """Waits, bounded, for the program's visible window; returns its id."""
    env = dict(os.environ, DISPLAY=display)
    deadline = time.monotonic() + WINDOW_TIMEOUT
    while time.monotonic() < deadline:
        check(program.poll() is None, f"the program ended with {program.returncode} before "
                                      "showing its window")
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                                f"^{WINDOW_TITLE}$"], env=env, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, text=True, timeout=TOOL_TIMEOUT)
        if found.returncode == 0 and found.stdout.split():
            return found.stdout.split()[0]
        time.sleep(0.2)
    raise Failure(f"no visible window named {WINDOW_TITLE} within {WINDOW_TIMEOUT} s")


def start_installed(prefix, entry, work, label):
    """Starts prefix/bin/tolvaro from / and checks the running program; then ends it."""
    launcher = os.path.join(prefix, "bin", "tolvaro")
    program_dir = os.path.join(os.path.realpath(prefix), "lib", "tolvaro")
    with open(os.path.join(work, f"{label}.log"), "w") as log, xvfb(log) as display:
        env = dict(os.environ, DISPLAY=display)
        # Only the X server counts: no other platform, no inherited Wayland session.
        for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY"):
            env.pop(name, None)
        program = subprocess.Popen([launcher], cwd="/", env=env, stdin=subprocess.DEVNULL,
                                   stdout=log, stderr=log, start_new_session=True,
                                   preexec_fn=die_with_parent)
        try:
            window = find_window(display, program)
            xenv = dict(os.environ, DISPLAY=display)
            pid = run(["xdotool", "getwindowpid", window], env=xenv).strip()
            check(pid == str(program.pid),
                  f"the window belongs to process {pid}, not to the started {program.pid}")
            exe = os.readlink(f"/proc/{program.pid}/exe")
            check(exe == os.path.join(program_dir, "tolvaro"),
                  f"the running program is {exe}, not the program folder's")
            check(os.readlink(f"/proc/{program.pid}/cwd") == "/",
                  "the program did not start in /")
            # The sound is looked up in the running executable's own folder.
            for beside in ("Drop.wav", "tolvaro_sound.so"):
                check(os.path.isfile(os.path.join(os.path.dirname(exe), beside)),
                      f"no {beside} beside {exe}")
            wm_class = run(["xprop", "-id", window, "WM_CLASS"], env=xenv)
            check(f'"{entry["StartupWMClass"]}"' in wm_class,
                  f"StartupWMClass={entry['StartupWMClass']} is not the window's {wm_class}")
            check(program.poll() is None, "the program ended while being checked")
        finally:
            if program.poll() is None:
                os.killpg(program.pid, signal.SIGTERM)
                try:
                    program.wait(10)
                except subprocess.TimeoutExpired:
                    os.killpg(program.pid, signal.SIGKILL)
                    program.wait()


# ---------------------------------------------------------------------------------------------
# The Debian package


def build_package(args, out_dir):
    """Runs cpack with the build's configuration; returns the package path.

    The build's install script is run directly instead of the default project install, which
    first builds the `preinstall` target: a test must not rebuild (or reconfigure) the tree
    that other tests are running from. CPack strips only on its project install, so it is
    asked for here.
    """
    run([args.cpack, "--config", os.path.join(args.build_dir, "CPackConfig.cmake"),
         "-G", "DEB", "-B", out_dir,
         "-D", "CPACK_INSTALL_CMAKE_PROJECTS=",
         "-D", "CPACK_INSTALL_SCRIPTS=" + os.path.join(args.build_dir, "cmake_install.cmake"),
         "-D", "CPACK_INSTALL_PREFIX=" + args.deb_prefix,
         "-D", "CMAKE_INSTALL_DO_STRIP=1"])
    debs = [name for name in os.listdir(out_dir) if name.endswith(".deb")]
    check(len(debs) == 1, f"cpack made {debs} in {out_dir}")
    return os.path.join(out_dir, debs[0])


def parse_depends(field):
    """Depends field to {package: constraint}, alternatives flattened."""
    result = {}
    for clause in field.split(","):
        for alternative in clause.split("|"):
            name, _, constraint = alternative.strip().partition(" ")
            result[name] = constraint.strip()
    return result


def check_package(deb, args):
    arch = run(["dpkg", "--print-architecture"]).strip()
    expected_name = f"tolvaro_{args.version}_{arch}.deb"
    check(os.path.basename(deb) == expected_name,
          f"package file {os.path.basename(deb)}, expected {expected_name}")

    fields = {}
    for name in ("Package", "Version", "Architecture", "Section", "Maintainer", "Depends",
                 "Description"):
        fields[name] = run(["dpkg-deb", "-f", deb, name]).strip()
    print(f"[packaging]   Depends: {fields['Depends']}", flush=True)
    wanted = {"Package": "tolvaro", "Version": args.version, "Architecture": arch,
              "Section": "games"}
    for name, value in wanted.items():
        check(fields[name] == value, f"package {name}: {fields[name]!r}, expected {value!r}")
    check(fields["Maintainer"] and fields["Description"], "package lacks maintainer or description")
    depends = parse_depends(fields["Depends"])
    for library in COMPUTED_DEPENDS:
        check(depends.get(library, "").startswith("(>="),
              f"Depends lacks a computed versioned {library}: {fields['Depends']}")

    # Every member is owned by root; the tree is checked once extracted.
    listing = run(["dpkg-deb", "--contents", deb])
    owners = {line.split()[1] for line in listing.splitlines() if line.strip()}
    check(owners == {"root/root"}, f"package members owned by {owners}")


# ---------------------------------------------------------------------------------------------


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--work-dir", required=True, help="emptied first; kept if a check fails")
    parser.add_argument("--cmake", default="cmake")
    parser.add_argument("--cpack", default="cpack")
    parser.add_argument("--app-id", required=True)
    parser.add_argument("--version", required=True, help="the package version")
    parser.add_argument("--release-version", required=True, help="the metainfo release")
    parser.add_argument("--icon-sizes", required=True, help="e.g. 16;32;48")
    parser.add_argument("--deb-prefix", default="/usr")
    parser.add_argument("--sound", required=True, help="the Drop.wav the program ships")
    args = parser.parse_args()
    args.icon_sizes = [int(s) for s in args.icon_sizes.replace(";", " ").split()]

    for signum in (signal.SIGTERM, signal.SIGHUP):
        signal.signal(signum, stop_on_signal)

    work = os.path.abspath(args.work_dir)
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    started = time.monotonic()
    try:
        step("check the tools")
        missing = [f"{tool} (package {package})" for tool, package in TOOLS.items()
                   if shutil.which(tool) is None]
        check(not missing, "missing tools: " + ", ".join(missing))
        prefix = os.path.join(work, "prefix")
        step(f"install into {prefix}")
        run([args.cmake, "--install", args.build_dir, "--prefix", prefix])
        step("check the installed tree")
        entry = check_layout(prefix, args)
        step("validate the desktop entry and the metainfo")
        validate(prefix, args.app_id)
        step("start the installed program through bin/tolvaro from /")
        start_installed(prefix, entry, work, "installed")

        step("build the Debian package")
        deb = build_package(args, os.path.join(work, "package"))
        step(f"check {os.path.basename(deb)}")
        check_package(deb, args)
        root = os.path.join(work, "root")
        step(f"extract the package into {root}")
        run(["dpkg-deb", "-x", deb, root])
        deb_prefix = root + args.deb_prefix
        compare_trees(scan_tree(root), {
            **{os.path.join(args.deb_prefix.strip("/"), p): k
               for p, k in expected_tree(args.app_id, args.icon_sizes).items()},
            **{d: "dir" for d in _parents(args.deb_prefix.strip("/"))}},
            f"package tree below {root}")
        entry = check_layout(deb_prefix, args)
        validate(deb_prefix, args.app_id)
        step("start the packaged program through usr/bin/tolvaro from /")
        start_installed(deb_prefix, entry, work, "packaged")
    except Failure as failure:
        print(f"[packaging] FAILED at step: {current_step}\n{failure}", flush=True)
        print(f"[packaging] kept {work} (program output in *.log)", flush=True)
        return 1
    shutil.rmtree(work, ignore_errors=True)
    print(f"[packaging] passed in {time.monotonic() - started:.1f} s", flush=True)
    return 0


def _parents(path):
    """'usr/local' -> ['usr', 'usr/local']."""
    parts = path.split("/") if path else []
    return ["/".join(parts[:i + 1]) for i in range(len(parts))]


if __name__ == "__main__":
    sys.exit(main())
