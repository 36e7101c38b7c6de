#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Omni ZAX developers
"""A reply is spoken by the Orca screen reader while the focus stays in the
chat's input line: Orca runs on the test's desktop and speaks through
speech-dispatcher, whose dummy output plays on a null sink and whose log
shows each text it was handed. Ends with 77 (skipped) where Orca or
speech-dispatcher is not installed, or where another Orca of the user is in
sight (with-own-processes.sh keeps those of the rest of the machine out).

    with-own-processes.sh with-null-sink.sh with-desktop.sh dbus-run-session -- \\
        with-accessibility-bus.sh reply_announced.py OMNIZAX"""

import os
import re
import subprocess
import sys
import time

import at_spi_tree as tree
from orca_session import (SKIPPED, WAIT, OrcaSession, handed_to_speech, keys, read, spoken,
                          type_text, why_skipped)

# What the chat shows as a new person begins.
GREETING = "HI!  TYPE TO ME."


class Run(OrcaSession):
    def __init__(self, omnizax):
        super().__init__("zax-orca.")
        self.omnizax = omnizax

    def chat(self):
        data = os.path.join(self.work, "data")
        os.makedirs(data)
        for marker in ("ZAX.INI", "PROGRAMS.DAT"):
            open(os.path.join(data, marker), "w").close()
        program = self.start("omnizax", self.omnizax, "--data", data, "--seed", "7")
        window = lambda title: tree.wait_for(lambda: tree.window(program.pid, title), WAIT)
        if not window("Omni ZAX"):
            raise RuntimeError("no main menu")
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Omni ZAX$",
                        "windowactivate", "--sync"], capture_output=True, timeout=WAIT)
        keys("alt+n")
        if not window("Make New Person (File)"):
            raise RuntimeError("no new-person window")
        keys("alt+m")
        if not window("Omni ZAX"):
            raise RuntimeError("no name box")
        time.sleep(0.3)
        type_text("bob")
        keys("Return")
        chat = window("Omni Zax")
        if not chat:
            raise RuntimeError("no chat window")
        return program

    def reply_spoken(self, program):
        """Types a line; returns the reply shown and whether it was spoken."""
        def chat_nodes():
            return tree.nodes(tree.window(program.pid, "Omni Zax"))

        def input_focused():
            return next((node for node in chat_nodes()
                         if node.role == "text" and "focused" in node.states), None)

        if not tree.wait_for(input_focused, WAIT):
            raise RuntimeError("the input line did not take the focus")
        # As a user of a screen reader does: once the input line is heard.
        heard = lambda: any("press Enter" in text for text in handed_to_speech(read(self.speech_log)))
        if not tree.wait_for(heard, WAIT):
            raise RuntimeError("Orca did not speak the input line")
        # The reply display shows the greeting first; the reply to the line
        # typed is the text that takes its place.
        def shown():
            return next((node.name for node in chat_nodes()
                         if node.role == "notification" and node.name), None)

        def reply_shown():
            name = shown()
            return name if name != GREETING else None

        if not tree.wait_for(lambda: shown() == GREETING, WAIT):
            raise RuntimeError(f"the chat did not show its greeting {GREETING!r}: {shown()!r}")
        before = len(handed_to_speech(read(self.speech_log)))
        type_text("hello")
        keys("Return")
        reply = tree.wait_for(reply_shown, WAIT)
        if not reply:
            raise RuntimeError("no reply shown")
        print(f"reply shown: {reply!r}")
        said = tree.wait_for(lambda: next((text for text in handed_to_speech(read(self.speech_log))[before:]
                                           if spoken(reply) in text), None), WAIT)
        still_focused = input_focused()
        return reply, bool(said), still_focused


def main():
    if reason := why_skipped():
        print(f"reply_announced: skipped, {reason}")
        return SKIPPED
    run = Run(os.path.realpath(sys.argv[1]))
    try:
        run.speech_dispatcher()
        run.orca()
        reply, said, focused = run.reply_spoken(run.chat())
        print("speech-dispatcher was handed:")
        for text in handed_to_speech(read(run.speech_log)):
            print(f"    {text}")
        if not said:
            print(f"reply_announced: Orca did not speak the reply {reply!r}")
            print("Orca said:\n" + "\n".join(re.findall(r"SPEECH OUTPUT: .*", read(run.orca_log))))
            return 1
        if not focused:
            print("reply_announced: the focus left the input line")
            return 1
        print("reply_announced: Orca spoke the reply; the focus stayed in the input line")
        return 0
    except RuntimeError as error:
        print(f"reply_announced: {error}")
        print(read(run.orca_log)[-3000:])
        return 1
    finally:
        run.close()


if __name__ == "__main__":
    sys.exit(main())
