#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Omni ZAX developers
#
# The user's clipboard and the persona's voice, end to end on a desktop of
# its own with a session bus:
#  - our speech program, started through PROGRAMS.DAT, is handed the
#    greeting and a reply on the session bus and speaks them; it still
#    speaks what the user copies, and the clipboard keeps the user's text;
#  - a speech program that is not on the bus (another program in its place)
#    is handed them on the clipboard, and speaks them;
#  - with no speech program at all, the user's clipboard is left alone.
#
#   with-desktop.sh dbus-run-session -- speech_handoff_e2e.sh OMNIZAX CLIPTALK
set -euo pipefail

program=$(realpath "$1")
cliptalk=$(realpath "$2")
work=$(mktemp -d "${TMPDIR:-/tmp}/zax-handoff-e2e.XXXXXX")
zax=""
speaker=""
monitor=""
# Ends what a step started, and waits until it has ended: both programs run
# one copy at a time.
stop_all() {
  for pid in $zax $speaker $monitor; do kill "$pid" 2>/dev/null || true; done
  for pid in $zax $speaker $monitor; do timeout 10 tail --pid="$pid" -f /dev/null || true; done
  zax=""
  speaker=""
  monitor=""
}
trap 'stop_all; rm -rf "$work"' EXIT

fail() {
  echo "speech_handoff_e2e: $*" >&2
  for log in "$work"/*/zax.err "$work"/*/bus.log; do
    [ -s "$log" ] && { echo "--- $log" >&2; tail -20 "$log" >&2; }
  done
  exit 1
}

source "$(dirname "$0")/x11-steps.sh"

[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no session bus: run under dbus-run-session"

# The user copies a text of their own; xclip keeps it on offer.
copy() { printf '%s' "$1" | xclip -selection clipboard; }
clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }

# The texts the speech program writing into $1 has begun to say, one a line.
said() {
  local file
  for file in "$1"/utterance-*.txt; do
    [ -e "$file" ] && { cat "$file"; echo; }
  done
}

# Waits up to $3 seconds until the speech program writing into $1 has said
# the text $2.
wait_said() {
  for _ in $(seq 1 $(($3 * 10))); do
    said "$1" | grep -qxF -- "$2" && return 0
    sleep 0.1
  done
  return 1
}

# Waits up to $4 seconds until the bus log $1 holds $3 lines or more
# matching $2.
wait_bus() {
  for _ in $(seq 1 $(($4 * 10))); do
    [ "$(grep -c -- "$2" "$1")" -ge "$3" ] && return 0
    sleep 0.1
  done
  return 1
}

# Starts Omni ZAX on the data folder $1, whose PROGRAMS.DAT names the speech
# program as the desktop entry $1/cliptalk.desktop, running the command $2
# (nothing: no speech program at all); waits for its main menu, whose id
# it leaves in $menu.
start() {
  local data=$1
  mkdir -p "$data/said"
  : >"$data/ZAX.INI"  # the first-run setup is done
  if [ -n "$2" ]; then
    printf '[Desktop Entry]\nType=Application\nName=Clip&Talk 2.0\nExec=%s\n' "$2" \
      >"$data/cliptalk.desktop"
    printf 'Clip&Talk 2.0\r\n"%s"\r\n' "$data/cliptalk.desktop" >"$data/PROGRAMS.DAT"
  else
    : >"$data/PROGRAMS.DAT"
  fi
  # What goes over the bus to the speech program's name, and its answers.
  dbus-monitor --session "type='method_call',interface='org.example.ClipTalk.Speech'" \
    "type='error'" >"$data/bus.log" 2>&1 &
  monitor=$!
  "$program" --data "$data" --seed 7 2>"$data/zax.err" &
  zax=$!
  menu=$(window "Omni ZAX" 30) || fail "$data: no main menu"
}

# The speech program the desktop entry of $1 started.
speech_program() { pgrep -f -- "--wav-dir $1/said" | head -1; }

# From the main menu $1, a new person bob says hello.
say_hello() {
  chat_as_new_person "$1" bob >/dev/null || fail "no chat with bob"
  xdotool type --delay 20 "hello"
  xdotool key Return
}

reply="hi bob"

# 1. Our speech program, on the bus.
data="$work/bus"
start "$data" "\"$cliptalk\" --wav-dir \"$data/said\""
any_window "Clip&Talk 2.0" 20 >/dev/null || fail "the speech program was not started"
speaker=$(speech_program "$data")
wait_said "$data/said" "Hello, I am Omni zax." 20 || fail "the greeting was not spoken"
grep -q 'string "Hello, I am Omni zax."' "$data/bus.log" || fail "the greeting did not go on the bus"
copy "my own words"
wait_said "$data/said" "my own words" 10 || fail "a text the user copied was not spoken"
say_hello "$menu"
wait_said "$data/said" "$reply" 10 || fail "the reply was not spoken: $(said "$data/said")"
grep -q "string \"$reply\"" "$data/bus.log" || fail "the reply did not go on the bus"
[ "$(clipboard)" = "my own words" ] || fail "the clipboard holds '$(clipboard)', not the user's text"
stop_all

# 2. A speech program that is not on the bus: it takes its texts from the
# clipboard, the greeting once it has had its moment to come onto the bus.
data="$work/clipboard"
start "$data" "env DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent \"$cliptalk\" --wav-dir \"$data/said\""
any_window "Clip&Talk 2.0" 20 >/dev/null || fail "the outside speech program was not started"
speaker=$(speech_program "$data")
wait_said "$data/said" "Hello, I am Omni zax." 20 || fail "the greeting was not spoken from the clipboard"
copy "my own words"
wait_said "$data/said" "my own words" 10 || fail "a text the user copied was not spoken"
say_hello "$menu"
wait_said "$data/said" "$reply" 10 || fail "the reply was not spoken from the clipboard"
[ "$(clipboard)" = "$reply" ] || fail "the clipboard holds '$(clipboard)', not the reply"
stop_all

# 3. No speech program at all: the reply goes nowhere. Its hand-off over the
# bus finds nobody; a second line shows the program has taken that answer.
data="$work/none"
start "$data" ""
copy "my own words"
say_hello "$menu"
wait_bus "$data/bus.log" "string \"$reply\"" 1 10 || fail "the reply was not offered on the bus"
wait_bus "$data/bus.log" "NameHasNoOwner" 1 10 || fail "the bus did not answer for the missing speech program"
xdotool type --delay 20 "how are you"
xdotool key Return
wait_bus "$data/bus.log" "member=Speak" 2 10 || fail "the second reply was not offered on the bus"
[ "$(clipboard)" = "my own words" ] || fail "the clipboard holds '$(clipboard)', not the user's text"
stop_all
echo "speech_handoff_e2e: the bus, the clipboard's fallback and no speech program all kept to"
