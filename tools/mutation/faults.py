# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Omni ZAX developers
"""The faults planted: small edits of one line (or two lines swapped) that
a real change could make. Each kind is one function from a line to the
(what, new line) pairs it plants there; FILE_KINDS also see the whole file,
for the names it uses."""

import hashlib
import re
from dataclasses import dataclass

from .code import code_block_lines, code_mask, lines_of, operand_end, operand_start


@dataclass
class Mutant:
    path: str  # relative to the repository
    line: int  # 1-based, where the fault is
    what: str  # how the line was changed
    text: str  # the whole file with the fault in it

    def key(self):
        return hashlib.sha1(self.text.encode()).hexdigest()


def replaced(text, start, end, new):
    return text[:start] + new + text[end:]


def short(text, most=40):
    """`text` for a fault's description: its start when it is long."""
    return text if len(text) <= most else text[:most - 3] + "..."


# --- Operators and constants ----------------------------------------------

# Binary operators with blanks around them (templates and includes have none).
OPERATOR_SWAPS = {
    "==": ["!="], "!=": ["=="], "<=": ["<", ">"], ">=": [">", "<"], "<": ["<=", ">="],
    ">": [">=", "<="], "&&": ["||"], "||": ["&&"],
}
BINARY_OPERATOR = re.compile(r"(?<=\s)(==|!=|<=|>=|&&|\|\||<|>)(?=\s)")
NOT = re.compile(r"!(?!=)")
PLUS_MINUS_ONE = re.compile(r"\s([+-])\s1\b(?!\.)")
OCTAL_MODE = re.compile(r"\b0[0-7]{3,4}\b")
# A flag in a mask: an upper-case constant (O_NOFOLLOW, ARCHIVE_EXTRACT_TIME,
# S_IRUSR, LOCK_NB, ...) joined to the next one by "|".
FLAG_CHAIN = re.compile(r"\b([A-Z][A-Z0-9_]*(?:::[A-Z][A-Z0-9_]*)?)(\s*\|\s*)(?=[A-Za-z_:])")
FLAG_AFTER = re.compile(r"(\s*\|\s*)\b([A-Z][A-Z0-9_]*(?:::[A-Z][A-Z0-9_]*)?)\b(?!\s*\()")
# A whole number that may be a bound: not part of a name, a float or a hex.
WHOLE_NUMBER = re.compile(r"(?<![\w.'])(\d(?:'?\d)*)([uUlL]*)(?![\w.'])")
BOUND_LINE = re.compile(r"\s(<|<=|>|>=)\s|\bconstexpr\b|\b(min|max|clamp)\(")


def operator_swaps(line):
    for match in BINARY_OPERATOR.finditer(line.text):
        op = match.group(1)
        if not line.is_code(match.start(), len(op)):
            continue
        # Stream insertion and shifts are not comparisons.
        around = line.text[max(0, match.start() - 1):match.end() + 1]
        if op in ("<", ">") and ("<<" in around or ">>" in around):
            continue
        for new in OPERATOR_SWAPS[op]:
            yield f"'{op}' made '{new}'", replaced(line.text, match.start(), match.end(), new)


def dropped_nots(line):
    for match in NOT.finditer(line.text):
        if line.is_code(match.start()):
            yield "'!' dropped", replaced(line.text, match.start(), match.end(), "")


def dropped_ones(line):
    for match in PLUS_MINUS_ONE.finditer(line.text):
        if line.is_code(match.start(), len(match.group(0))):
            yield (f"'{match.group(1)} 1' dropped",
                   replaced(line.text, match.start(), match.end(), ""))


def narrowed_modes(line):
    """Each class of users' bits in turn taken away (0755: 0055, 0705, 0750)."""
    for match in OCTAL_MODE.finditer(line.text):
        if not line.is_code(match.start(), len(match.group(0))):
            continue
        digits = match.group(0)
        for k in range(len(digits) - 3, len(digits)):
            if digits[k] != "0":
                new = digits[:k] + "0" + digits[k + 1:]
                yield f"mode {digits} made {new}", replaced(line.text, match.start(), match.end(), new)


def dropped_flags(line):
    for match in FLAG_CHAIN.finditer(line.text):
        if line.is_code(match.start(), len(match.group(0))):
            yield f"flag {match.group(1)} dropped", replaced(line.text, match.start(), match.end(), "")
    # The last flag of a chain has no "|" after it.
    for match in FLAG_AFTER.finditer(line.text):
        if re.match(r"\s*\|", line.text[match.end():]):
            continue
        if line.is_code(match.start(), len(match.group(0))):
            yield f"flag {match.group(2)} dropped", replaced(line.text, match.start(), match.end(), "")


