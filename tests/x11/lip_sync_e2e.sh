#!/usr/bin/env bash
# The chat window's mouth against the voice heard: with "Lips Follow the
# Voice" ticked, the mouth stops within 0.4 s of the last sound of each
# reply and moves through most of the time the voice is heard. The speech
# program plays on a PulseAudio null sink, whose monitor sound_edges
# records; the chat window logs when its face talks (OMNIZAX_FACE_TIMING);
# both on the steady clock. The music plays on a sink of its own.
#
#   with-null-sink.sh with-desktop.sh dbus-run-session -- lip_sync_e2e.sh \
#       OMNIZAX CLIPTALK SOUND_EDGES SCREENSHOTS [REPLIES [ticked|unticked]]
#
# "unticked" measures the face as it talks without the voice (its counted
# steps) and checks nothing. Prints one line a reply and the medians.
set -euo pipefail

program=$(realpath "$1")
cliptalk=$(realpath "$2")
edges=$(realpath "$3")
shots=$4
replies=${5:-3}
mode=${6:-ticked}
data=$(mktemp -d "${TMPDIR:-/tmp}/zax-lip-sync.XXXXXX")
trap 'kill ${zax:-} ${speaker:-} ${recorder:-} 2>/dev/null || true; rm -rf "$data"' EXIT

fail() {
  echo "lip_sync_e2e: $*" >&2
  for log in face.log edges.log cliptalk.timing cliptalk.err; do
    echo "--- $log" >&2
    tail -20 "$data/$log" >&2 2>/dev/null || true
  done
  exit 1
}

source "$(dirname "$0")/x11-steps.sh"

[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no session bus: run under dbus-run-session"
pactl info >/dev/null 2>&1 || fail "no PulseAudio server: run under with-null-sink.sh"
pactl load-module module-null-sink sink_name=zax_music >/dev/null

# Ticked is what a new user has: no settings file at all.
mkdir -p "$data/config/omnizax" "$shots"
if [ "$mode" = unticked ]; then
  printf '[face]\nlipsFollowVoice=false\n' >"$data/config/omnizax/omnizax.conf"
fi
export XDG_CONFIG_HOME="$data/config"
: >"$data/ZAX.INI"         # the first-run setup is done
: >"$data/PROGRAMS.DAT"    # the speech program is started here, not by the menu

"$edges" omnizax_null.monitor >"$data/edges.log" 2>"$data/edges.err" &
recorder=$!
PULSE_SINK=omnizax_null "$cliptalk" --timing-log "$data/cliptalk.timing" 2>"$data/cliptalk.err" &
speaker=$!
window "Clip&Talk 2.0" 20 >/dev/null || fail "the speech program shows no window"
PULSE_SINK=zax_music OMNIZAX_FACE_TIMING=1 "$program" --data "$data" 2>"$data/face.log" &
zax=$!

menu=$(window "Omni ZAX" 30) || fail "no main menu"
chat=$(chat_as_new_person "$menu" bob) || fail "no chat with bob"

lines() { wc -l <"$1"; }

# Waits up to $1 seconds until the sound has been still for 1.5 s: the last
# edge is not a sound that goes on, and no new edge came meanwhile.
wait_quiet() {
  local before
  for _ in $(seq 1 "$1"); do
    before=$(lines "$data/edges.log")
    sleep 1.5
    [ "$(lines "$data/edges.log")" = "$before" ] &&
      ! tail -1 "$data/edges.log" | grep -q '^sound-on' && return 0
  done
  return 1
}

# Waits up to $3 seconds until, after line $1 of the edges and line $2 of
# the face's log, a sound has come and gone and the face has talked and rests.
wait_reply_done() {
  for _ in $(seq 1 "$3"); do
    if tail -n +"$(($1 + 1))" "$data/edges.log" | grep -q '^sound-off' &&
       tail -n +"$(($2 + 1))" "$data/face.log" | grep -q 'face-timing talking' &&
       tail -n +"$(($2 + 1))" "$data/face.log" | grep 'face-timing' | tail -1 | grep -q resting &&
       wait_quiet 1; then
      return 0
    fi
    sleep 0.5
  done
  return 1
}

# From the edges and face lines of one reply: the voice's span, how long
# after the last sound the mouth stopped, and the share of the voiced time
# during which the mouth moved.
measure() {
  awk '
    $1 == "sound-on" { on[++n] = $2 }
    $1 == "sound-off" { off[n] = $2 }
    $1 == "face-timing" && $2 == "talking" { talk[++m] = $3 }
    $1 == "face-timing" && $2 == "resting" { rest[m] = $3 }
    END {
      voiced = 0; moved = 0
      for (i = 1; i <= n; i++) {
        voiced += off[i] - on[i]
        for (j = 1; j <= m; j++) {
          a = (on[i] > talk[j]) ? on[i] : talk[j]
          b = (off[i] < rest[j]) ? off[i] : rest[j]
          if (b > a) moved += b - a
        }
      }
      printf "%.3f %.3f %.3f %.3f\n", (on[1] - talk[1]) / 1e9, (off[n] - on[1]) / 1e9,
             (rest[m] - off[n]) / 1e9, (voiced > 0) ? moved / voiced : 0
    }'
}

texts=("I am sad. Do you like music? What is your name?"
       "I like to play chess with my brother."
       "What do you think about computers?"
       "Tell me about your family."
       "I feel happy today because the sun is shining."
       "What is your favorite food?"
       "Do you have any friends?"
       "I am going to the beach tomorrow."
       "Where do you live?"
       "What do you like to do?")

wait_quiet 30 || fail "the greetings never ended"
: >"$data/lags"
: >"$data/shares"
for i in $(seq 1 "$replies"); do
  text=${texts[$(((i - 1) % ${#texts[@]}))]}
  edges_before=$(lines "$data/edges.log")
  face_before=$(lines "$data/face.log")
  xdotool type --delay 5 "$text"
  xdotool key Return
  wait_reply_done "$edges_before" "$face_before" 40 || fail "reply $i: no voice, or the face never rested"
  read -r start span lag share < <(
    { tail -n +"$((edges_before + 1))" "$data/edges.log"
      tail -n +"$((face_before + 1))" "$data/face.log" | grep '^face-timing'; } | measure)
  echo "reply $i: voice heard ${start} s after the mouth began, for ${span} s;" \
       "mouth stopped at $(printf '%+.3f' "$lag") s from the last sound;" \
       "moved through $(awk "BEGIN { printf \"%d\", $share * 100 }")% of the voiced time"
  echo "$lag" >>"$data/lags"
  echo "$share" >>"$data/shares"
  if [ "$mode" = ticked ]; then
    awk "BEGIN { exit !($lag <= 0.4 && $lag >= -0.4) }" ||
      fail "reply $i: the mouth stopped ${lag} s from the last sound"
    awk "BEGIN { exit !($share >= 0.8) }" ||
      fail "reply $i: the mouth moved through only ${share} of the voiced time"
  fi
done

median() { sort -g "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
echo "lip_sync_e2e ($mode, $replies replies): median lag $(median "$data/lags") s," \
     "median share of the voiced time moved $(median "$data/shares")"

# The Options menu with its new item, for the screenshots.
xdotool windowactivate --sync "$chat" key alt+o
sleep 0.5
import -window root "$shots/lip-sync-options.png"
xdotool key Escape
