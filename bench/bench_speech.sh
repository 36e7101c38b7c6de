#!/usr/bin/env bash
# The speech program's latency and idle cost, on an X display of its own.
#   bench/bench_speech.sh [TEXTS]     (after a build into build/)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# Not niced: a latency measured at the lowest priority would time the
# scheduler, not the speech program. The run takes about a minute.
exec "$root/tests/x11/with-desktop.sh" \
  "$root/build/bench/speech_latency" "$root/build/speech/cliptalk" "${1:-20}"