def moved_bounds(line):
    """A number that bounds something, one more and one less: a limit's
    constant, or a number compared with or clamped to."""
    if not BOUND_LINE.search(line.code()):
        return
    for match in WHOLE_NUMBER.finditer(line.text):
        digits, suffix = match.group(1), match.group(2)
        if not line.is_code(match.start(), len(match.group(0))) or OCTAL_MODE.fullmatch(digits):
            continue
        value = int(digits.replace("'", ""))
        for new in (value + 1, value - 1):
            if new >= 0:
                yield (f"{digits} made {new}",
                       replaced(line.text, match.start(), match.end(), f"{new}{suffix}"))


# --- Expressions ----------------------------------------------------------

def dropped_operands(line):
    """`a && b` made `a` and made `b`; the same for `||`."""
    for match in re.finditer(r"&&|\|\|", line.text):
        op = match.group(0)
        if not line.is_code(match.start(), 2):
            continue
        # && binds tighter than ||: an operand of && ends at either, one of || only at ||.
        stops = ("&&", "||") if op == "&&" else ("||",)
        start = operand_start(line, match.start(), stops)
        end = operand_end(line, match.end(), stops)
        if start is None or end is None or start >= match.start() or end <= match.end():
            continue
        left = line.text[start:match.start()].rstrip()
        right = line.text[match.end():end].lstrip()
        if left and right:
            yield (f"'{short(left)} {op}' dropped", replaced(line.text, start, end, right))
            yield (f"'{op} {short(right)}' dropped", replaced(line.text, start, end, left))


def collapsed_choices(line):
    """`c ? a : b` made `a` and made `b`."""
    for match in re.finditer(r"\?", line.text):
        if not line.is_code(match.start()):
            continue
        start = operand_start(line, match.start(), ())
        first_end = operand_end(line, match.end(), ())
        colon = None if first_end is None else _next_code(line, first_end)
        if start is None or colon is None or line.text[colon] != ":":
            continue
        end = operand_end(line, colon + 1, ())
        if end is None:
            continue
        condition = line.text[start:match.start()].strip()
        first = line.text[match.end():colon].strip()
        second = line.text[colon + 1:end].strip()
        if condition and first and second:
            yield "'?:' made its first branch", replaced(line.text, start, end, first)
            yield "'?:' made its second branch", replaced(line.text, start, end, second)


def _next_code(line, at):
    while at < len(line.text) and (line.text[at].isspace() or not line.mask[at]):
        at += 1
    return at if at < len(line.text) else None


CALL = re.compile(r"(?<![\w.>:])((?:::)?(?:\w+::)*\w+)\s*\(")
NOT_CALLS = {"if", "for", "while", "switch", "return", "sizeof", "alignof", "decltype",
             "catch", "noexcept", "static_assert", "defined", "alignas", "operator",
             "move", "forward", "std::move", "std::forward"}
MEMBER_CALL = re.compile(r"(?<=[.>])(\w+)\s*\(")


def dropped_calls_and_arguments(line):
    """A call that wraps one value made that value (`printable(text)` made
    `text`), and the last of several arguments dropped."""
    for pattern, may_unwrap in ((CALL, True), (MEMBER_CALL, False)):
        for match in pattern.finditer(line.text):
            name = match.group(1)
            if name in NOT_CALLS or not line.is_code(match.start(), len(name)):
                continue
            open_at = match.end() - 1
            close_at = _closing_bracket(line, open_at)
            if close_at is None:
                continue
            arguments = _split_arguments(line, open_at + 1, close_at)
            if may_unwrap and len(arguments) == 1 and arguments[0][1] > arguments[0][0]:
                value = line.text[arguments[0][0]:arguments[0][1]]
                yield (f"{name}({short(value)}) made {short(value)}",
                       replaced(line.text, match.start(), close_at + 1, value))
            if len(arguments) >= 2:
                yield (f"last argument of {name}() dropped",
                       replaced(line.text, arguments[-2][1], close_at, ""))


def _closing_bracket(line, open_at):
    """Where the bracket opened at `open_at` closes on its line; None when
    it does not."""
    depth = 0
    for k in range(open_at, len(line.text)):
        if not line.mask[k]:
            continue
        if line.text[k] in "([{":
            depth += 1
        elif line.text[k] in ")]}":
            depth -= 1
            if depth == 0:
                return k
    return None


