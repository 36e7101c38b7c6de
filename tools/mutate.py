#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Omni ZAX developers
"""Plants one small fault at a time in the C++ lines a change touched, and
tells which faults no test caught.

    tools/mutate.py BASE BUDGET [--build DIR] [--seed N] [--list] [--whole FILE...]

BASE is a commit: the changed lines are those `git diff BASE` shows in the
program's sources (tests, benchmarks and fuzz harnesses are left alone),
and every line of the files given with --whole (for a change that only
added tests: the sources those tests are meant for).
BUDGET is the time the run may take, as 900, 900s, 15m or 1h. Each fault is
built incrementally in the build folder (build/ unless told) and tried on
the test program of its source's folder (tests_FOLDER, or that folder's Qt
Test programs) and on the Qt Test, D-Bus, X11 or sound test named for the
source file, when there is one. The source is always put back, also when
the run is interrupted; a run killed outright is mended by the next one.
"""

import argparse
import hashlib
import json
import os
import random
import re
import signal
import subprocess
import sys
import time
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
# The program's source folders; tests/, bench/ and fuzz/ are not mutated.
SOURCE_FOLDERS = {
    "base", "knowledge", "launcher", "engine", "persons", "platform", "app", "desktop", "ui",
    "speech", "setup", "qtshared",
}
SOURCE_SUFFIXES = {".cpp", ".h"}
# Test programs whose names end so are run through ctest, which gives them
# their display, session bus or settings folder.
NAMED_TEST_KINDS = ("_qtest", "_dbustest", "_x11test")
# Sources whose faults show only to a whole program tried end to end: what a
# screen reader reads, and where a spoken text goes. Each is tried by these
# ctest tests as well, after building the programs they run.
END_TO_END_TESTS = {
    "ui/Accessibility.cpp": ["accessible_windows"],
    "ui/FaceView.cpp": ["accessible_windows"],
    "ui/ReplyDisplay.cpp": ["accessible_windows", "reply_announced_by_orca"],
    "qtshared/ScreenReaders.cpp": ["accessible_windows"],
    "ui/SpeechHandOff.cpp": ["speech_handoff_end_to_end"],
    "setup/tools/zip_package.cpp": ["zip_times_everywhere"],
}
END_TO_END_PROGRAMS = ["omnizax", "cliptalk", "cliptalk-setup", "zip_package"]
# A window's source that names its controls for a screen reader, links a
# label to its field or keeps a picture from screen readers is read back
# over AT-SPI as well.
SCREEN_READER_MARKS = ("setAccessible", "setBuddy", "keepFromScreenReaders",
                       "presentToScreenReaders", "installAccessibility")


# --- Where the code is ----------------------------------------------------

def code_mask(text):
    """For each character of `text`, whether it is code: not inside a
    comment, a string or character literal, or a preprocessor line."""
    mask = [True] * len(text)
    i, n = 0, len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start and c == "#":
            end = i
            while end < n and text[end] != "\n":
                end += 2 if text[end] == "\\" else 1
            mask[i:end] = [False] * (min(end, n) - i)
            i = end
            continue
        if c == "\n":
            line_start = True
            i += 1
            continue
        if not c.isspace():
            line_start = False
        if text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
            mask[i:end] = [False] * (end - i)
            i = end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            mask[i:end] = [False] * (end - i)
            i = end
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not text[i - 1].isalnum()):
            open_paren = text.find("(", i + 2)
            delimiter = text[i + 2:open_paren]
            end = text.find(")" + delimiter + '"', open_paren)
            end = n if end < 0 else end + len(delimiter) + 2
            mask[i:end] = [False] * (end - i)
            i = end
        elif c in "\"'":
            # A digit separator (1'000) is not a character literal.
            if c == "'" and i > 0 and text[i - 1].isalnum() and i + 1 < n and text[i + 1].isalnum():
                i += 1
                continue
            end = i + 1
            while end < n and text[end] != c and text[end] != "\n":
                end += 2 if text[end] == "\\" else 1
            end = min(end + 1, n)
            mask[i:end] = [False] * (end - i)
            i = end
        else:
            i += 1
    return mask


# --- The faults -----------------------------------------------------------

@dataclass
class Mutant:
    path: str         # relative to the repository
    line: int         # 1-based, where the fault is
    what: str         # how the line was changed
    text: str         # the whole file with the fault in it

    def key(self):
        return hashlib.sha1(self.text.encode()).hexdigest()


