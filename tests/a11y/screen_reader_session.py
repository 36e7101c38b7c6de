#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Omni ZAX developers
"""A screen-reader user's session by keys alone, as Orca speaks it: one start
of Omni ZAX, with its speech program installed, walked through a table of
rows. Each row names the window it begins in, the keys, and what Orca must
and must not have handed to speech-dispatcher afterwards (and what must hold
of the files and the speech program's bus). What must not be said is looked
for once Orca has echoed a key pressed after the row: by then it has spoken
all the row made it say. Ends with 77 (skipped) where Orca cannot speak here
(orca_session.why_skipped), and with 1 when a row fails, after all rows.

    with-own-processes.sh with-null-sink.sh with-desktop.sh dbus-run-session -- \\
        with-accessibility-bus.sh screen_reader_session.py OMNIZAX CLIPTALK"""

import os
import re
import subprocess
import sys
import time
from dataclasses import dataclass, field
from typing import Callable

import at_spi_tree as tree
from orca_session import SKIPPED, WAIT, OrcaSession, keys, read, type_text, why_skipped

# Known entries, none of them a reply to what the rows type.
LEARNED = ("True\r\nPURPLE ELEPHANT\r\nTHEY ARE RARE\r\n"
           "False\r\nZEBRA CROSSING\r\nLOOK BOTH WAYS\r\n"
           "True\r\nKIWI JUICE\r\nIT IS GREEN\r\n")


@dataclass
class Row:
    item: str                  # what the row checks, as its report names it
    window: str                # the window of ours it begins in; None: none
    steps: Callable            # the keys: a function of the session
    # patterns (or functions of the session giving one) that Orca said, in
    # any order, and that it did not say
    must: list = field(default_factory=list)
    must_not: list = field(default_factory=list)
    check: Callable = None     # what else must hold: None, or what went wrong


