# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Omni ZAX developers
"""A window's accessible tree as a screen reader reads it over AT-SPI, and
the checks every window of ours passes: the window is a frame or a dialog
named by its title, every control a user can reach has a name, and nothing
lies outside the window."""

import time
from dataclasses import dataclass, field

import pyatspi

# Actions that make a node something a user presses; "SetFocus" alone does not.
PRESSING_ACTIONS = {"Press", "Toggle", "ShowMenu", "click", "press", "activate"}
WINDOW_ROLES = {"frame", "dialog"}
# Qt's own message box is an alert, which a screen reader announces as it
# does a dialog.
MESSAGE_ROLES = {"alert", "dialog"}


@dataclass
class Node:
    path: str
    role: str
    name: str
    description: str
    states: set
    extents: tuple  # x, y, width, height on the screen
    actions: list
    text: str | None  # the Text interface's whole text, where it has one
    # Qt's own and shown on demand: inside a menu bar or a menu, or a hidden
    # part of a control (a text view's unused scroll bar)
    on_demand: bool

    @property
    def reachable(self):
        """Focusable by keys, or pressed by a click."""
        return "focusable" in self.states or bool(PRESSING_ACTIONS & set(self.actions))

    def line(self):
        x, y, w, h = self.extents
        states = ",".join(sorted(self.states & {"focusable", "focused", "showing", "visible"}))
        text = "" if self.text is None else f" text={self.text[:60]!r}"
        description = f" description={self.description!r}" if self.description else ""
        return (f"{self.path} {self.role} {self.name!r}{description} at ({x},{y},{w}x{h})"
                f" [{states}] {self.actions}{text}")


def wait_for(what, seconds, step=0.1):
    """The first true value `what()` gives within `seconds`, else None."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            value = what()
        except Exception:  # a window closing under the walk: asked again
            value = None
        if value or time.monotonic() > deadline:
            return value
        time.sleep(step)


def application(pid):
    """The accessible application of process `pid`, once it is on the bus."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def applications(pid):
    """Every accessible application of process `pid`: a Qt program under
    GNOME's platform theme is on the bus twice, as itself and as the GTK it
    loaded for its file dialogs."""
    return [app for app in pyatspi.Registry.getDesktop(0)
            if app is not None and app.get_process_id() == pid]


def window(pid, title, roles=None):
    """The showing top-level window titled `title` of process `pid`, of one
    of `roles` where given."""
    for app in applications(pid):
        for child in app:
            if child is not None and child.name == title \
                    and child.getState().contains(pyatspi.STATE_SHOWING) \
                    and (roles is None or child.getRoleName() in roles):
                return child
    return None


def extents(accessible):
    """Where `accessible` lies on the screen: x, y, width, height."""
    try:
        box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return (box.x, box.y, box.width, box.height)
    except NotImplementedError:
        return (0, 0, 0, 0)


def _actions(accessible):
    try:
        action = accessible.queryAction()
        return [action.getName(i) for i in range(action.nActions)]
    except NotImplementedError:
        return []


def _text(accessible):
    try:
        text = accessible.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return None


def nodes(top):
    """Every node of the tree under `top`, `top` first, in reading order."""
    found = []

    def walk(accessible, path, on_demand, in_control):
        states = {pyatspi.stateToString(s) for s in accessible.getState().getStates()}
        node = Node(path, accessible.getRoleName(), accessible.name or "",
                    accessible.description or "", states, extents(accessible),
                    _actions(accessible), _text(accessible),
                    on_demand or (in_control and "showing" not in states))
        found.append(node)
        on_demand = node.on_demand or node.role in ("menu bar", "menu")
        for index in range(accessible.childCount):
            child = accessible.getChildAtIndex(index)
            if child is not None:
                walk(child, f"{path}/{index}", on_demand, node.reachable)

    walk(top, "0", False, False)
    return found


@dataclass
class Findings:
    """What the checks found in one window."""
    title: str
    roles: set  # what its top level may be
    top_role: str = ""
    top_name: str = ""
    unnamed: list = field(default_factory=list)  # reachable controls without a name
    outside: list = field(default_factory=list)  # nodes not within the window
    count: int = 0

    @property
    def passed(self):
        return self.top_role in self.roles and self.top_name == self.title \
            and not self.unnamed and not self.outside


def _within(inner, outer):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return w > 0 and h > 0 and x >= ox and y >= oy and x + w <= ox + ow and y + h <= oy + oh


def check(title, tree, roles=WINDOW_ROLES, qts_own=False):
    """The checks on the nodes of window `title`. Every node lies inside the
    window: a hidden widget has no place on the screen and fails, for a
    screen reader should not be told of it. Only what Qt shows on demand
    lies elsewhere until it shows: the closed menus of a menu bar, and the
    hidden parts of a control, or of a window of Qt's own (`qts_own`: a
    message box keeps its unused icon)."""
    top = tree[0]
    findings = Findings(title, roles, top.role, top.name, count=len(tree))
    for node in tree[1:]:
        if node.reachable and not node.name.strip():
            findings.unnamed.append(node)
        on_demand = node.on_demand or (qts_own and "showing" not in node.states)
        if not on_demand and not _within(node.extents, top.extents):
            findings.outside.append(node)
    return findings
