#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Omni ZAX developers
"""Every window of Omni ZAX and of its speech program, as a screen reader
reads it: each is opened as a user opens it, on a desktop with the AT-SPI
bus, and its accessible tree is checked (at_spi_tree.check). Prints a table
of the windows; ends with 1 when a window fails, with its nodes.

    with-desktop.sh dbus-run-session -- with-accessibility-bus.sh \\
        accessible_windows.py OMNIZAX CLIPTALK SETUP

In the chat window it also checks that a reply is told to a screen reader
without the focus moving: its display holds the reply as text, and showing
it sends the event that Orca speaks for an object without focus
(object:state-changed:showing of a notification)."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

from gi.repository import GLib
import pyatspi

import at_spi_tree as tree

OMNIZAX, CLIPTALK, SETUP = (os.path.realpath(path) for path in sys.argv[1:4])
work = tempfile.mkdtemp(prefix="zax-a11y.")
results = []  # (what the window is called here, Findings, nodes)
failures = []
processes = []


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "20", text], check=True)


def start(*command):
    log = open(os.path.join(work, os.path.basename(command[0]) + ".log"), "ab")
    process = subprocess.Popen(command, stdout=log, stderr=log)
    processes.append(process)
    return process


def stop(process):
    process.kill()
    process.wait()


def fail(message):
    failures.append(message)
    print(f"accessible_windows: {message}")


def accessible_window(process, title, seconds=20, roles=None):
    found = tree.wait_for(lambda: tree.window(process.pid, title, roles), seconds)
    if not found:
        raise RuntimeError(f'no window "{title}" on the AT-SPI bus')
    return found


def settled(window):
    """Whether `window` stays where it is: a window manager places a new
    window after it shows."""
    before = tree.extents(window)
    time.sleep(0.2)
    return before == tree.extents(window)


def examine(process, title, roles=tree.WINDOW_ROLES, qts_own=None):
    """Checks window `title` of `process`, of one of `roles`, once it has
    settled, and keeps its findings. `qts_own` says which of Qt's own
    windows it is (they keep Qt's accessibility, see at_spi_tree.check)."""
    window = accessible_window(process, title, roles=roles)
    tree.wait_for(lambda: settled(window), 5)
    nodes = tree.nodes(window)
    label = f"{title} ({qts_own}, Qt's)" if qts_own else title
    results.append((label, tree.check(title, nodes, roles, bool(qts_own)), nodes))


def focus_window(title):
    """Activates the visible X window titled `title`, waiting for it."""
    for _ in range(200):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                               capture_output=True, text=True).stdout.split()
        if found:
            subprocess.run(["xdotool", "windowactivate", "--sync", found[0]],
                           capture_output=True)
            return
        time.sleep(0.1)
    raise RuntimeError(f'no X window "{title}"')


class Events:
    """AT-SPI events of a kind, as a screen reader registers for them; each
    is kept with the name its source has when it arrives."""

    def __init__(self, *kinds):
        self.seen = []  # (event, the source's name then)
        self.kinds = kinds
        for kind in kinds:
            pyatspi.Registry.registerEventListener(self.arrived, kind)

    def arrived(self, event):
        self.seen.append((event, event.source.name))

    def pump(self, seconds, until=lambda: False):
        """Takes the events that arrive for `seconds`, or until `until()`."""
        deadline = time.monotonic() + seconds
        context = GLib.MainContext.default()
        while time.monotonic() < deadline and not until():
            while context.iteration(False):
                pass
            time.sleep(0.02)

    def close(self):
        for kind in self.kinds:
            pyatspi.Registry.deregisterEventListener(self.arrived, kind)


def data_folder(name, past_setup=True):
    folder = os.path.join(work, name)
    os.makedirs(folder)
    if past_setup:
        for marker in ("ZAX.INI", "PROGRAMS.DAT"):
            open(os.path.join(folder, marker), "w").close()
    return folder


