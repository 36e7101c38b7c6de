#!/usr/bin/env bash
# The desktop program end to end on a real X server with a window manager,
# driven by keys and clicks as a user would: the main menu and its intro, a
# second copy refused (bringing the first forward over the session bus), a
# new person, a chat, the face in its three styles, the face settings, the
# about window, exit with saving, and the program's end. Each window is saved as a PNG under SHOTS for a person to look at.
#
#   with-desktop.sh dbus-run-session -- desktop_e2e.sh OMNIZAX SHOTS
set -euo pipefail

program=$1
shots=$2
mkdir -p "$shots"
data=$(mktemp -d "${TMPDIR:-/tmp}/zax-e2e.XXXXXX")
trap 'kill "${first:-}" 2>/dev/null || true; rm -rf "$data"' EXIT

fail() {
  echo "desktop_e2e: $*" >&2
  kill -0 "${first:-0}" 2>/dev/null || echo "desktop_e2e: the program is not running" >&2
  cat "$data/first.err" >&2 2>/dev/null || true
  exit 1
}

source "$(dirname "$0")/x11-steps.sh"

# Waits up to 10 s for file $1 to hold the text $2.
wait_for_text() {
  for _ in $(seq 1 100); do
    grep -q "$2" "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}

shot() {  # WINDOW-ID NAME
  import -window "$1" "$shots/$2.png"
}

# Not the first use: the setup is done and the program list is there, so the
# main menu comes first.
: >"$data/ZAX.INI"
: >"$data/PROGRAMS.DAT"
"$program" --data "$data" --seed 7 2>"$data/first.err" &
first=$!
menu=$(window "Omni ZAX") || fail "no main menu"
sleep 0.5

# A second copy says so and ends; the first stays. Without a session bus
# that is all; with one, the first copy's window comes forward, minimised
# as it was.
second_copy() {  # ENV-ASSIGNMENTS...
  env "$@" "$program" --data "$data" 2>/dev/null &
  second=$!
  box=$(window "Omni ZAX" 20 "$second") || fail "the second copy showed no message"
  shot "$box" already-running
  xdotool windowactivate --sync "$box" key Return
  status=0
  wait "$second" || status=$?
  [ "$status" = 1 ] || fail "the second copy ended with $status, not 1"
  kill -0 "$first" || fail "the first copy ended"
}
minimised() { xprop -id "$menu" WM_STATE | grep -q Iconic; }
xdotool windowminimize --sync "$menu"
second_copy DBUS_SESSION_BUS_ADDRESS="unix:path=$data/no-bus"
minimised || fail "without a session bus the first copy came forward"
second_copy
[ "$(active_window "Omni ZAX" 5)" = "$menu" ] || fail "the first copy's window is not the active one"
minimised && fail "the first copy's window is still minimised"
# Behind another program's window, it comes to the front all the same.
xterm -title "other program" &
other=$!
xdotool windowactivate --sync "$(window "other program")"
second_copy
[ "$(active_window "Omni ZAX" 5)" = "$menu" ] || fail "the first copy's window stayed behind"
kill "$other"

sleep 6.5  # the intro is over and "Omni" fades in
shot "$menu" main-menu

# About, centred on the main menu.
xdotool windowactivate --sync "$menu" key alt+a
about=$(window "About Omni ZAX") || fail "no about window"
sleep 0.3
shot "$about" about
xdotool windowactivate --sync "$about" key Return
vanishes "$about" || fail "the about window stayed after Return"

# New Person, a male person BOB, and a chat.
xdotool windowactivate --sync "$menu" key alt+n
form4=$(window "Make New Person \(File\)") || fail "no new-person window"
sleep 0.3
shot "$form4" new-person
xdotool key alt+m
ask=$(window "Omni ZAX") || fail "no name box"
sleep 0.3
xdotool type --delay 20 "bob"
shot "$ask" name-box
xdotool key Return
chat=$(window "Omni Zax") || fail "no chat window"
sleep 0.5
xdotool type --delay 10 "hello. you are stupid"
xdotool key Return
sleep 0.4
shot "$chat" chat-talking
sleep 4
shot "$chat" face-computer

# The face settings: Zax's Eye, then Eyes && Mouth.
xdotool key alt+o f
settings=$(window "Face Settings") || fail "no face settings"
sleep 0.3
shot "$settings" face-settings
click_twips "$settings" $((2520 + 400)) $((120 + 960 + 200))
wait_for_text "$data/FACE.INI" FACE2 || fail "Zax's Eye was not kept in FACE.INI"
xdotool key Return
sleep 0.5
xdotool type --delay 10 "i love you"
xdotool key Return
sleep 0.6
shot "$chat" face-lens
xdotool key alt+o f
settings=$(window "Face Settings")
sleep 0.3
click_twips "$settings" $((2520 + 400)) $((120 + 1560 + 200))
wait_for_text "$data/FACE.INI" FACE3 || fail "Eyes && Mouth was not kept in FACE.INI"
xdotool key Return
sleep 2.5
shot "$chat" face-drawn

# Exit with saving, then the program's own Exit.
xdotool key alt+f x
question=$(window "Exit Omni ZAX") || fail "no exit question"
sleep 0.3
shot "$question" exit-question
xdotool key alt+y
# The summary after saving shares the main menu's title; the menu comes
# back only once the summary is answered, so Return waits for the summary
# and the menu is looked for only after it has gone.
summary=$(window "Omni ZAX") || fail "no summary after saving"
xdotool windowactivate --sync "$summary" key Return
vanishes "$summary" || fail "the summary stayed after Return"
menu=$(window "Omni ZAX") || fail "no main menu after the chat"
wait_for_text "$data/BOB.ZAX" "^BOB" || fail "BOB.ZAX was not saved"
xdotool windowactivate --sync "$menu" key alt+x
status=0
timeout 10 tail --pid="$first" -f /dev/null || fail "the program did not end after Exit"
wait "$first" || status=$?
first=""
[ "$status" = 0 ] || fail "the program ended with $status"
echo "desktop_e2e: screenshots in $shots"
