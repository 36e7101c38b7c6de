#!/usr/bin/env bash
# Runs a command on a desktop of its own: a fresh Xvfb display with the
# openbox window manager, as a user's desktop would have one. The display,
# the window manager and everything the command left running end with it.
#
#   with-desktop.sh [--no-window-manager] COMMAND [ARGS...]
#
# --no-window-manager leaves the display bare, as some kiosks and remote
# sessions run it: nobody takes Alt+F4 or activates windows on request.
#
# DISPLAY is set for the command; XDG_RUNTIME_DIR points at a private
# folder of mode 0700, as a desktop session provides.
set -euo pipefail

window_manager=yes
if [ "${1:-}" = "--no-window-manager" ]; then
  window_manager=no
  shift
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/zax-desktop.XXXXXX")
xvfb_pid=""
wm_pid=""
cleanup() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display number itself and writes it to the fd given.
# Two servers starting at once can both pick one number; the loser never
# reports one, so it is stopped and another tried, after a pause of its own.
start_xvfb() {
  exec {display_fd}<> <(:)
  Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp -noreset \
    >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  display=""
  for _ in $(seq 1 100); do
    # The line is read only once it is there: a read that runs out of time
    # midway keeps what it has read, and the next would take the number's
    # last digits for the whole (another server's display).
    if read -r -t 0 -u "$display_fd"; then
      read -r -u "$display_fd" display
      [ -n "$display" ] && return 0
    fi
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
  return 1
}
display=""
for _ in 1 2 3 4 5; do
  start_xvfb && break
  sleep "0.$((RANDOM % 9 + 1))"
done
[ -n "$display" ] || { echo "with-desktop: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$display"

mkdir -m 0700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
unset WAYLAND_DISPLAY

if [ "$window_manager" = yes ]; then
  # The window manager is ready once it has started up and runs the command
  # given it for then. It claims the screen well before: a window mapped in
  # between is taken over as one that was there before it (never made
  # active), and a busy machine can stretch that time to seconds.
  openbox --sm-disable --startup "touch $work/window-manager-ready" >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 1 1200); do
    [ -e "$work/window-manager-ready" ] && break
    kill -0 "$wm_pid" 2>/dev/null || break
    sleep 0.05
  done
  [ -e "$work/window-manager-ready" ] ||
    { echo "with-desktop: openbox did not start" >&2; cat "$work/openbox.log" >&2; exit 1; }
fi

"$@"
