#!/usr/bin/env bash
# A new user's first start, end to end on a desktop of its own: Omni ZAX
# installed into a fresh prefix and started as its menu entry starts it, for
# a user with an empty home folder. The setup window shows in place of the
# main menu; Install runs the real unpacker on the installed package and
# then the real installer, which a simulated user installs with and
# finishes; the setup's polls notice its end and offer "Continue Setup"; the
# program seeker finds the speech program in the menu entries the installer
# wrote; the main menu starts that installed copy; Exit ends both. Each
# step's window is saved as a PNG under SHOTS.
#
#   with-desktop.sh first_run_e2e.sh BUILD_DIR SHOTS
set -euo pipefail

build=$(realpath "$1")
shots=$2
mkdir -p "$shots"
work=$(mktemp -d "${TMPDIR:-/tmp}/zax-first-run.XXXXXX")
program_pid=""
finish() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "${speaker_pid:-}" ] && kill "$speaker_pid" 2>/dev/null || true
  [ -n "${installer_pid:-}" ] && kill "$installer_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

fail() {
  echo "first_run_e2e: $*" >&2
  echo "active window: $(xdotool getactivewindow getwindowname 2>/dev/null || echo none)" >&2
  import -window root "$shots/first-run-failure.png" 2>/dev/null || true
  cat "$work/omnizax.log" >&2 2>/dev/null || true
  exit 1
}

source "$(dirname "$0")/x11-steps.sh"

shot() { import -window "$1" "$shots/$2.png"; }

# Installed as a user installs it, into a prefix of its own.
prefix="$work/usr"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "cmake --install failed"

# A new user: an empty home, and the menus of the installed program only.
export HOME="$work/home"
export XDG_DATA_HOME="$HOME/.local/share"
export XDG_CONFIG_HOME="$HOME/.config"
export XDG_DATA_DIRS="$prefix/share"
export PATH="$prefix/bin:$PATH"
mkdir -p "$HOME"
data="$XDG_DATA_HOME/omnizax"

# What the user keeps or is sent lies in the data folder, under the
# package's names among others: none of it is the setup's, and none of it runs.
mkdir -p "$data"
for planted in PKUNZIP CLNTK200.ZIP SETUP; do
  printf '#!/bin/sh\ntouch "%s"\n' "$work/planted-ran" >"$data/$planted"
  chmod +x "$data/$planted"
done

# Started as the desktop's menu starts it: the Exec line of its entry.
exec_line=$(sed -n 's/^Exec=//p' "$prefix/share/applications/omnizax.desktop")
[ "$exec_line" = omnizax ] || fail "unexpected Exec line: $exec_line"
(cd "$HOME" && exec $exec_line) >"$work/omnizax.log" 2>&1 &
program_pid=$!

# The setup, in place of the main menu; ZAX.INI is written on its load.
setup=$(window "Omni ZAX Setup") || fail "no setup window"
window "Omni ZAX" 1 >/dev/null && fail "the main menu showed before the setup was done"
printf "DO NOT DELETE THIS FILE, OR OMNI ZAX WON'T WORK PROPERLY.\r\n" >"$work/marker"
cmp -s "$work/marker" "$data/ZAX.INI" || fail "ZAX.INI: $(od -c "$data/ZAX.INI" 2>&1)"
sleep 0.5
shot "$setup" setup-window

# Install: the installed unpacker unpacks the installed package here.
click_twips "$setup" $((1920 + 907)) $((4200 + 247))
appears "$data/Setup" 10 || fail "the package was not unpacked into the data folder"
appears "$data/cliptalk" 5 || fail "the speech program was not unpacked"
sleep 0.5
shot "$setup" setup-unpacking

# 15 s later the installer starts, maximised.
installer=$(window "Clip&Talk Setup" 40) || fail "the installer did not start"
installer_pid=$(xdotool getwindowpid "$installer")
[ "$(readlink "/proc/$installer_pid/exe")" = "$data/Setup" ] || fail "not the unpacked installer"
for _ in $(seq 1 30); do
  xprop -id "$installer" _NET_WM_STATE | grep -q MAXIMIZED_VERT && break
  sleep 0.1