def _split_arguments(line, start, end):
    """The (start, end) of each argument between the brackets."""
    arguments, depth, begun = [], 0, start
    for k in range(start, end):
        c = line.text[k]
        if not line.mask[k]:
            continue
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif c == "," and depth == 0:
            arguments.append(_trimmed(line.text, begun, k))
            begun = k + 1
    if line.text[start:end].strip():
        arguments.append(_trimmed(line.text, begun, end))
    return arguments


def _trimmed(text, start, end):
    while start < end and text[start].isspace():
        start += 1
    while end > start and text[end - 1].isspace():
        end -= 1
    return start, end


CASE_LABEL = re.compile(r"^(\s*)case\s+(.+?)(?<!:):(?!:)\s*(.*)$")


def deleted_case_labels(line):
    """A `case X:` taken away; a statement on its line stays."""
    match = CASE_LABEL.match(line.code())
    if not match or not line.is_code(len(match.group(1)), 4):
        return
    rest = match.group(3)
    yield f"case {match.group(2)} deleted", (match.group(1) + rest) if rest else ""


# Faults of expressions, and those of calls and case labels, which only
# function bodies hold (outside them a call's brackets are a declaration's).
OUTSIDE_BODIES = [operator_swaps, dropped_nots, dropped_ones, narrowed_modes, dropped_flags,
                  moved_bounds, dropped_operands, collapsed_choices]
LINE_KINDS = OUTSIDE_BODIES + [dropped_calls_and_arguments, deleted_case_labels]


# --- Names for other names ------------------------------------------------

MEMBER = re.compile(r"\b(\w+)(\.|->)([A-Za-z_]\w*)\b(?!\s*<)")
QUALIFIED = re.compile(r"\b((?:[A-Za-z_]\w*::)+)([A-Za-z_]\w*)\b")
CONSTANT = re.compile(r"\b([A-Z][A-Z0-9]*_)[A-Z0-9_]+\b")
# Of the standard library only the names that stand for each other.
STANDARD_SIBLINGS = [{"min", "max"}, {"begin", "end"}, {"cbegin", "cend"}, {"floor", "ceil"},
                     {"lower_bound", "upper_bound"}, {"front", "back"}]
CANDIDATES = 3  # other names tried for one


class Names:
    """The names a file uses on each object and under each qualifier, each
    with its shape (called, a template, or read), and the upper-case
    constants of each family."""

    def __init__(self, lines):
        self.members, self.qualified, self.constants = {}, {}, {}
        for line in lines:
            for match in MEMBER.finditer(line.text):
                if line.is_code(match.start(), len(match.group(0))):
                    key = (match.group(1), shape(line.text, match.end()))
                    self.members.setdefault(key, set()).add(match.group(3))
            for match in QUALIFIED.finditer(line.text):
                if line.is_code(match.start(), len(match.group(0))):
                    key = (match.group(1), shape(line.text, match.end()))
                    self.qualified.setdefault(key, set()).add(match.group(2))
            for match in CONSTANT.finditer(line.text):
                if line.is_code(match.start(), len(match.group(0))):
                    self.constants.setdefault(match.group(1), set()).add(match.group(0))

    @staticmethod
    def nearest(name, others):
        """Up to CANDIDATES other names, those most like `name` first."""
        def likeness(other):
            return -len(_common_prefix(name, other)), other
        return sorted(others - {name}, key=likeness)[:CANDIDATES]


def shape(text, end):
    """How the name that ends at `end` is used: called, a template, or read."""
    rest = text[end:].lstrip()
    return rest[:1] if rest[:1] in ("(", "<") else ""


def _common_prefix(a, b):
    k = 0
    while k < min(len(a), len(b)) and a[k] == b[k]:
        k += 1
    return a[:k]


def other_names(line, names):
    """A field or a member function read for another of the same object
    (`hint.res_class` as `hint.res_name`), a name under a qualifier for
    another (`SpeechWay::bus` as `SpeechWay::clipboard`, `std::min` as
    `std::max`), and one flag for another of its family (O_EXCL as O_CREAT)."""
    for match in MEMBER.finditer(line.text):
        if not line.is_code(match.start(), len(match.group(0))):
            continue
        receiver, name = match.group(1), match.group(3)
        used = names.members.get((receiver, shape(line.text, match.end())), set())
        for other in Names.nearest(name, used):
            yield (f"{receiver}{match.group(2)}{name} made {other}",
                   replaced(line.text, match.start(3), match.end(3), other))
    for match in QUALIFIED.finditer(line.text):
        if not line.is_code(match.start(), len(match.group(0))):
            continue
        qualifier, name = match.group(1), match.group(2)
        if qualifier == "std::":
            siblings = next((group for group in STANDARD_SIBLINGS if name in group), set())
            others = sorted(siblings - {name})
        else:
            used = names.qualified.get((qualifier, shape(line.text, match.end())), set())
            others = Names.nearest(name, used)
        for other in others:
            yield (f"{qualifier}{name} made {qualifier}{other}",
                   replaced(line.text, match.start(2), match.end(2), other))
    for match in CONSTANT.finditer(line.text):
        start = match.start()
        # A constant under a qualifier was taken above.
        if not line.is_code(start, len(match.group(0))) or line.text[max(0, start - 2):start] == "::":
            continue
        for other in Names.nearest(match.group(0), names.constants.get(match.group(1), set())):
            yield (f"{match.group(0)} made {other}",
                   replaced(line.text, start, match.end(), other))


