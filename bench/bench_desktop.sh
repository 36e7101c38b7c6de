#!/usr/bin/env bash
# The desktop program's first paint, memory and idle face, against a bare Qt
# window in the same run: on a desktop of its own (Xvfb with openbox) and on
# Qt's offscreen platform.
#
#   bench/bench_desktop.sh [ROUNDS] [IDLE_SECONDS]      (9 and 10 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
zax_build --target bench_desktop bench_desktop_child
bench="$zax_root/build/bench/bench_desktop"

echo "== under Xvfb with openbox"
tests/x11/with-desktop.sh "$bench" "$@"
echo
echo "== offscreen"
QT_QPA_PLATFORM=offscreen "$bench" "$@"