class Session(OrcaSession):
    def __init__(self, omnizax, cliptalk):
        super().__init__("zax-session.")
        self.omnizax = omnizax
        self.cliptalk = cliptalk
        self.data = os.path.join(self.work, "data")
        self.program = None

    # --- the program and its windows -------------------------------------

    def prepare(self):
        """A user whose setup is done, with the speech program installed and
        one other program in the program list, and a knowledge file."""
        os.makedirs(os.path.join(self.data, "said"))
        open(os.path.join(self.data, "ZAX.INI"), "w").close()
        entries = {
            "cliptalk": f'"{self.cliptalk}" --wav-dir "{self.data}/said"',
            "xmessage": "xmessage -center A PROGRAM ZAX STARTED",
        }
        for name, command in entries.items():
            with open(os.path.join(self.data, f"{name}.desktop"), "w") as entry:
                entry.write(f"[Desktop Entry]\nType=Application\nName={name}\nExec={command}\n")
        with open(os.path.join(self.data, "PROGRAMS.DAT"), "w", newline="") as programs:
            programs.write(f'Clip&Talk 2.0\r\n"{self.data}/cliptalk.desktop"\r\n'
                           f'XMESSAGE\r\n"{self.data}/xmessage.desktop"\r\n')
        with open(os.path.join(self.data, "LEARN.DAT"), "w", newline="") as learned:
            learned.write(LEARNED)

    def start_as_new_user(self):
        """Ends the program and starts it again for a user whose setup has
        yet to run, where the speech program's package is not installed."""
        self.program.terminate()
        self.program.wait(WAIT)
        self.data = os.path.join(self.work, "new-user")
        os.makedirs(self.data)
        self.program = self.start("omnizax-setup", self.omnizax, "--data", self.data,
                                  "--seed", "7")

    def bus_monitor(self):
        """What goes to the speech program's name over the session bus."""
        self.bus_log = os.path.join(self.work, "bus.log")
        log = open(self.bus_log, "w")
        self.processes.append(subprocess.Popen(
            ["dbus-monitor", "--session",
             "type='method_call',interface='org.example.ClipTalk.Speech'"],
            stdout=log, stderr=subprocess.STDOUT))

    def start_program(self):
        self.program = self.start("omnizax", self.omnizax, "--data", self.data, "--seed", "7")
        self.window("Omni ZAX")
        # The speech program opens its window minimised, the main menu in front.
        if not tree.wait_for(lambda: self.xwindow("^Clip&Talk", shown=False), WAIT):
            raise RuntimeError("the speech program did not start")
        self.activate("^Omni ZAX$")

    def window(self, title, seconds=WAIT):
        found = tree.wait_for(lambda: tree.window(self.program.pid, title), seconds)
        if not found:
            raise RuntimeError(f'no window "{title}"')
        return found

    def gone(self, title):
        return tree.wait_for(lambda: tree.window(self.program.pid, title) is None, WAIT)

    @staticmethod
    def xwindow(name, shown=True):
        """A window named `name`: only one on screen while `shown`."""
        search = ["xdotool", "search", *(["--onlyvisible"] if shown else []), "--name", name]
        found = subprocess.run(search, capture_output=True, text=True).stdout.split()
        return found[0] if found else None

    def activate(self, name):
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", name,
                        "windowactivate", "--sync"], capture_output=True, timeout=WAIT)

    def focused(self, title):
        """The name of what has the focus in window `title`."""
        return next((node.name for node in tree.nodes(tree.window(self.program.pid, title))
                     if "focused" in node.states and node.role not in tree.WINDOW_ROLES), None)

    def tab_to(self, title, name):
        """Tab until `name` has the focus in window `title`, and Orca said it."""
        for _ in range(16):
            if tree.wait_for(lambda: self.focused(title) == name, 1):
                return
            self.said_from("Tab", ".")
            if tree.wait_for(lambda: self.focused(title) == name, 1):
                self.wait_said(re.escape(name))
                return
        raise RuntimeError(f'Tab never reached "{name}" in "{title}"')

    def wait_said(self, pattern, since=None):
        since = self.mark if since is None else since
        if not tree.wait_for(lambda: any(re.search(pattern, text) for text in self.said(since)),
                             WAIT):
            raise RuntimeError(f"Orca did not say /{pattern}/")

    def said_from(self, key, pattern):
        """Presses `key`, then waits until Orca says `pattern`."""
        since = len(self.said())
        self.chord(key) if "+" in key else keys(key)
        self.wait_said(pattern, since)

    def chord(self, combination):
        """Presses a key with Alt or Ctrl as a user does: the modifier first,
        and the key once Orca has echoed it. Qt 6.4 holds a plain key such
        as Alt back until Orca has seen it, but lets a shortcut such as
        Alt+O through at once; keys sent faster than Orca answers arrive
        out of order (Alt after Alt+O, which then closes the menu; a letter
        typed before Alt+L in the menu it opened)."""
        self.caught_up()
        modifier, key = combination.split("+")
        echoes = lambda: sum(modifier in text for text in self.said())
        before = echoes()
        subprocess.run(["xdotool", "keydown", modifier], check=True)
        try:
            if not tree.wait_for(lambda: echoes() > before, WAIT):
                raise RuntimeError(f"Orca did not echo {modifier}")
            keys(combination)
        finally:
            subprocess.run(["xdotool", "keyup", modifier], check=True)

    def caught_up(self):
        """Presses Shift, which does nothing here, and waits until Orca has
        echoed it: what it was to say before, it has said."""
        def shifts():
            return sum("shift" in text for text in self.said())
        before = shifts()
        keys("shift")
        if not tree.wait_for(lambda: shifts() > before, WAIT):
            raise RuntimeError("Orca did not echo Shift")

    def reply_shown(self):
        """The chat's reply display as a screen reader reads it."""
        return next((node.name for node in tree.nodes(tree.window(self.program.pid, "Omni Zax"))
                     if node.role == "notification"), "")

    def handed_to_voice(self):
        """The texts handed to the speech program's Speak."""
        return re.findall(r'member=Speak\n\s*string "(.*)"', read(self.bus_log))

    def learned(self):
        with open(os.path.join(self.data, "LEARN.DAT"), newline="") as learned:
            return learned.read()

    def show_windows(self):
        """The showing windows of ours as a screen reader sees them, for a
        failure's report."""
        for window in (window for app in tree.applications(self.program.pid) for window in app):
            if window is not None and window.getState().contains(tree.pyatspi.STATE_SHOWING):
                for node in tree.nodes(window):
                    print(f"    {node.line()}")

    # --- a row ------------------------------------------------------------

    def run(self, row):
        """Runs `row`; what went wrong, or None."""
        self.mark = len(self.said())
        if row.window:
            self.window(row.window)
        row.steps(self)
        for pattern in row.must:
            self.wait_said(pattern(self) if callable(pattern) else pattern)
        self.caught_up()
        said = self.said(self.mark)
        for pattern in row.must_not:
            pattern = pattern(self) if callable(pattern) else pattern
            if any(re.search(pattern, text) for text in said):
                return f"Orca said /{pattern}/"
        return row.check(self) if row.check else None


