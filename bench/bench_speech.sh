#!/usr/bin/env bash
# The speech program's latency and idle cost, then a 10 MB clipboard text
# followed by a short one, each on an X display of its own; then its
# dictionary loaded from 30,000 lines and applied with 5,000 entries to 1 MB.
#   bench/bench_speech.sh [TEXTS [OTHER_CLIPTALK]]   (after a build into build/)
# OTHER_CLIPTALK, another build of the speech program (an older commit's,
# say), has its latency measured in turns with this build's, in one run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# Not niced: a latency measured at the lowest priority would time the
# scheduler, not the speech program. The run takes about a minute.
"$root/tests/x11/with-desktop.sh" \
  "$root/build/bench/speech_latency" "$root/build/speech/cliptalk" "${1:-20}" ${2:+"$2"}
"$root/tests/x11/with-desktop.sh" \
  "$root/build/bench/speech_large_text" "$root/build/speech/cliptalk" 10
"$root/build/bench/bench_dictionary" 30000 5000 1024
