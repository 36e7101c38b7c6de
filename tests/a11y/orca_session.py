# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Omni ZAX developers
"""The Orca screen reader on a test's desktop, speaking through
speech-dispatcher, whose dummy output plays on a null sink and whose log
shows each text it was handed; the keys a user presses; and what Orca said.
Run under

    with-own-processes.sh with-null-sink.sh with-desktop.sh dbus-run-session -- \\
        with-accessibility-bus.sh TEST.py ..."""

import html
import os
import re
import shutil
import subprocess
import tempfile

import at_spi_tree as tree

SKIPPED = 77
# How long anything waited for may take: Orca, a Python program that here
# logs every event it handles, falls behind by tens of seconds on a machine
# busy with a build, and catches up later.
WAIT = 90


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
    return joined_roles([spoken(html.unescape(re.sub(r"<[^>]*>", "", text))) for text in texts])


def joined_roles(texts):
    """Orca 43 (Debian 12) says a notification as one text, "notification
    HI BOB."; Orca 48 (Debian 13) hands over the role and the words as two.
    They are one text here, as the user hears them."""
    joined = []
    for text in texts:
        if joined and joined[-1] == "notification":
            joined[-1] += " " + text
        else:
            joined.append(text)
    return joined


def other_orcas():
    """The Orcas of this user that this process can see: Orca will not start
    beside one (with-own-processes.sh hides those of the rest of the machine)."""
    return subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                          capture_output=True, text=True).stdout.split()


def why_skipped():
    """Why Orca cannot speak here, or None."""
    for program in ("orca", "speech-dispatcher"):
        if not shutil.which(program):
            return f"{program} is not installed"
    if other_orcas():
        return (f"another Orca of this user runs (process {', '.join(other_orcas())}), beside "
                "which Orca will not start, and the test runs among the machine's processes "
                "(see with-own-processes.sh)")
    return None


class OrcaSession:
    """A home of its own for Orca and speech-dispatcher, the processes
    started in it, and what Orca said."""

    def __init__(self, prefix):
        self.work = tempfile.mkdtemp(prefix=prefix)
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
        if not tree.wait_for(lambda: "Screen reader on." in self.said(), WAIT):
            raise RuntimeError("Orca did not speak through speech-dispatcher")

    def said(self, since=0):
        """What Orca has handed to speech-dispatcher, from its `since`th text on."""
        return handed_to_speech(read(self.speech_log))[since:]

    def orca_said(self):
        """Orca's own record of what it spoke, for a failure's report."""
        return "\n".join(re.findall(r"SPEECH OUTPUT: .*", read(self.orca_log)))

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        # ZAX_KEEP_SESSION=1 keeps the logs (Orca's own, the program's) to read.
        if not os.environ.get("ZAX_KEEP_SESSION"):
            shutil.rmtree(self.work, ignore_errors=True)
