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

import html
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import at_spi_tree as tree

SKIPPED = 77
# How long anything waited for may take: Orca, a Python program that here
# logs every event it handles, falls behind by tens of seconds on a machine
# busy with a build, and catches up later.
WAIT = 90
# What the chat shows as a new person begins.
GREETING = "HI!  TYPE TO ME."


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "20", text], check=True)


def read(path):
    try:
        with open(path, errors="replace") as log:
            return log.read()
    except FileNotFoundError:
        return ""


def spoken(text):
    """The words of `text`, one blank between them."""
    return " ".join(text.split())


def handed_to_speech(log):
    """The texts speech-dispatcher took to speak (its log's queued messages),
    as plain text: Orca marks each word (SSML) and escapes what XML would."""
    texts = re.findall(r"Queueing message \|(<speak>.*?)\| with priority", log, re.DOTALL)
    return [spoken(html.unescape(re.sub(r"<[^>]*>", "", text))) for text in texts]


class Run:
    def __init__(self, omnizax):
        self.omnizax = omnizax
        self.work = tempfile.mkdtemp(prefix="zax-orca.")
        self.processes = []
        home = os.path.join(self.work, "home")
        runtime = os.path.join(self.work, "runtime")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        # Orca and speech-dispatcher keep their settings, sockets and logs here.
        os.environ.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                          XDG_DATA_HOME=os.path.join(home, ".local/share"),
                          XDG_STATE_HOME=os.path.join(home, ".local/state"),
                          XDG_RUNTIME_DIR=runtime)
        self.speech_log = os.path.join(self.work, "speech-dispatcher", "speech-dispatcher.log")
        self.orca_log = os.path.join(self.work, "orca.log")

    def start(self, name, *command):
        log = open(os.path.join(self.work, name + ".out"), "ab")
        process = subprocess.Popen(command, stdout=log, stderr=log)
        self.processes.append(process)
        return process

    def speech_dispatcher(self):
        # Its one output is the dummy module, on the null sink, whatever
        # voices are installed; level 5 logs every text it is handed.
        os.makedirs(os.path.dirname(self.speech_log))
        config = os.path.join(self.work, "speechd-config")
        os.makedirs(config)
        with open(os.path.join(config, "speechd.conf"), "w") as settings:
            settings.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n'
                           'AudioOutputMethod "pulse"\n')
        self.start("speech-dispatcher", "speech-dispatcher", "--run-single", "--log-level", "5",
                   "--log-dir", os.path.dirname(self.speech_log), "--config-dir", config,
                   "--timeout", "0")
        socket = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        if not tree.wait_for(lambda: os.path.exists(socket), WAIT):
            raise RuntimeError("speech-dispatcher did not start")

    def orca(self):
        self.start("orca", "orca", "--debug-file", self.orca_log)
        if not tree.wait_for(lambda: "Screen reader on." in handed_to_speech(read(self.speech_log)),
                             WAIT):
            raise RuntimeError("Orca did not speak through speech-dispatcher")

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

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        shutil.rmtree(self.work, ignore_errors=True)


def other_orcas():
    """The Orcas of this user that this process can see: Orca will not start
    beside one (with-own-processes.sh hides those of the rest of the machine)."""
    return subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                          capture_output=True, text=True).stdout.split()


def main():
    for program in ("orca", "speech-dispatcher"):
        if not shutil.which(program):
            print(f"reply_announced: skipped, {program} is not installed")
            return SKIPPED
    if other_orcas():
        print(f"reply_announced: skipped, another Orca of this user runs (process "
              f"{', '.join(other_orcas())}), beside which Orca will not start, and the test "
              "runs among the machine's processes (see with-own-processes.sh)")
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