def chat_reply_told(program, before):
    """Types lines in the chat and checks that each reply reaches a screen
    reader: the display's text, and the event Orca speaks for each reply,
    the same prompt twice included."""
    events = Events("object:state-changed:showing")
    events.pump(0.3)  # the registration reaches the program
    told = []

    def say(line):
        type_text(line)
        keys("Return")
        announced = lambda: [name for event, name in events.seen
                             if event.detail1 == 1 and event.source.getRoleName() == "notification"]
        events.pump(10, until=lambda: len(announced()) > len(told))
        events.pump(0.3)  # and nothing more
        told[:] = announced()

    say("hello")
    before_names = {node.name for node in before}
    nodes = tree.nodes(accessible_window(program, "Omni Zax"))
    reply = next((node for node in nodes if node.role in ("label", "notification")
                  and node.name and node.name not in before_names), None)
    if not reply:
        fail("the chat window shows no reply to a screen reader")
        return
    print(f"reply shown: {reply.line()}")
    if reply.text != reply.name:
        fail(f"the reply display does not expose its text: text {reply.text!r}")
    for _ in range(2):  # a line too short: the same prompt each time
        say("A")
    events.close()
    prompt = "TALK TO ME DON'T BE SHY."
    if told != [reply.name, prompt, prompt]:
        fail("each reply is not announced once by an object:state-changed:showing of a "
             f"notification: {told}")


def desktop_program_windows():
    """The main menu and every window reached from it, as one user's visit."""
    data = data_folder("visit")
    with open(os.path.join(data, "LEARN.DAT"), "wb") as learned:
        learned.write(b"True\r\nROVER RAN AWAY\r\nTHAT'S TOO BAD\r\n")
    scan_root = os.path.join(work, "programs")
    os.makedirs(scan_root)
    program = start(OMNIZAX, "--data", data, "--seed", "7", "--scan-root", scan_root)

    examine(program, "Omni ZAX")
    focus_window("Omni ZAX")
    keys("alt+a")
    examine(program, "About Omni ZAX")
    keys("Return")

    focus_window("Omni ZAX")
    keys("alt+h")
    examine(program, "Omni ZAX Help")
    keys("alt+F4")

    focus_window("Omni ZAX")
    keys("alt+n")
    examine(program, "Make New Person (File)")
    keys("alt+m")
    examine(program, "Omni ZAX", {"dialog"}, qts_own="name box")
    type_text("bob")
    keys("Return")
    before = tree.nodes(accessible_window(program, "Omni Zax"))
    focus_window("Omni Zax")
    chat_reply_told(program, before)
    examine(program, "Omni Zax")

    keys("alt+o", "f")
    examine(program, "Face Settings")
    keys("Return")
    keys("alt+l", "t")
    examine(program, "Teach ZAX")
    keys("Escape")
    keys("alt+l", "e")
    examine(program, "EDIT ZAX'S KNOWLEDGE FILE")
    keys("Escape")
    # The seeker stays while its closing message, Qt's own box, shows.
    keys("alt+l", "l")
    examine(program, "Omni ZAX", tree.MESSAGE_ROLES, qts_own="message box")
    examine(program, "Omni ZAX program Seeker.")
    keys("Return")
    stop(program)


def setup_window():
    program = start(OMNIZAX, "--data", data_folder("first", past_setup=False))
    examine(program, "Omni ZAX Setup")
    stop(program)


def speech_program_windows():
    speaker = start(CLIPTALK, "--wav-dir", os.path.join(work, "wav"))
    examine(speaker, "Clip&Talk 2.0")
    stop(speaker)
    editor = start(CLIPTALK, "--dictionary")
    examine(editor, "Speech Dictionary Editor")
    stop(editor)
    installer = start(SETUP)
    examine(installer, "Clip&Talk Setup")
    stop(installer)


def table():
    print(f"{'window':36} {'role':8} {'title':6} {'nodes':>5} {'unnamed':>7} {'outside':>7}")
    for label, findings, _ in results:
        print(f"{label:36} {findings.top_role:8} "
              f"{'ok' if findings.top_name == findings.title else 'WRONG':6} "
              f"{findings.count:5} {len(findings.unnamed):7} {len(findings.outside):7}")
    for label, findings, nodes in results:
        print(f'\n{label}:')
        for node in nodes:
            print(f"    {node.line()}")
        if findings.passed:
            continue
        fail(f'window "{label}" fails: top level {findings.top_role} {findings.top_name!r}')
        for node in findings.unnamed:
            print(f"  unnamed: {node.line()}")
        for node in findings.outside:
            print(f"  outside: {node.line()}")


def main():
    home = os.path.join(work, "home")
    os.makedirs(home)
    os.environ.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                      XDG_DATA_HOME=os.path.join(home, ".local/share"),
                      XDG_STATE_HOME=os.path.join(home, ".local/state"))
    try:
        for step in (desktop_program_windows, setup_window, speech_program_windows):
            try:
                step()
            except RuntimeError as error:
                fail(f"{step.__name__}: {error}")
        table()
    finally:
        for process in processes:
            if process.poll() is None:
                stop(process)
        shutil.rmtree(work, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