# Binary operators with blanks around them (templates and includes have none).
OPERATOR_SWAPS = [
    ("==", ["!="]),
    ("!=", ["=="]),
    ("<=", ["<", ">"]),
    (">=", [">", "<"]),
    ("<", ["<=", ">="]),
    (">", [">=", "<="]),
    ("&&", ["||"]),
    ("||", ["&&"]),
]
BINARY_OPERATOR = re.compile(r"(?<=\s)(==|!=|<=|>=|&&|\|\||<|>)(?=\s)")
NOT = re.compile(r"!(?!=)")
PLUS_MINUS_ONE = re.compile(r"\s([+-])\s1\b(?!\.)")
OCTAL_MODE = re.compile(r"\b0[0-7]{3,4}\b")
# A flag in a mask: an upper-case constant (O_NOFOLLOW, ARCHIVE_EXTRACT_TIME,
# S_IRUSR, LOCK_NB, ...) joined to the next one by "|".
FLAG_CHAIN = re.compile(r"\b([A-Z][A-Z0-9_]*(?:::[A-Z][A-Z0-9_]*)?)(\s*\|\s*)(?=[A-Za-z_:])")
FLAG_AFTER = re.compile(r"(\s*\|\s*)\b([A-Z][A-Z0-9_]*(?:::[A-Z][A-Z0-9_]*)?)\b(?!\s*\()")
ASSIGNMENT = re.compile(r"^\s*[A-Za-z_]\w*(?:(?:\.|->)[A-Za-z_]\w*|\[[^\]]*\])*\s*"
                        r"(?:=|\+=|-=|\|=|&=)\s*[^=].*;\s*$")
CALL_STATEMENT = re.compile(r"^\s*(?:::)?[A-Za-z_][\w:]*(?:(?:\.|->)[A-Za-z_]\w*)*\s*\(.*\)\s*;\s*$")
STATEMENT = re.compile(r"^\s*[^\s{}#/].*;\s*$")
KEYWORDS = re.compile(r"^\s*(return|break|continue|case|default|goto|using|namespace|typedef|"
                      r"template|class|struct|enum|public|private|protected|if|for|while|do|"
                      r"else|switch|co_return|static_assert)\b")


def at_code(mask, offset, start, length):
    return all(mask[offset + start + k] for k in range(length))


def code_block_lines(text, mask):
    """For each line of `text`, whether it lies in a block of statements (a
    function's or a lambda's body), not in a class, a namespace or a brace
    initializer: only there are statements deleted or swapped."""
    in_code = []
    stack = []
    last_break = 0  # where the code before the next "{" begins
    line_start = 0
    for i, c in enumerate(text):
        if c == "\n":
            in_code.append(bool(stack) and stack[-1])
            line_start = i + 1
            continue
        if not mask[i]:
            continue
        if c == "{":
            head = "".join(ch for k, ch in enumerate(text[last_break:i], last_break) if mask[k])
            head = head.strip()
            is_type = re.search(r"\b(class|struct|union|enum|namespace)\b", head) and "(" not in head
            is_initializer = head == "" or head[-1] in "=,({[" or head.endswith("return")
            enclosing = bool(stack) and stack[-1]
            stack.append(not is_type and (not is_initializer or (enclosing and head == "")))
            last_break = i + 1
        elif c == "}":
            if stack:
                stack.pop()
            last_break = i + 1
        elif c == ";":
            last_break = i + 1
    in_code.append(bool(stack) and stack[-1])
    return in_code


