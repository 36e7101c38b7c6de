#!/usr/bin/env bash
# Runs a command with a PulseAudio server of its own, whose one output is a
# null sink named omnizax_null: what plays there can be recorded from
# omnizax_null.monitor (parec). PULSE_SERVER points the command at it; the
# server ends with the command.
#
#   with-null-sink.sh COMMAND [ARGS...]
set -euo pipefail

work=$(mktemp -d "${TMPDIR:-/tmp}/zax-sound.XXXXXX")
pulse_pid=""
cleanup() {
  [ -n "$pulse_pid" ] && kill "$pulse_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -m 0700 "$work/runtime"
# The server's own files go to the private folder, not the user's.
HOME="$work" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" \
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --system=no \
  -L "module-native-protocol-unix socket=$work/native auth-anonymous=1" \
  -L "module-null-sink sink_name=omnizax_null" \
  >"$work/pulseaudio.log" 2>&1 &
pulse_pid=$!
export PULSE_SERVER="unix:$work/native"

for _ in $(seq 1 100); do
  if pactl info >/dev/null 2>&1; then break; fi
  kill -0 "$pulse_pid" 2>/dev/null || { cat "$work/pulseaudio.log" >&2; exit 1; }
  sleep 0.05
done
pactl info >/dev/null 2>&1 || { echo "with-null-sink: PulseAudio did not start" >&2; exit 1; }

"$@"
