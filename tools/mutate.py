#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Omni ZAX developers
"""Plants one small fault at a time in the C++ lines a change touched, and
tells which faults no test caught.

    tools/mutate.py BASE BUDGET [--build DIR] [--jobs N] [--seed N] [--whole FILE...]
    tools/mutate.py [BASE] --list [--whole FILE...]

BASE is a commit: the changed lines are those `git diff BASE` shows in the
program's sources (tests, benchmarks and fuzz harnesses are left alone),
and every line of the files given with --whole. BUDGET is the time the run
may take, as 900, 900s, 15m or 1h. The faults are planted in a git worktree
of the run's own, which holds what the working tree holds, and built in a
build folder of its own (both in DIR/mutate, DIR build/ unless told); the
working tree is never written to. Each fault is tried on the test program
of its source's folder and on every test that tests/covers.cmake says
covers the source. --list shows, per source, the tests a fault in it is
tried on (every source without BASE), and which sources no test names.
"""

import argparse
import os
import random
import re
import signal
import subprocess
import sys
import time
from pathlib import Path

sys.dont_write_bytecode = True  # nothing written into the tools folder
from mutation.checks import Tests, is_program_source, program_sources  # noqa: E402
from mutation.faults import file_mutants  # noqa: E402
from mutation.worktree import Worktree  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent


def changed_lines(base):
    """{path: {line numbers}} of the lines `git diff base` adds or changes in
    the program's C++ sources (the working tree's side)."""
    diff = subprocess.run(["git", "diff", "--unified=0", "--no-color", "--no-ext-diff", base, "--"],
                          cwd=ROOT, check=True, capture_output=True, text=True).stdout
    changed, path = {}, None
    for line in diff.split("\n"):
        if line.startswith("+++ "):
            name = line[4:]
            path = name[2:] if name.startswith("b/") else None
            if path and (not is_program_source(path) or not (ROOT / path).is_file()):
                path = None
        elif line.startswith("@@") and path:
            match = re.search(r"\+(\d+)(?:,(\d+))?", line)
            start, count = int(match.group(1)), int(match.group(2) or 1)
            changed.setdefault(path, set()).update(range(start, start + count))
    # New files git does not know yet are changed all through.
    untracked = subprocess.run(["git", "ls-files", "--others", "--exclude-standard"], cwd=ROOT,
                               check=True, capture_output=True, text=True).stdout.split()
    for path in untracked:
        if is_program_source(path):
            changed[path] = set(range(1, (ROOT / path).read_text().count("\n") + 2))
    return {p: lines for p, lines in changed.items() if lines}


# --- Running --------------------------------------------------------------

class OutOfTime(Exception):
    pass


class Budget:
    def __init__(self, seconds):
        self.end = time.monotonic() + seconds

    def left(self):
        return self.end - time.monotonic()


def run(command, cwd, limit, log):
    """The exit status of `command`; None when it ran past `limit` seconds
    (it is then stopped, with everything it started)."""
    with open(log, "ab") as out:
        process = subprocess.Popen(command, cwd=cwd, stdout=out, stderr=subprocess.STDOUT,
                                   stdin=subprocess.DEVNULL, start_new_session=True)
        try:
            return process.wait(timeout=max(limit, 0.1))
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
            return None
        except BaseException:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
            raise


def parse_budget(text):
    match = re.fullmatch(r"(\d+(?:\.\d+)?)([smh]?)", text.strip())
    if not match:
        raise argparse.ArgumentTypeError(f"not a time: {text} (say 900, 900s, 15m or 1h)")
    return float(match.group(1)) * {"": 1, "s": 1, "m": 60, "h": 3600}[match.group(2)]


def arguments():
    parser = argparse.ArgumentParser(
        description="Plant one small fault at a time in the lines changed since BASE and "
                    "tell which ones no test caught.")
    parser.add_argument("base", nargs="?", help="the commit the change is measured from")
    parser.add_argument("budget", nargs="?", type=parse_budget,
                        help="the time it may take: 900, 15m, 1h")
    parser.add_argument("--build", type=Path, default=ROOT / "build",
                        help="where the run keeps its worktree and build, in mutate/ "
                             "(default build/)")
    parser.add_argument("--jobs", type=int, default=2,
                        help="how many compilers and tests run at once (default 2)")
    parser.add_argument("--seed", type=int, default=1,
                        help="the order the faults are tried in (default 1)")
    parser.add_argument("--list", action="store_true",
                        help="only list, per source, the tests its faults are tried on")
    parser.add_argument("--whole", nargs="+", default=[], metavar="FILE",
                        help="sources to plant faults in on every line, changed or not")
    args = parser.parse_args()
    if not args.list and (args.base is None or args.budget is None):
        parser.error("BASE and BUDGET are needed unless --list is given")
    return args


def sources_to_mutate(args, worktree):
    """{path: {line numbers}}: what changed since BASE, and the --whole files."""
    changed = changed_lines(args.base) if args.base else {}
    for name in args.whole:
        path = Path(name).resolve().relative_to(ROOT).as_posix()
        if not is_program_source(path):
            sys.exit(f"mutate: {name} is not a C++ source of the program")
        changed[path] = set(range(1, worktree.text(path).count("\n") + 2))
    return changed