def line_mutants(lines, mask, offsets, index):
    """(what, new line) for each fault planted in line `index` alone."""
    line = lines[index]
    offset = offsets[index]
    found = []

    def replaced(start, end, new):
        return line[:start] + new + line[end:]

    for match in BINARY_OPERATOR.finditer(line):
        op = match.group(1)
        if not at_code(mask, offset, match.start(), len(op)):
            continue
        # Stream insertion and shifts are not comparisons.
        if op in ("<", ">") and ("<<" in line[max(0, match.start() - 1):match.end() + 1] or
                                 ">>" in line[max(0, match.start() - 1):match.end() + 1]):
            continue
        for new in dict(OPERATOR_SWAPS)[op]:
            found.append((f"'{op}' made '{new}'", replaced(match.start(), match.end(), new)))
    for match in NOT.finditer(line):
        if at_code(mask, offset, match.start(), 1):
            found.append(("'!' dropped", replaced(match.start(), match.end(), "")))
    for match in PLUS_MINUS_ONE.finditer(line):
        if at_code(mask, offset, match.start(), len(match.group(0))):
            found.append((f"'{match.group(1)} 1' dropped", replaced(match.start(), match.end(), "")))
    for match in OCTAL_MODE.finditer(line):
        if not at_code(mask, offset, match.start(), len(match.group(0))):
            continue
        # Each class of users' bits in turn taken away (0755: 0055, 0705, 0750).
        digits = match.group(0)
        for k in range(len(digits) - 3, len(digits)):
            if digits[k] != "0":
                new = digits[:k] + "0" + digits[k + 1:]
                found.append((f"mode {digits} made {new}",
                              replaced(match.start(), match.end(), new)))
    for match in FLAG_CHAIN.finditer(line):
        if at_code(mask, offset, match.start(), len(match.group(0))):
            found.append((f"flag {match.group(1)} dropped",
                          replaced(match.start(), match.end(), "")))
    # The last flag of a chain has no "|" after it.
    for match in FLAG_AFTER.finditer(line):
        rest = line[match.end():]
        if re.match(r"\s*\|", rest):
            continue
        if at_code(mask, offset, match.start(), len(match.group(0))):
            found.append((f"flag {match.group(2)} dropped",
                          replaced(match.start(), match.end(), "")))
    return found


def is_single_statement(lines, mask, offsets, index):
    line = lines[index]
    if not STATEMENT.match(line) or KEYWORDS.match(line):
        return False
    start = len(line) - len(line.lstrip())
    # Not the tail of a statement begun on the line before.
    previous = lines[index - 1].rstrip() if index > 0 else ""
    if previous and previous[-1] not in ";{}" and not previous.lstrip().startswith("//"):
        return False
    return at_code(mask, offsets[index], start, 1) and line.count("(") == line.count(")")


def file_mutants(path, text, changed):
    lines = text.split("\n")
    mask = code_mask(text)
    offsets, at = [], 0
    for line in lines:
        offsets.append(at)
        at += len(line) + 1
    in_code = code_block_lines(text, mask)
    mutants = []

    def with_lines(new_lines):
        return "\n".join(new_lines)

    for number in sorted(changed):
        index = number - 1
        if index >= len(lines):
            continue
        found = line_mutants(lines, mask, offsets, index)
        line = lines[index]
        if (in_code[index] and CALL_STATEMENT.match(line) and not KEYWORDS.match(line) and
                is_single_statement(lines, mask, offsets, index)):
            found.append(("call deleted", ""))
        elif (in_code[index] and ASSIGNMENT.match(line) and not KEYWORDS.match(line) and
              is_single_statement(lines, mask, offsets, index)):
            found.append(("assignment deleted", ""))
        for what, new_line in found:
            new_lines = list(lines)
            new_lines[index] = new_line
            mutants.append(Mutant(path, number, what, with_lines(new_lines)))
        # Two statements one after the other, in the other order.
        following = index + 1
        if (following < len(lines) and in_code[index] and in_code[following] and
                is_single_statement(lines, mask, offsets, index) and
                is_single_statement(lines, mask, offsets, following) and
                lines[index].strip() != lines[following].strip()):
            indent = lambda s: len(s) - len(s.lstrip())
            if indent(lines[index]) == indent(lines[following]):
                new_lines = list(lines)
                new_lines[index], new_lines[following] = lines[following], lines[index]
                mutants.append(Mutant(path, number, f"lines {number} and {number + 1} swapped",
                                      with_lines(new_lines)))
    return mutants


# --- What changed ---------------------------------------------------------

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
            if path and (Path(path).suffix not in SOURCE_SUFFIXES or
                         Path(path).parts[0] not in SOURCE_FOLDERS or
                         not (ROOT / path).is_file()):
                path = None
        elif line.startswith("@@") and path:
            match = re.search(r"\+(\d+)(?:,(\d+))?", line)
            start, count = int(match.group(1)), int(match.group(2) or 1)
            changed.setdefault(path, set()).update(range(start, start + count))
    return {p: lines for p, lines in changed.items() if lines}


# --- Which tests ----------------------------------------------------------

@dataclass
class Check:
    name: str           # as printed
    targets: list       # what to build for it
    command: list       # how to run it
    cwd: Path
    seconds: float = 0  # how long it took on the source as it is


def ctest_names(build):
    listing = subprocess.run(["ctest", "--test-dir", str(build), "-N"], capture_output=True,
                             text=True).stdout
    return set(re.findall(r"Test\s+#\d+: (\S+)", listing))


