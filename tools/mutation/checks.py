# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Omni ZAX developers
"""Which tests a fault in a source is tried on: the test program of the
source's own folder (and, for a header, those of the folders that include
it), and every test that tests/covers.cmake says covers the source."""

import json
import re
import subprocess
from dataclasses import dataclass
from pathlib import Path


def layer_folders(root):
    """The program's source folders, as the rows of LAYERS.md name them;
    tests/, bench/ and fuzz/ have none and are not mutated."""
    rows = re.findall(r"^\| `([a-z]+)/` \|", (root / "LAYERS.md").read_text(), re.MULTILINE)
    if not rows:
        raise SystemExit("LAYERS.md holds no folder's row")
    return set(rows)


SOURCE_FOLDERS = layer_folders(Path(__file__).resolve().parents[2])
SOURCE_SUFFIXES = {".cpp", ".h"}
DECLARATIONS = "tests/covered-sources.txt"  # in the build folder, written by tests/covers.cmake
# An X11 test runs twice: on a desktop, and on a bare display.
TWIN = "_without_window_manager"


@dataclass
class Check:
    name: str      # as printed
    targets: list  # what to build for it
    command: list  # how to run it
    cwd: Path
    seconds: float = 0  # how long it took on the source as it is


def is_program_source(path):
    return (Path(path).suffix in SOURCE_SUFFIXES and Path(path).parts[0] in SOURCE_FOLDERS)


def program_sources(root):
    """Every source of the program's folders, relative to `root`."""
    return sorted(p.relative_to(root).as_posix() for folder in SOURCE_FOLDERS
                  for p in (root / folder).rglob("*") if p.suffix in SOURCE_SUFFIXES)


def read_declarations(build):
    """{test: [source or folder/]} as tests/covers.cmake declared them."""
    declared = {}
    for line in (build / DECLARATIONS).read_text().splitlines():
        test, *sources = line.split()
        declared.setdefault(test, []).extend(sources)
    return declared


def declares(sources, path):
    """Whether `sources` name `path`: itself, its folder, or for a header
    the .cpp file of the same name."""
    partner = str(Path(path).with_suffix(".cpp")) if path.endswith(".h") else None
    return any(s == path or s == partner or (s.endswith("/") and path.startswith(s))
               for s in sources)


class Tests:
    """What the build folder holds: its ctest tests and the command of each,
    its build targets, and the declarations."""

    def __init__(self, build, root):
        self.build, self.root = build, root
        shown = subprocess.run(["ctest", "--test-dir", str(build), "--show-only=json-v1"],
                               capture_output=True, text=True, check=True).stdout
        self.commands = {test["name"]: test.get("command", []) for test in json.loads(shown)["tests"]}
        listing = subprocess.run(["cmake", "--build", str(build), "--target", "help"],
                                 capture_output=True, text=True, check=True).stdout
        self.targets = set(re.findall(r"^(\w[\w-]*): phony$", listing, re.MULTILINE))
        self.declared = read_declarations(build)

    def folder_programs(self, path):
        """tests_FOLDER of the source's folder and, for a header, those of
        the other folders whose sources include it."""
        folder = Path(path).parts[0]
        programs = [folder] if f"tests_{folder}" in self.targets else []
        if path.endswith(".h"):
            include = f'#include "{path}"'
            for other in sorted(SOURCE_FOLDERS - {folder}):
                if f"tests_{other}" in self.targets and any(
                        include in source.read_text(errors="replace")
                        for source in (self.root / other).rglob("*")
                        if source.suffix in SOURCE_SUFFIXES):
                    programs.append(other)
        return [f"tests_{name}" for name in programs]

    def names_for(self, path):
        """The tests a fault in `path` is tried on, the folder's own first."""
        names = self.folder_programs(path)
        names += [test for test, sources in self.declared.items()
                  if declares(sources, path) and test not in names]
        return names

    def check(self, name):
        if name not in self.commands:  # a GoogleTest program, run as it is
            return Check(name, [name], [str(self.build / "tests" / name), "--gtest_brief=1",
                                        "--gtest_fail_fast"], self.build / "tests")
        pattern = f"^{re.escape(name)}({TWIN})?$"
        return Check(name, self.programs_of(name),
                     ["ctest", "--test-dir", str(self.build), "-R", pattern, "--stop-on-failure",
                      "--output-on-failure"], self.root)

    def programs_of(self, name):
        """The targets a ctest test needs built: its own program, and every
        program of the build its command runs; all of them for a test that
        is handed the whole build folder."""
        targets = [name] if name in self.targets else []
        for argument in self.commands[name]:
            if Path(argument) == self.build:
                return ["all"]
            candidate = Path(argument).name
            if argument.startswith(str(self.build)) and candidate in self.targets:
                targets.append(candidate)
        return sorted(set(targets))

    def undeclared(self):
        """The program's sources no declaration names."""
        return [path for path in program_sources(self.root)
                if not any(declares(sources, path) for sources in self.declared.values())]