done
xprop -id "$installer" _NET_WM_STATE | grep -q MAXIMIZED_VERT || fail "the installer is not maximised"
sleep 0.5
shot "$installer" installer

# The user installs, looks, and finishes; the setup's polls keep bringing
# the installer forward with an End key meanwhile.
xdotool windowactivate --sync "$installer" key alt+i
speaker="$HOME/.local/lib/cliptalk/cliptalk"
appears "$XDG_DATA_HOME/applications/cliptalk.desktop" 10 || fail "no menu entry for the speech program"
[ -x "$speaker" ] || fail "the speech program was not installed"
sleep 0.5
shot "$installer" installer-done
xdotool windowactivate --sync "$installer" key alt+f
timeout 10 tail --pid="$installer_pid" -f /dev/null || fail "Finish did not end the installer"
installer_pid=""

# The next poll finds the installer gone: the setup comes forward with
# "Continue Setup" where the window was blue before. The polls begin 11 s
# after the installer started (a quick install and finish come before the
# first), then follow every 3153 ms.
continue_shown() {
  import -window "$setup" "$work/setup.png" 2>/dev/null &&
    [ "$(convert "$work/setup.png" -format '%[pixel:p{300,317}]' info:)" != "srgb(0,0,255)" ]
}
deadline=$((SECONDS + 16))
while [ "$SECONDS" -lt "$deadline" ]; do
  continue_shown && break
  sleep 0.1
done
continue_shown || fail "no \"Continue Setup\" after the installer ended"
active_window "Omni ZAX Setup" 5 >/dev/null || fail "the setup did not come forward"
sleep 0.3
shot "$setup" setup-continue
click_twips "$setup" $((3600 + 907)) $((4320 + 247))

# No program list yet: the seeker walks the menus, then says it is done.
window "PREPARING OMNI ZAX FOR FIRST USE." >/dev/null || fail "the program seeker did not run"
active_window "Omni ZAX" 30 >/dev/null || fail "no \"Program Database complete.\" box"
grep -q "^Clip&Talk 2.0" "$data/PROGRAMS.DAT" || fail "PROGRAMS.DAT: $(cat "$data/PROGRAMS.DAT")"
grep -qF "\"$XDG_DATA_HOME/applications/cliptalk.desktop\"" "$data/PROGRAMS.DAT" ||
  fail "PROGRAMS.DAT does not lead to the installed entry"
xdotool key Return

# The main menu starts the installed speech program and comes back in front.
speaker_window=$(any_window "Clip&Talk 2.0") || fail "the main menu did not start the speech program"
speaker_pid=$(xdotool getwindowpid "$speaker_window")
[ "$(readlink "/proc/$speaker_pid/exe")" = "$speaker" ] || fail "not the installed speech program"
menu=$(active_window "Omni ZAX" 10) || fail "the main menu did not come back in front"
sleep 6.5  # the intro and its spoken tour
shot "$menu" first-run-main-menu
[ -f "$prefix/share/omnizax/clntk200.zip" ] || fail "the installed package was deleted"

# Exit ends the program and closes the speech program.
xdotool windowactivate --sync "$menu" key alt+x
timeout 10 tail --pid="$program_pid" -f /dev/null || fail "the program did not end after Exit"
status=0
wait "$program_pid" || status=$?
program_pid=""
[ "$status" = 0 ] || fail "the program ended with $status"
timeout 5 tail --pid="$speaker_pid" -f /dev/null || fail "the speech program was not closed"
speaker_pid=""

# The data folder keeps the program's files and the user's own, and nothing
# that the unpacking put there.
listing=$(ls -A "$data" | tr '\n' ' ')
[ "$listing" = "FACE.INI PROGRAMS.DAT SETUP ZAX.INI " ] || fail "the data folder holds: $listing"
[ ! -e "$work/planted-ran" ] || fail "a program dropped into the data folder ran"
echo "first_run_e2e: screenshots in $shots"