def build_targets(build):
    listing = subprocess.run(["cmake", "--build", str(build), "--target", "help"],
                             capture_output=True, text=True).stdout
    return set(re.findall(r"^(\w+): phony$", listing, re.MULTILINE))


def checks_for(path, build, names, targets):
    """The test program of the source's folder and the tests named for it."""
    folder, stem = Path(path).parts[0], Path(path).stem
    checks = []
    has_program = f"tests_{folder}" in targets
    programs = [folder] if has_program else []
    # A header is tried by the test programs of every folder that includes it.
    if Path(path).suffix == ".h":
        include = f'#include "{path}"'
        for other in sorted(SOURCE_FOLDERS - {folder}):
            if f"tests_{other}" in targets and any(
                    include in source.read_text(errors="replace")
                    for source in (ROOT / other).rglob("*") if source.suffix in SOURCE_SUFFIXES):
                programs.append(other)
    for name in programs:
        checks.append(Check(f"tests_{name}", [f"tests_{name}"],
                            [str(build / "tests" / f"tests_{name}"), "--gtest_brief=1",
                             "--gtest_fail_fast"], build / "tests"))
    # Qt Test, D-Bus, X11 and sound tests named for the file (XdoWindowControl
    # is tried by WindowControl_x11test); a file without one is tried by all
    # of its folder's Qt Test programs too (the windows of ui/ are tested
    # there, not in tests_ui).
    named, folders_own = [], []
    for source in sorted((ROOT / "tests").glob("*/*.cpp")):
        test = source.stem
        kind = next((k for k in NAMED_TEST_KINDS if test.endswith(k)), None)
        if not kind or test not in names or test not in targets:
            continue
        subject = test[: -len(kind)]
        if stem.startswith(subject) or stem.endswith(subject):
            named.append(test)
        elif source.parent.name == folder and kind == "_qtest":
            folders_own.append(test)
    if not named:
        named = folders_own
    for test in named:
        pattern = f"^{re.escape(test)}(_without_window_manager)?$"
        checks.append(Check(test, [test], ["ctest", "--test-dir", str(build), "-R", pattern,
                                           "--stop-on-failure", "--output-on-failure"], ROOT))
    end_to_end = list(END_TO_END_TESTS.get(path, []))
    text = (ROOT / path).read_text(errors="replace")
    if "accessible_windows" not in end_to_end and any(m in text for m in SCREEN_READER_MARKS):
        end_to_end.append("accessible_windows")
    for test in end_to_end:
        if test in names:
            checks.append(Check(test, END_TO_END_PROGRAMS,
                                ["ctest", "--test-dir", str(build), "-R", f"^{test}$",
                                 "--output-on-failure"], ROOT))
    return checks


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


def build(build_dir, targets, budget, log):
    status = run(["cmake", "--build", str(build_dir), "--parallel", str(os.cpu_count() or 2),
                  "--target", *targets], ROOT, budget.left(), log)
    if status is None:
        raise OutOfTime
    return status == 0


# --- Putting the source back ----------------------------------------------

class Sources:
    """Writes a fault into a source and takes it out again. What is written
    is noted in the build folder first, so that a run killed before it
    could put the source back is mended by the next run."""

    def __init__(self, build_dir):
        self.note = build_dir / "mutate-in-progress.json"
        self.current = None  # (path, original text)

    def mend_killed_run(self):
        if not self.note.exists():
            return
        left = json.loads(self.note.read_text())
        path = ROOT / left["path"]
        if path.exists() and hashlib.sha1(path.read_bytes()).hexdigest() == left["mutant"]:
            path.write_text(left["original"])
            print(f"mutate: {left['path']} put back as it was before a killed run", file=sys.stderr)
        self.note.unlink()

    def plant(self, mutant):
        path = ROOT / mutant.path
        original = path.read_text()
        self.note.write_text(json.dumps({"path": mutant.path, "original": original,
                                         "mutant": mutant.key()}))
        self.current = (path, original)
        path.write_text(mutant.text)

    def put_back(self):
        if self.current:
            path, original = self.current
            # A new modification time: the next build compiles the file again.
            path.write_text(original)
            self.current = None
        if self.note.exists():
            self.note.unlink()


def parse_budget(text):
    match = re.fullmatch(r"(\d+(?:\.\d+)?)([smh]?)", text.strip())
    if not match:
        raise argparse.ArgumentTypeError(f"not a time: {text} (say 900, 900s, 15m or 1h)")
    return float(match.group(1)) * {"": 1, "s": 1, "m": 60, "h": 3600}[match.group(2)]


