# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Omni ZAX developers
"""The copy of the sources the faults are planted in: a git worktree of
the mutation run's own, made to hold what the working tree holds (its
uncommitted changes and new files too), with a build folder of its own.
The working tree and its build are never written to, so an editor or a
second build there never sees a fault."""

import fcntl
import shutil
import subprocess
import sys
from pathlib import Path


def git(*arguments, cwd, text=True):
    return subprocess.run(["git", *arguments], cwd=cwd, check=True, capture_output=True,
                          text=text).stdout


class Worktree:
    def __init__(self, root, place):
        self.root = root              # the working tree the change is in
        self.place = place            # where the run keeps its copy
        self.source = place / "source"
        self.build = place / "build"
        self._lock = None
        self._planted = None  # (path, the text it had)

    def lock(self):
        """One run at a time in one place."""
        self.place.mkdir(parents=True, exist_ok=True)
        self._lock = open(self.place / "lock", "w")
        try:
            fcntl.flock(self._lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
        except BlockingIOError:
            sys.exit(f"mutate: another run uses {self.place}")

    def prepare(self):
        """The worktree made (once) and brought to the working tree's state;
        a fault a killed run left in it is gone with that."""
        head = git("rev-parse", "HEAD", cwd=self.root).strip()
        if not (self.source / ".git").exists():
            # --force: also where a worktree of this place was deleted by hand.
            git("worktree", "add", "--detach", "--force", str(self.source), head, cwd=self.root)
        elif git("rev-parse", "HEAD", cwd=self.source).strip() != head:
            git("checkout", "--detach", "--force", head, cwd=self.source)
        self._copy_working_tree()

    def _copy_working_tree(self):
        """Every file of the working tree (tracked or new, not ignored) into
        the worktree where it differs, written afresh so the next build sees
        it; files the working tree no longer has go."""
        listed = lambda where: set(git("ls-files", "-z", "--cached", "--others",
                                       "--exclude-standard", cwd=where).split("\0")) - {""}
        wanted = {name for name in listed(self.root) if (self.root / name).is_file()}
        for name in sorted(wanted):
            mine, theirs = self.root / name, self.source / name
            if theirs.is_file() and not theirs.is_symlink() and mine.read_bytes() == theirs.read_bytes():
                continue
            theirs.parent.mkdir(parents=True, exist_ok=True)
            if theirs.is_symlink() or theirs.exists():
                theirs.unlink()
            if mine.is_symlink():
                theirs.symlink_to(mine.readlink())
            else:
                shutil.copyfile(mine, theirs)
                shutil.copymode(mine, theirs)
        for name in listed(self.source) - wanted:
            if (self.source / name).is_file() or (self.source / name).is_symlink():
                (self.source / name).unlink()

    def configure(self, log):
        """The build folder configured (again: the test declarations may have
        changed); the benchmarks are left out."""
        command = ["cmake", "-S", str(self.source), "-B", str(self.build)]
        if not (self.build / "CMakeCache.txt").exists():
            command += ["-G", "Ninja", "-DCMAKE_BUILD_TYPE=RelWithDebInfo", "-DOMNIZAX_BENCH=OFF"]
        with open(log, "a") as out:
            if subprocess.run(command, stdout=out, stderr=subprocess.STDOUT).returncode != 0:
                sys.exit(f"mutate: {self.build} does not configure (see {log})")

    def text(self, path):
        return (self.source / path).read_text()

    def plant(self, mutant):
        target = self.source / mutant.path
        self._planted = (target, target.read_text())
        target.write_text(mutant.text)

    def put_back(self):
        """The source as it was; written anew, so the next build compiles it."""
        if self._planted:
            target, original = self._planted
            target.write_text(original)
            self._planted = None
