#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang into build-fuzz/ and runs them,
# one after another, each on its seed corpus from fuzz/corpus/.
#
#   tools/fuzz.sh [-t SECONDS] [HARNESS...] [-- LIBFUZZER OPTIONS...]
#
# HARNESS is one of: text knowledge person_file program_list desktop_entry
# press midi_file speech (default: all of them). Each runs SECONDS (default 600).
# Inputs that found new paths go to build-fuzz/corpus/HARNESS, inputs that
# broke a property or crashed to build-fuzz/findings/HARNESS, the log with
# the number of runs to build-fuzz/logs/HARNESS.log. Copy a finding into
# fuzz/corpus/HARNESS once it is fixed: ./test replays it from then on.
#
# Needs clang and the fuzzer runtime (Debian: clang, libclang-rt-14-dev).
# Run it with nice -n 19 on a shared machine. An input that runs longer than
# a minute counts as a finding (a hang): the limit is generous because a
# starved process on a busy machine can stall for seconds.
set -euo pipefail
cd "$(dirname "$0")/.."

all=(text knowledge person_file program_list desktop_entry press midi_file speech)
seconds=600
harnesses=()
extra=()
while [ $# -gt 0 ]; do
  case "$1" in
    -t) seconds="$2"; shift 2 ;;
    --) shift; extra=("$@"); break ;;
    *) harnesses+=("$1"); shift ;;
  esac
done
[ ${#harnesses[@]} -gt 0 ] || harnesses=("${all[@]}")

if ! command -v clang++ >/dev/null; then
  echo "fuzz.sh: clang++ is missing (Debian: apt-get install clang libclang-rt-14-dev)" >&2
  exit 2
fi

if [ ! -f build-fuzz/CMakeCache.txt ]; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DOMNIZAX_FUZZ=ON -DOMNIZAX_TESTS=OFF -DOMNIZAX_BENCH=OFF >&2
fi
targets=()
for name in "${harnesses[@]}"; do targets+=("fuzz_$name"); done
cmake --build build-fuzz --parallel "$(nproc)" --target "${targets[@]}" >&2

# The harnesses of file readers write a scratch file for every input; a
# folder in memory keeps that quick.
if [ -z "${TMPDIR:-}" ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

mkdir -p build-fuzz/logs
for name in "${harnesses[@]}"; do
  mkdir -p "build-fuzz/corpus/$name" "build-fuzz/findings/$name"
  echo "fuzz.sh: $name for ${seconds}s" >&2
  # espeak-ng breaks down on inputs of its corpus already (the speech
  # program survives them in its synthesis child): its run goes on past
  # each crash, in a process of its own, keeping every one in findings/.
  past_crashes=()
  [ "$name" = speech ] && past_crashes=(-fork=1 -ignore_crashes=1)
  status=0
  "build-fuzz/fuzz/fuzz_$name" "build-fuzz/corpus/$name" "fuzz/corpus/$name" \
    -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/findings/$name/" "${past_crashes[@]}" "${extra[@]}" \
    >"build-fuzz/logs/$name.log" 2>&1 || status=$?
  grep -E "^(stat::number_of_executed_units|stat::new_units_added|Done )" \
    "build-fuzz/logs/$name.log" >&2 || true
  # A run that goes on past crashes tells its progress line by line instead.
  [ ${#past_crashes[@]} -gt 0 ] && { grep -E "^#[0-9]+: cov" "build-fuzz/logs/$name.log" | tail -1 >&2 || true; }
  [ "$status" -eq 0 ] || echo "fuzz.sh: $name stopped with status $status: see build-fuzz/logs/$name.log" >&2
done