def main():
    parser = argparse.ArgumentParser(
        description="Plant one small fault at a time in the lines changed since BASE and "
                    "tell which ones no test caught.")
    parser.add_argument("base", help="the commit the change is measured from")
    parser.add_argument("budget", type=parse_budget, help="the time it may take: 900, 15m, 1h")
    parser.add_argument("--build", type=Path, default=ROOT / "build",
                        help="the configured build folder (default build/)")
    parser.add_argument("--seed", type=int, default=1,
                        help="the order the faults are tried in (default 1)")
    parser.add_argument("--list", action="store_true",
                        help="only list the faults and the tests for them")
    parser.add_argument("--whole", nargs="+", default=[], metavar="FILE",
                        help="sources to plant faults in on every line, changed or not")
    args = parser.parse_args()
    budget = Budget(args.budget)
    started = time.monotonic()
    build_dir = args.build.resolve()
    if not (build_dir / "CMakeCache.txt").exists():
        sys.exit(f"mutate: {build_dir} is not a configured build folder "
                 "(source tools/setup.sh && zax_build first)")

    sources = Sources(build_dir)
    sources.mend_killed_run()
    changed = changed_lines(args.base)
    for name in args.whole:
        path = Path(name).resolve().relative_to(ROOT).as_posix()
        if Path(path).parts[0] not in SOURCE_FOLDERS or Path(path).suffix not in SOURCE_SUFFIXES:
            sys.exit(f"mutate: {name} is not a C++ source of the program")
        count = (ROOT / path).read_text().count("\n") + 1
        changed[path] = set(range(1, count + 1))
    names = ctest_names(build_dir)
    targets = build_targets(build_dir)
    mutants, checks = [], {}
    for path, lines in sorted(changed.items()):
        checks[path] = checks_for(path, build_dir, names, targets)
        mutants += file_mutants(path, (ROOT / path).read_text(), lines)
    seen, unique = set(), []
    for mutant in mutants:
        if mutant.key() not in seen:
            seen.add(mutant.key())
            unique.append(mutant)
    mutants = unique
    random.Random(args.seed).shuffle(mutants)
    print(f"mutate: {len(mutants)} faults in {len(changed)} changed files since {args.base}")
    if args.list:
        for mutant in sorted(mutants, key=lambda m: (m.path, m.line)):
            tests = ", ".join(c.name for c in checks[mutant.path]) or "no test"
            print(f"{mutant.path}:{mutant.line}: {mutant.what} [{tests}]")
        return 0

    log = build_dir / "mutate.log"
    log.write_text("")
    tried = caught = survived = broken = 0
    untested = []
    survivors = []
    baseline_failed = set()

    def stop(signum, frame):
        raise KeyboardInterrupt

    signal.signal(signal.SIGTERM, stop)
    signal.signal(signal.SIGHUP, stop)
    try:
        # Each check once on the source as it is: a check that fails there
        # tells nothing, and its time sets how long a fault may run.
        for check in {c.name: c for cs in checks.values() for c in cs}.values():
            if not build(build_dir, check.targets, budget, log):
                sys.exit(f"mutate: {check.name} does not build as the source is (see {log})")
            begun = time.monotonic()
            status = run(check.command, check.cwd, budget.left(), log)
            if status is None:
                raise OutOfTime
            check.seconds = time.monotonic() - begun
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
            sources.plant(mutant)
            try:
                with open(log, "a") as out:
                    out.write(f"\n=== {mutant.path}:{mutant.line}: {mutant.what}\n")
                if not build(build_dir, [t for c in usable for t in c.targets], budget, log):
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
                sources.put_back()
    except OutOfTime:
        pass
    except KeyboardInterrupt:
        print("mutate: interrupted", file=sys.stderr)
    finally:
        sources.put_back()

    for mutant in untested:
        print(f"{mutant.path}:{mutant.line}: no test to try it on: {mutant.what}")
    untried = len(mutants) - tried - broken - len(untested)
    minutes = (time.monotonic() - started) / 60
    print(f"mutate: tried {tried}, caught {caught}, survived {survived}, "
          f"did not compile {broken}, untried {untried} (budget ran out), "
          f"no test {len(untested)}; {minutes:.1f} min")
    print(f"mutate: build and test output in {log}; the next build recompiles the "
          "mutated files")
    return 1 if survivors else 0


if __name__ == "__main__":
    sys.exit(main())