def show_list(tests, changed, mutants):
    paths = sorted(changed) if changed else program_sources(ROOT)
    for path in paths:
        print(f"{path}: {', '.join(tests.names_for(path)) or 'no test'}")
        for mutant in sorted((m for m in mutants if m.path == path), key=lambda m: m.line):
            print(f"    {mutant.line}: {mutant.what}")
    show_undeclared(tests, paths)


def show_undeclared(tests, paths):
    undeclared = [path for path in tests.undeclared() if path in paths]
    if undeclared:
        print("mutate: no test in tests/covers.cmake names these sources, so only their "
              "folder's test program tries them:")
        for path in undeclared:
            print(f"    {path}")


def main():
    args = arguments()
    started = time.monotonic()
    worktree = Worktree(ROOT, args.build.resolve() / "mutate")
    worktree.lock()
    log = worktree.place / "mutate.log"
    log.write_text("")
    worktree.prepare()
    worktree.configure(log)
    tests = Tests(worktree.build, worktree.source)

    changed = sources_to_mutate(args, worktree)
    mutants = []
    for path, lines in sorted(changed.items()):
        mutants += file_mutants(path, worktree.text(path), lines)
    seen, unique = set(), []
    for mutant in mutants:
        if mutant.key() not in seen:
            seen.add(mutant.key())
            unique.append(mutant)
    mutants = unique
    if args.list:
        show_list(tests, changed, mutants)
        return 0

    budget = Budget(args.budget)
    checks = {path: [tests.check(name) for name in tests.names_for(path)] for path in changed}
    random.Random(args.seed).shuffle(mutants)
    print(f"mutate: {len(mutants)} faults in {len(changed)} changed files since {args.base}; "
          f"planted in {worktree.source}, built in {worktree.build} with {args.jobs} jobs")
    show_undeclared(tests, list(changed))

    def build(targets):
        status = run(["cmake", "--build", str(worktree.build), "--parallel", str(args.jobs),
                      "--target", *targets], ROOT, budget.left(), log)
        if status is None:
            raise OutOfTime
        return status == 0

    tried = caught = survived = broken = 0
    untested, survivors, baseline_failed = [], [], set()

    def stop(signum, frame):
        raise KeyboardInterrupt

    signal.signal(signal.SIGTERM, stop)
    signal.signal(signal.SIGHUP, stop)
    try:
        # Each check once on the source as it is: a check that fails there
        # tells nothing, and its time sets how long a fault may run.
        for check in {c.name: c for cs in checks.values() for c in cs}.values():
            if not build(check.targets):
                sys.exit(f"mutate: {check.name} does not build as the source is (see {log})")
            begun = time.monotonic()
            status = run(check.command, check.cwd, budget.left(), log)
            if status is None:
                raise OutOfTime
            for same in (c for cs in checks.values() for c in cs if c.name == check.name):
                same.seconds = time.monotonic() - begun
            if status != 0:
                baseline_failed.add(check.name)
                print(f"mutate: {check.name} fails without any fault; not used (see {log})")
        for mutant in mutants:
            usable = [c for c in checks[mutant.path] if c.name not in baseline_failed]
            if not usable:
                untested.append(mutant)
                continue
            if budget.left() <= 0:
                break
            worktree.plant(mutant)
            try:
                with open(log, "a") as out:
                    out.write(f"\n=== {mutant.path}:{mutant.line}: {mutant.what}\n")
                if not build(sorted({t for c in usable for t in c.targets})):
                    broken += 1
                    continue
                killed_by = None
                for check in usable:
                    # A fault that makes a test hang is caught as well.
                    limit = min(3 * check.seconds + 30, budget.left())
                    status = run(check.command, check.cwd, limit, log)
                    if status is None and budget.left() <= 0:
                        raise OutOfTime
                    if status != 0:
                        killed_by = check.name + (" (hung)" if status is None else "")
                        break
                tried += 1
                if killed_by:
                    caught += 1
                else:
                    survived += 1
                    survivors.append(mutant)
                    print(f"{mutant.path}:{mutant.line}: survived: {mutant.what} "
                          f"[{', '.join(c.name for c in usable)}]", flush=True)
            finally:
                worktree.put_back()
    except OutOfTime:
        pass
    except KeyboardInterrupt:
        print("mutate: interrupted", file=sys.stderr)
    finally:
        worktree.put_back()

    for mutant in untested:
        print(f"{mutant.path}:{mutant.line}: no test to try it on: {mutant.what}")
    untried = len(mutants) - tried - broken - len(untested)
    minutes = (time.monotonic() - started) / 60
    print(f"mutate: tried {tried}, caught {caught}, survived {survived}, "
          f"did not compile {broken}, untried {untried} (budget ran out), "
          f"no test {len(untested)}; {minutes:.1f} min")
    print(f"mutate: build and test output in {log}")
    return 1 if survivors else 0


if __name__ == "__main__":
    sys.exit(main())
