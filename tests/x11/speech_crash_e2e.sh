#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Omni ZAX developers
#
# No text kills the voice: the speech program is handed, over the session
# bus and on the clipboard, texts that some releases of libespeak-ng break
# down on (Debian 12's 1.51 smashes its stack on "a." 150 times; the fuzz
# harness found it reading freed memory on a Malayalam letter after a
# digit), then one that the preloaded VOICE_BREAKER library breaks it down
# on everywhere, then a plain one. The plain text is spoken, the speech
# program is the same process throughout, its window never goes, and
# standard error says once that the marked text was skipped.
#
#   with-desktop.sh dbus-run-session -- speech_crash_e2e.sh CLIPTALK VOICE_BREAKER
set -euo pipefail

cliptalk=$(realpath "$1")
voice_breaker=$(realpath "$2")
work=$(mktemp -d "${TMPDIR:-/tmp}/zax-crash-e2e.XXXXXX")
said="$work/said"
speaker=""
trap 'kill $speaker 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
  echo "speech_crash_e2e: $*" >&2
  cat "$work/speaker.err" >&2 2>/dev/null || true
  exit 1
}

source "$(dirname "$0")/x11-steps.sh"

speak() {
  dbus-send --session --print-reply --dest=org.example.ClipTalk /ClipTalk \
    org.example.ClipTalk.Speech.Speak string:"$1" >/dev/null || fail "Speak was not answered"
}

# The same speech program, with its window, after each step.
still_there() {
  kill -0 "$speaker" 2>/dev/null || fail "the speech program died $1"
  window "Clip&Talk 2.0" 5 "$speaker" >/dev/null || fail "its window went away $1"
}

# Waits up to 15 s until an utterance whose text is $1 has been heard whole.
wait_spoken() {
  for _ in $(seq 1 150); do
    for text in "$said"/utterance-*.txt; do
      [ -e "$text" ] && [ "$(cat "$text")" = "$1" ] && [ -s "${text%.txt}.wav" ] && return 0
    done
    sleep 0.1
  done
  return 1
}

export XDG_CONFIG_HOME="$work/config"
LD_PRELOAD="$voice_breaker" "$cliptalk" --wav-dir "$said" 2>"$work/speaker.err" &
speaker=$!
window "Clip&Talk 2.0" 20 "$speaker" >/dev/null || fail "no window"
speech_program_on_bus || fail "the speech program is not on the session bus"

speak "$(printf 'a.%.0s' $(seq 1 150))"
sleep 1
still_there "on the text that smashes the library's stack"
printf '      z        4\340\265\237sB' | xclip -selection clipboard
sleep 1
still_there "on the text whose Malayalam letter the library reads freed memory on"
# The word the voice breaker breaks the voice down on (tests/speech/VoiceBreaker.h).
speak "say zaxvoicebreaker and break"
sleep 1
still_there "on the text that broke the voice"
speak "the voice goes on"
wait_spoken "the voice goes on" || fail "the plain text after them was not spoken"
still_there "after the plain text"

message="cliptalk: the voice failed on a text of 29 characters; it was skipped"
[ "$(grep -cxF "$message" "$work/speaker.err")" = 1 ] ||
  fail "standard error does not say once that the text of 29 characters was skipped"

# Quit closes it, and it says so (Closing) before its name goes: a program
# that watches it tells a close by choice from a death.
dbus-monitor --session "type='signal',interface='org.example.ClipTalk.Speech',member='Closing'" \
  >"$work/closing.log" 2>&1 &
monitor=$!
sleep 0.5
dbus-send --session --print-reply --dest=org.example.ClipTalk /ClipTalk \
  org.example.ClipTalk.Speech.Quit >/dev/null || fail "Quit was not answered"
timeout 5 tail --pid="$speaker" -f /dev/null || fail "Quit did not close the speech program"
status=0
wait "$speaker" || status=$?
speaker=""
[ "$status" = 0 ] || fail "the speech program ended with $status after Quit"
sleep 0.3
kill "$monitor" 2>/dev/null || true
grep -q "member=Closing" "$work/closing.log" || fail "it did not say it was closing"
echo "speech_crash_e2e: the same speech program spoke the plain text after all three, and Quit closed it"