def chat_line(text):
    """Types `text` and Enter as a user does: Enter once Orca has caught up
    with the letters. (Typed at a program's pace, Orca 48 takes a letter's
    caret move only after the reply, and reads the line, selected by then
    for the next typing, as "selected".)"""
    def steps(session):
        type_text(text)
        session.caught_up()
        keys("Return")
    return steps


def open_menu(title, first, *moves):
    """Opens the chat's menu `title` (Alt and its letter), on its item
    `first`, then moves in it, each move waiting for Orca to speak where it
    landed."""
    def steps(session):
        session.said_from("alt+" + title[0].lower(), re.escape(first))
        for key, heard in moves:
            session.said_from(key, heard)
    return steps


def then(*parts):
    def steps(session):
        for part in parts:
            part(session)
    return steps


def press(*names):
    return lambda session: keys(*names)


def tab_to(title, name):
    return lambda session: session.tab_to(title, name)


def file_dialog_titled(session):
    """The file dialog shows titled "Load Person": Qt's own, or the
    desktop's file chooser (GNOME's theme)."""
    titled = tree.wait_for(lambda: tree.window(session.program.pid, "Load Person",
                                               {"dialog", "file chooser"}), WAIT)
    return None if titled else "no file dialog titled Load Person"


# Qt's own file dialog is heard by its title; GNOME's file chooser (GTK 3.24
# of Debian 12) takes the focus into its list of files at once, and Orca
# says the list (the title is Orca's to tell on asking, as the tree holds
# it); Debian 13's says "Load Person file chooser".
FILE_DIALOG_HEARD = (r"Files\.|Load Person file chooser"
                     if os.environ.get("XDG_CURRENT_DESKTOP") == "GNOME"
                     else r"Load Person dialog")


def voice_silent(session):
    spoken = session.handed_to_voice()
    return f"the persona's voice was handed {spoken}" if spoken else None


def nothing_learned(session):
    if not session.gone("Teach ZAX"):
        return "the Teach window stayed open"
    return None if session.learned() == LEARNED else f"LEARN.DAT became {session.learned()!r}"


def voice_spoke(text):
    def check(session):
        if not tree.wait_for(lambda: text in session.handed_to_voice(), WAIT):
            return f"the persona's voice was not handed {text!r}: {session.handed_to_voice()}"
        return None
    return check


def program_left_and_back(session):
    """The started program takes the focus (as a terminal does; the window
    manager may leave it with the chat otherwise); once it is closed, the
    chat is in front again."""
    window = tree.wait_for(lambda: session.xwindow("^xmessage$"), WAIT)
    if not window:
        raise RuntimeError("the program was not started")
    subprocess.run(["xdotool", "windowactivate", "--sync", window], check=True, timeout=WAIT)
    # Gone only once the chat has seen the focus go (on a busy machine a
    # window here and gone at once may never take it from the chat).
    chat_active = lambda: tree.window(session.program.pid, "Omni Zax").getState().contains(
        tree.pyatspi.STATE_ACTIVE)
    if not tree.wait_for(lambda: not chat_active(), WAIT):
        raise RuntimeError("the started program did not take the focus from the chat")
    subprocess.run(["xdotool", "windowkill", window], check=True)
    session.activate("^Omni Zax$")


