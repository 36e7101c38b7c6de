#!/usr/bin/env bash
# The desktop program heard end to end: the main menu starts the speech
# program that PROGRAMS.DAT names, its music plays, its greeting and a reply
# in the chat window are spoken, and Exit closes the speech program and ends
# the program. Runs on a desktop of its own with a PulseAudio null sink:
#
#   with-null-sink.sh with-desktop.sh speech_e2e.sh OMNIZAX CLIPTALK
set -euo pipefail

program=$(realpath "$1")
cliptalk=$(realpath "$2")
data=$(mktemp -d "${TMPDIR:-/tmp}/zax-speech-e2e.XXXXXX")
said="$data/said"
mkdir -p "$said"
trap 'kill ${first:-} ${recorder:-} 2>/dev/null || true; pkill -f -- "--wav-dir $said" || true; rm -rf "$data"' EXIT

fail() {
  echo "speech_e2e: $*" >&2
  cat "$data/first.err" >&2 2>/dev/null || true
  exit 1
}

source "$(dirname "$0")/x11-steps.sh"

# Waits up to $2 seconds for the folder $1 to hold $3 WAV files or more.
wait_for_wavs() {
  for _ in $(seq 1 $(($2 * 10))); do
    [ "$(find "$1" -name '*.wav' -size +8k | wc -l)" -ge "$3" ] && return 0
    sleep 0.1
  done
  return 1
}

# The loudness (RMS of 16-bit samples) of raw audio from byte $2 of file $1.
loudness() {
  tail -c +"$2" "$1" | od -An -t d2 -v |
    awk '{ for (i = 1; i <= NF; i++) { s += $i * $i; n++ } } END { print n ? int(sqrt(s / n)) : 0 }'
}

# The speech program as its desktop entry starts it, writing what it says.
own_speech_program "$data" "$cliptalk"

parec --device=omnizax_null.monitor --format=s16le --rate=22050 --channels=1 > "$data/heard.raw" &
recorder=$!

"$program" --data "$data" 2>"$data/first.err" &
first=$!
any_window "Clip&Talk 2.0" >/dev/null || fail "the speech program was not started"
menu=$(window "Omni ZAX") || fail "no main menu"
sleep 3
[ "$(loudness "$data/heard.raw" 22050)" -gt 100 ] || fail "the menu music is not heard"

# The intro's greeting, then a reply.
wait_for_wavs "$said" 15 1 || fail "the greeting was not spoken"
chat=$(chat_as_new_person "$menu" bob) || fail "no chat with bob"
xdotool type --delay 10 "hello"
xdotool key Return
wait_for_wavs "$said" 10 2 || fail "the reply was not spoken"

# Leave the chat without saving, then Exit: the speech program goes too.
xdotool key alt+f x
window "Exit Omni ZAX" >/dev/null || fail "no exit question"
xdotool key alt+n
sleep 0.5
xdotool key Return
menu=$(window "Omni ZAX") || fail "no main menu after the chat"
xdotool windowactivate --sync "$menu" key alt+x
timeout 10 tail --pid="$first" -f /dev/null || fail "the program did not end"
status=0
wait "$first" || status=$?
first=""
[ "$status" = 0 ] || fail "the program ended with $status"
for _ in $(seq 1 50); do
  pgrep -f -- "--wav-dir $said" >/dev/null || break
  sleep 0.1
done
pgrep -f -- "--wav-dir $said" >/dev/null && fail "the speech program was not closed"
echo "speech_e2e: heard the music, $(find "$said" -name '*.wav' | wc -l) utterances spoken"