# --- Statements -----------------------------------------------------------

ASSIGNMENT = re.compile(r"^\s*[A-Za-z_]\w*(?:(?:\.|->)[A-Za-z_]\w*|\[[^\]]*\])*\s*"
                        r"(?:=|\+=|-=|\|=|&=)\s*[^=].*;$")
CALL_STATEMENT = re.compile(r"^\s*(?:::)?[A-Za-z_][\w:]*(?:(?:\.|->)[A-Za-z_]\w*)*\s*\(.*\)\s*;$")
STATEMENT = re.compile(r"^\s*[^\s{}#/].*;$")
KEYWORDS = re.compile(r"^\s*(return|break|continue|case|default|goto|using|namespace|typedef|"
                      r"template|class|struct|enum|public|private|protected|if|for|while|do|"
                      r"else|switch|co_return|static_assert)\b")


# A declaration: a type, then the name declared (its first, where it holds several).
DECLARATION = re.compile(r"^\s*(?:(?:const|constexpr|static)\s+)*"
                         r"(?:[A-Za-z_][\w:]*(?:<[^;=]*>)?[\s*&]+)+([A-Za-z_]\w*)\s*(?:=|\{|\(|,|;)")


def independent_declarations(first, second):
    """Two declarations without a call, neither of which names what the
    other declares: their order changes nothing."""
    a, b = DECLARATION.match(first), DECLARATION.match(second)
    return bool(a and b and "(" not in first + second and
                not re.search(rf"\b{a.group(1)}\b", second) and
                not re.search(rf"\b{b.group(1)}\b", first))


def is_single_statement(lines, index):
    """A statement wholly on its line (a comment after it may follow)."""
    code = lines[index].code()
    if not STATEMENT.match(code) or KEYWORDS.match(code):
        return False
    start = len(code) - len(code.lstrip())
    # Not the tail of a statement begun on the line before.
    previous = lines[index - 1].code().rstrip() if index > 0 else ""
    if previous and previous[-1] not in ";{}":
        return False
    return lines[index].is_code(start) and code.count("(") == code.count(")")


def file_mutants(path, text, changed):
    """Every fault planted in the lines `changed` (1-based) of `text`."""
    mask = code_mask(text)
    lines = lines_of(text, mask)
    in_code = code_block_lines(text, mask)
    names = Names(lines)
    texts = [line.text for line in lines]
    mutants = []

    def with_line(index, new_line):
        new_lines = list(texts)
        new_lines[index] = new_line
        return "\n".join(new_lines)

    for number in sorted(changed):
        index = number - 1
        if index >= len(lines):
            continue
        line = lines[index]
        kinds = LINE_KINDS if in_code[index] else OUTSIDE_BODIES
        found = [fault for kind in kinds for fault in kind(line)]
        if in_code[index]:
            found += list(other_names(line, names))
        code = line.code()
        if in_code[index] and not KEYWORDS.match(code) and is_single_statement(lines, index):
            if CALL_STATEMENT.match(code):
                found.append(("call deleted", ""))
            elif ASSIGNMENT.match(code):
                found.append(("assignment deleted", ""))
        mutants += [Mutant(path, number, what, with_line(index, new)) for what, new in found
                    if new != line.text]
        # Two statements one after the other, in the other order.
        following = index + 1
        if (following < len(lines) and in_code[index] and in_code[following] and
                is_single_statement(lines, index) and is_single_statement(lines, following) and
                code.strip() != lines[following].code().strip() and
                not independent_declarations(code, lines[following].code())):
            indent = lambda s: len(s) - len(s.lstrip())
            if indent(texts[index]) == indent(texts[following]):
                new_lines = list(texts)
                new_lines[index], new_lines[following] = texts[following], texts[index]
                mutants.append(Mutant(path, number, f"lines {number} and {number + 1} swapped",
                                      "\n".join(new_lines)))
    return mutants