STARTED = r"notification I WILL NOW OPEN THE PROGRAM XMESSAGE"


def window_heard(title):
    """A window of ours coming to the front, as Orca says it: Orca 43
    (Debian 12) says its title and its role, "Omni ZAX frame.", Orca 48
    (Debian 13) its title alone."""
    return rf"^{re.escape(title)}(?: frame)?\.?$"


def told_again(session):
    """The reply is announced once the chat is back in front: whatever Orca
    made of it while the program had the focus (cut off, or dropped as not
    from the active window), it is heard after the chat's own title."""
    def after_return():
        said = session.said(session.mark)
        chat = window_heard("Omni Zax")
        back = max((i for i, text in enumerate(said) if re.search(chat, text)), default=None)
        return back is not None and any(re.search(STARTED, text) for text in said[back:])
    if not tree.wait_for(after_return, WAIT):
        return "the reply was not announced again once the chat was back in front"
    return None


# Every row, in the order a user goes; each begins where the last left off.
ROWS = [
    Row("4 greeting to the screen reader", "Omni ZAX", lambda session: None,
        must=[r"Hello, I am Omni zax"], check=voice_silent),
    Row("2/8 main menu: Enter on a focused Load Person; its dialog's title", "Omni ZAX",
        then(tab_to("Omni ZAX", "Load Person"), press("Return")),
        must=[FILE_DIALOG_HEARD], check=file_dialog_titled),
    Row("8 the file dialog closes by Esc", "Omni ZAX", press("Escape"),
        must=[window_heard("Omni ZAX")]),
    Row("2 main menu: Enter on a focused New Person", "Omni ZAX",
        then(tab_to("Omni ZAX", "New Person"), press("Return")),
        must=[window_heard("Make New Person (File)")]),
    Row("2 new person: Enter on a focused New Male Person", "Make New Person (File)",
        then(tab_to("Make New Person (File)", "New Male Person"), press("Return")),
        must=[r"WHAT IS YOUR NAME"]),
    Row("4 chat: the reply heard once, by the screen reader", "Omni ZAX",
        then(chat_line("bob"), lambda session: session.window("Omni Zax"),
             lambda session: session.wait_said(r"press Enter"), chat_line("hello")),
        must=[r"notification HI BOB"], must_not=[r"\bselected\b"], check=voice_silent),
    Row("noise: the next line typed over the selection is not read as deleted", "Omni Zax",
        chat_line("how are you"),
        must=[lambda session: r"notification " + re.escape(" ".join(session.reply_shown().split()))],
        must_not=[r"[Ss]election deleted", r"\bselected\b"]),
    Row("5 a tick that is on: checked", "Omni Zax",
        open_menu("Options", "Change Computer's Name", ("Up", r"Screen Reader Speaks Replies"),
                  ("Up", r"Lips Follow the Voice")),
        must=[r"Lips Follow the Voice.*\bchecked"], must_not=[r"not checked", r"unselected"]),
    Row("5 a tick that is off: not checked", "Omni Zax",
        then(press("Return"),
             open_menu("Options", "Change Computer's Name",
                       ("Up", r"Screen Reader Speaks Replies"), ("Up", r"Lips Follow the Voice")),
             press("Escape")),
        must=[r"Lips Follow the Voice.*not checked"]),
    Row("9 face settings open on the speed in force", "Omni Zax",
        open_menu("Options", "Change Computer's Name", ("f", r"Face Settings")),
        must=[r"^Normal\.$", r"^selected radio button"], must_not=[r"Fast", r"Slow"]),
    Row("9 face settings close by Esc, the focus back in the input line", "Face Settings",
        press("Escape"), must=[window_heard("Omni Zax"), r"Type a sentence to ZAX"]),
    Row("1 teach: the heading names the sentence taught", "Omni Zax",
        then(lambda session: type_text("i like tea"),
             open_menu("Learning", "Use Automatic Learning", ("t", r"Teach ZAX"))),
        must=[r"responce to be for: i like tea"]),
    Row("1 teach: Enter on a focused Cancel teaches nothing", "Teach ZAX",
        then(tab_to("Teach ZAX", "Cancel"), press("Return")),
        must=[window_heard("Omni Zax")], check=nothing_learned),
    Row("3 knowledge editor: Next tells the entry's number, count, kind and trigger",
        "Omni Zax",
        then(open_menu("Learning", "Use Automatic Learning", ("e", r"EDIT ZAX'S KNOWLEDGE FILE")),
             tab_to("EDIT ZAX'S KNOWLEDGE FILE", "Next->"), press("Return")),
        must=[r"ENTRY: 2 OF 3", r"Sentence: ZEBRA CROSSING"]),
    Row("3 knowledge editor closes by Esc", "EDIT ZAX'S KNOWLEDGE FILE", press("Escape"),
        must=[window_heard("Omni Zax")]),
    Row("7 help: the arrow keys read it line by line", "Omni Zax",
        then(lambda session: session.said_from("F1", r"Omni ZAX Help"),
             tab_to("Omni ZAX Help", "Help text"), press("Down")),
        must=[r"answers what you type"]),
    Row("7 help: Tab reaches a link and says it", "Omni ZAX Help", press("Tab"),
        must=[r"^Getting started$"]),
    Row("7 help closes by Esc", "Omni ZAX Help", press("Escape"),
        must=[window_heard("Omni Zax")]),
    Row("10 a reply cut off by the program it started is told again", "Omni Zax",
        then(chat_line("run the program xmessage"), program_left_and_back),
        must=[STARTED], check=told_again),
    Row("4 with the persona's voice chosen, the voice alone says the reply", "Omni Zax",
        then(open_menu("Options", "Change Computer's Name",
                       ("Up", r"Screen Reader Speaks Replies")),
             press("Return"), chat_line("hello")),
        must_not=[r"HI BOB"], check=voice_spoke("hi bob")),
    Row("6 setup: its window and its text are told as they show", None,
        lambda session: session.start_as_new_user(),
        must=[r"Omni ZAX Setup dialog", r"Now you must install the program Clip&Talk"]),
    Row("6 setup: the unpacking's wait, then the installer's window and its text", "Omni ZAX Setup",
        then(tab_to("Omni ZAX Setup", "Install Clip&Talk"), press("Return")),
        must=[r"notification Decompressing Clip&Talk Files\. .* Please wait",
              window_heard("Clip&Talk Setup"), r"notification Setup installs Clip&Talk 2\.0"]),
    Row("6 setup: the installer's end is told", None,
        press("Return"),  # on Install, which has the focus
        must=[r"notification Clip&Talk 2\.0 is installed\.", r"^Finish (?:push )?button"]),
    Row("6 setup: back in the setup, its new text is told", None,
        press("Return"),  # on Finish, which has the focus now
        must=[r"notification Clip&Talk Setup is complete\."]),
]



