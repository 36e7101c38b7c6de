#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Omni ZAX developers
#
# Runs a command with the accessibility bus of a desktop session: the
# AT-SPI bus launcher and its registry, as Debian's at-spi2-core starts
# them, with accessibility switched on as a desktop does for a screen
# reader. Run it on a session bus of its own, on a display:
#
#   with-desktop.sh dbus-run-session -- with-accessibility-bus.sh COMMAND [ARGS...]
set -euo pipefail

[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || { echo "no session bus: run under dbus-run-session" >&2; exit 1; }
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "no $launcher: install at-spi2-core" >&2; exit 1; }

"$launcher" --launch-immediately &
launcher_pid=$!
trap 'kill "$launcher_pid" 2>/dev/null || true; wait 2>/dev/null || true' EXIT

session() { dbus-send --session --print-reply "$@" 2>/dev/null; }
for _ in $(seq 1 1200); do  # up to a minute on a busy machine
  session --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus |
    grep -q 'boolean true' && break
  sleep 0.05
done
# What a desktop's accessibility switch sets: programs read it as they start.
session --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
  string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null ||
  { echo "with-accessibility-bus: the AT-SPI bus did not start" >&2; exit 1; }

"$@"
