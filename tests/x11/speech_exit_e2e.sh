#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Omni ZAX developers
#
# Our speech program under the program's control on the desktop that
# XDG_CURRENT_DESKTOP names (the tests run this once per desktop setting,
# whose platform theme decides what Enter does): the main menu starts it
# minimised and stays in front, Enter in its window as it opens presses
# nothing, and Exit ends both programs.
#
#   with-desktop.sh dbus-run-session -- speech_exit_e2e.sh OMNIZAX CLIPTALK
set -euo pipefail

program=$(realpath "$1")
cliptalk=$(realpath "$2")
data=$(mktemp -d "${TMPDIR:-/tmp}/zax-exit-e2e.XXXXXX")
desktop=${XDG_CURRENT_DESKTOP:-unset}
zax=""
speaker=""
trap 'kill $zax $speaker 2>/dev/null || true; rm -rf "$data"' EXIT

fail() {
  echo "speech_exit_e2e ($desktop): $*" >&2
  cat "$data/zax.err" >&2 2>/dev/null || true
  exit 1
}

source "$(dirname "$0")/x11-steps.sh"

export XDG_CONFIG_HOME="$data/config"  # neither program reads the user's settings
own_speech_program "$data" "$cliptalk"

"$program" --data "$data" 2>"$data/zax.err" &
zax=$!
menu=$(window "Omni ZAX" 30) || fail "no main menu"
speaker=$(speech_program_in "$data") || fail "the speech program was not started"
speech=$(any_window "Clip&Talk 2.0" 10 "$speaker") || fail "the speech program has no window"

# The desktops whose keys follow GTK's load Qt's GTK theme, as they do for
# a user: the rows of this test mean nothing without it.
case "$desktop" in
  GNOME | XFCE) expect_gtk=yes ;;
  *) expect_gtk=no ;;
esac
gtk=no
grep -q libqgtk3 "/proc/$speaker/maps" && gtk=yes
[ "$gtk" = "$expect_gtk" ] ||
  fail "Qt's GTK theme loaded: $gtk, expected $expect_gtk (qt6-gtk-platformtheme installed?)"

# It opened minimised, without the focus: the main menu is in front.
sleep 1.5
active_window "Omni ZAX" 5 >/dev/null || fail "the main menu lost the focus"
xprop -id "$speech" WM_STATE | grep -q 'Iconic' || fail "the speech program's window is not minimised"

# Enter and the keypad's Enter in its window, at its first focus (the rate):
# the window opens where Enter presses nothing. (A button the user moves to
# answers Enter, as in every window.)
xdotool windowactivate --sync "$speech"
active_window "Clip&Talk 2.0" 5 >/dev/null || fail "the speech program's window cannot be brought up"
xdotool key Return KP_Enter
sleep 1
if xdotool search --onlyvisible --name 'Dictionary Editor' >/dev/null 2>&1; then
  fail "Enter opened the dictionary editor"
fi
kill -0 "$speaker" 2>/dev/null || fail "Enter closed the speech program"

# Exit from the main menu: both programs end.
xdotool windowactivate --sync "$menu" key alt+x
both_end "$zax" "$speaker" || fail "Exit did not end both programs"
zax=""
speaker=""
echo "speech_exit_e2e ($desktop): started minimised, Enter opened nothing, Exit ended both"