def main():
    if reason := why_skipped():
        print(f"screen_reader_session: skipped, {reason}")
        return SKIPPED
    session = Session(*(os.path.realpath(path) for path in sys.argv[1:3]))
    failures = []
    try:
        session.speech_dispatcher()
        session.orca()
        session.prepare()
        session.bus_monitor()
        session.start_program()
        for row in ROWS:
            began = time.monotonic()
            try:
                problem = session.run(row)
            except RuntimeError as error:
                problem = str(error)
            took = time.monotonic() - began
            print(f"{'FAIL' if problem else 'ok  '} {took:5.1f} s  {row.item}"
                  + (f": {problem}" if problem else ""))
            for text in session.said(session.mark):
                print(f"        {text}")
            if problem:
                failures.append(row.item)
                session.show_windows()
                break  # the rows after it begin where it should have ended
        print(f"screen_reader_session: {len(ROWS) - len(failures)} of {len(ROWS)} rows went"
              " as a screen-reader user needs" if not failures else
              f"screen_reader_session: failed at {failures[0]!r}")
        return 1 if failures else 0
    except RuntimeError as error:
        print(f"screen_reader_session: {error}")
        print(session.orca_said()[-3000:])
        return 1
    finally:
        session.close()


if __name__ == "__main__":
    sys.exit(main())
