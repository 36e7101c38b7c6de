#!/usr/bin/env bash
# The desktop program's first paint, memory and idle face, against a bare Qt
# window in the same run: on a desktop of its own (Xvfb with openbox), the
# same with a sound server (as a desktop has one: the music's synthesizer
# and soundfont load then), and on Qt's offscreen platform.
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
echo "== under Xvfb with openbox and a sound server"
tests/sound/with-null-sink.sh tests/x11/with-desktop.sh "$bench" "$@"
echo
echo "== offscreen"
# A private runtime folder, as a desktop session gives one; the offscreen
# platform's word on every raise is left out.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=offscreen "$bench" "$@" \
  2> >(grep -v "does not support raise()" >&2)
