#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Omni ZAX developers
#
# Runs a command in a process list of its own (a PID namespace with its own
# /proc): the command and what it starts see no other process of the
# machine, and all of them end with it. Orca refuses to start while another
# Orca of the same user runs anywhere (it asks `pgrep -u UID -x orca`); in
# here it finds only the test's own. A user other than root gets a user
# namespace that maps it to itself. Where the system allows neither, the
# command runs as it is, and says so on standard error.
#
#   with-own-processes.sh COMMAND [ARGS...]
set -euo pipefail

own=(unshare --pid --fork --mount-proc --kill-child)
[ "$(id -u)" -eq 0 ] || own=(unshare --map-current-user --pid --fork --mount-proc --kill-child)

if "${own[@]}" true 2>/dev/null; then
  exec "${own[@]}" "$@"
fi
echo "with-own-processes: this system gives no process list of its own; running among all" >&2
exec "$@"
