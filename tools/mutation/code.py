# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Omni ZAX developers
"""Where the code is in a C++ source: what is code and what is a comment,
a literal or a preprocessor line; which lines lie in a function's body; and
how far an operand reaches to either side of an operator on its line."""

import re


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


def code_block_lines(text, mask):
    """For each line of `text`, whether it lies in a block of statements (a
    function's or a lambda's body), not in a class, a namespace or a brace
    initializer: only there are statements deleted or swapped."""
    in_code = []
    stack = []
    last_break = 0  # where the code before the next "{" begins
    for i, c in enumerate(text):
        if c == "\n":
            in_code.append(bool(stack) and stack[-1])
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


class Line:
    """One line of a source with what is code in it."""

    def __init__(self, text, mask):
        self.text = text
        self.mask = mask  # one flag per character

    def is_code(self, start, length=1):
        return all(self.mask[start + k] for k in range(length))

    def code(self):
        """The line without what follows its last character of code (a
        comment at its end)."""
        last = max((k for k, c in enumerate(self.text) if self.mask[k] and not c.isspace()),
                   default=-1)
        return self.text[:last + 1]


def lines_of(text, mask):
    """The lines of `text` as Line objects; `mask` is its code_mask()."""
    lines, at = [], 0
    for line in text.split("\n"):
        lines.append(Line(line, mask[at:at + len(line)]))
        at += len(line) + 1
    return lines


OPENING, CLOSING = "([{", ")]}"
# A "=" that assigns: not part of ==, !=, <=, >= or =>.
ASSIGNING = re.compile(r"(?<![=!<>])=(?!=)")


def operand_start(line, end, stops):
    """Where the operand that ends at `end` begins, going left through
    brackets; None when it reaches past the line's start into code of a
    line before. `stops` are the operators it does not reach across."""
    text, depth, k = line.text, 0, end - 1
    while k >= 0:
        c = text[k]
        if not line.mask[k]:
            k -= 1
            continue
        if c in CLOSING:
            depth += 1
        elif c in OPENING:
            if depth == 0:
                return _after_keyword(text, k + 1)
            depth -= 1
        elif depth == 0:
            two = text[k - 1:k + 1] if k > 0 else ""
            if c in ",;?" or (c == ":" and two != "::" and text[k + 1:k + 2] != ":"):
                return _after_keyword(text, k + 1)
            if two in stops:
                return _after_keyword(text, k + 1)
            if c == "=" and ASSIGNING.match(text, k) and (k == 0 or text[k - 1] not in "=!<>"):
                return _after_keyword(text, k + 1)
        k -= 1
    return None if depth else _after_keyword(text, 0)


def _after_keyword(text, start):
    """`start` moved past blanks and a leading `return`."""
    match = re.compile(r"\s*(?:return\b\s*)?").match(text, start)
    return match.end()


def operand_end(line, start, stops):
    """Where the operand that begins at `start` ends, going right through
    brackets; None when the line ends first. `stops` are the operators it
    does not reach across; a ':' of an enclosing '?:' ends it too."""
    text, depth, k = line.text, 0, start
    questions = 0
    while k < len(text):
        c = text[k]
        if not line.mask[k]:
            k += 1
            continue
        if c in OPENING:
            depth += 1
        elif c in CLOSING:
            if depth == 0:
                return _before_blanks(text, start, k)
            depth -= 1
        elif depth == 0:
            two = text[k:k + 2]
            if c in ",;":
                return _before_blanks(text, start, k)
            if two in stops:
                return _before_blanks(text, start, k)
            if c == "?":
                questions += 1
            elif c == ":" and two != "::" and (k == 0 or text[k - 1] != ":"):
                if questions == 0:
                    return _before_blanks(text, start, k)
                questions -= 1
        k += 1
    return None


def _before_blanks(text, start, end):
    while end > start and text[end - 1].isspace():
        end -= 1
    return end
