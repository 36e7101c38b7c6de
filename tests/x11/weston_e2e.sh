#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Omni ZAX developers
#
# Omni ZAX on a Wayland desktop: weston, nested in the test's own X display,
# runs the program through XWayland. The program starts, its speech program
# starts (and answers on the session bus), nothing covers the main menu,
# which keeps the focus, and Exit ends both. weston minimises no X window
# and lets no X program bring its window forward. A screenshot of weston's
# screen is left in SHOTS.
#
#   with-desktop.sh --no-window-manager dbus-run-session -- \
#     weston_e2e.sh OMNIZAX CLIPTALK SHOTS
set -euo pipefail

program=$(realpath "$1")
cliptalk=$(realpath "$2")
shots=$3
mkdir -p "$shots"
data=$(mktemp -d "${TMPDIR:-/tmp}/zax-weston-e2e.XXXXXX")
outer=$DISPLAY
compositor=""
zax=""
speaker=""
trap 'kill $zax $speaker $compositor 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$data"' EXIT

fail() {
  echo "weston_e2e: $*" >&2
  for log in "$data/zax.err" "$data/weston.log"; do
    [ -s "$log" ] && { echo "--- $log" >&2; tail -20 "$log" >&2; }
  done
  exit 1
}

source "$(dirname "$0")/x11-steps.sh"

# The left, top, width and height of X window $1.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
    /^ *Width/ { w = $2 } /^ *Height/ { h = $2 } END { print x, y, w, h }'
}

# Whether the rectangles "x y w h" $1 and $2 overlap.
overlap() {
  read -r ax ay aw ah <<<"$1"
  read -r bx by bw bh <<<"$2"
  [ "$ax" -lt $((bx + bw)) ] && [ "$bx" -lt $((ax + aw)) ] &&
    [ "$ay" -lt $((by + bh)) ] && [ "$by" -lt $((ay + ah)) ]
}

# weston on the test's X display, with XWayland; its X display is the one
# it says it listens on (XWayland itself starts at the first client).
weston --backend=x11-backend.so --xwayland --no-config --idle-time=0 --width=1280 \
  --height=1000 --socket=zax-weston --log="$data/weston.log" &
compositor=$!
for _ in $(seq 1 100); do
  grep -q "xserver listening on display" "$data/weston.log" 2>/dev/null && break
  sleep 0.1
done
xwayland=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$data/weston.log")
[ -n "$xwayland" ] || fail "weston did not start XWayland (packages weston, xwayland)"
export DISPLAY=$xwayland WAYLAND_DISPLAY=zax-weston
for _ in $(seq 1 100); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.2
done
xdpyinfo >/dev/null 2>&1 || fail "XWayland does not answer on $xwayland"

export XDG_CONFIG_HOME="$data/config"
own_speech_program "$data" "$cliptalk"

"$program" --data "$data" 2>"$data/zax.err" &
zax=$!
menu=$(window "Omni ZAX" 30) || fail "no main menu"
speaker=$(speech_program_in "$data") || fail "the speech program was not started"
speech_program_on_bus || fail "the speech program is not on the session bus"
dbus-send --session --print-reply --dest=org.example.ClipTalk /ClipTalk \
  org.example.ClipTalk.Speech.Speak string:"hello there" >/dev/null ||
  fail "the speech program does not answer on the session bus"

# Once the speech program's window has come and gone, no window of the
# display lies over the main menu, and the menu has the focus.
sleep 2
menu_box=$(geometry "$menu")
for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
  [ "$id" = "$menu" ] && continue
  name=$(xdotool getwindowname "$id" 2>/dev/null || true)
  overlap "$menu_box" "$(geometry "$id")" && fail "\"$name\" lies over the main menu"
done
active_window "Omni ZAX" 5 >/dev/null || fail "the main menu does not have the focus"
DISPLAY=$outer import -window root "$shots/weston-main-menu.png" || true

xdotool key alt+x
both_end "$zax" "$speaker" || fail "Exit did not end both programs"
zax=""
speaker=""
echo "weston_e2e: both programs started, the main menu uncovered, Exit ended both"
