#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Omni ZAX developers
#
# Runs the whole suite again and again under load: each run is ctest at
# --parallel $(nproc) with one busy loop per core beside it, the load a
# user's compile or a browser makes. A test that fails here once has a bug
# behind it (a wait on time instead of on the thing waited for): find it
# from its log and core file, never retry it away. Not part of ./test.
# The build must be there (./test made it, or zax_build).
#
#   tools/stress.sh [--runs N] [--cores K] [--build DIR] [CTEST ARGS...]
#
#   --runs N     runs in a row (default 5); every run is made, failed or not
#   --cores K    the suite, its load and everything they start pinned to K
#                cores (taskset), so $(nproc) is K (default: all cores)
#   --build DIR  the configured build folder (default build/)
#
# Each run's output goes to DIR/stress/run-N.log; core files of a crash
# land in the folder of the test that crashed (ulimit -c unlimited). The
# last line sums it up: runs, failed runs, failed tests, minutes.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=5
cores=""
build=build
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --cores) cores=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    *) break ;;
  esac
done
[ -f "$build/CTestTestfile.cmake" ] || { echo "stress: no $build/ yet; run ./test first" >&2; exit 2; }

pin=()
if [ -n "$cores" ]; then
  # The first K of the cores this process may use.
  chosen=$(python3 -c 'import os, sys
cores = sorted(os.sched_getaffinity(0))
if len(cores) >= int(sys.argv[1]): print(",".join(map(str, cores[: int(sys.argv[1])])))' "$cores")
  [ -n "$chosen" ] || { echo "stress: fewer than $cores cores may be used here" >&2; exit 2; }
  pin=(taskset -c "$chosen")
fi
jobs=$("${pin[@]}" nproc)

logs="$build/stress"
mkdir -p "$logs"
ulimit -c unlimited 2>/dev/null || true

load_pids=()
stop_load() {
  for pid in "${load_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${load_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  load_pids=()
}
trap stop_load EXIT
trap 'exit 130' INT TERM

failed_runs=0
failed_tests=()
begun=$(date +%s)
for run in $(seq 1 "$runs"); do
  for _ in $(seq 1 "$jobs"); do
    "${pin[@]}" bash -c 'while :; do :; done' &
    load_pids+=($!)
  done
  started=$(date +%s)
  log="$logs/run-$run.log"
  if "${pin[@]}" ctest --test-dir "$build" --output-on-failure --parallel "$jobs" "$@" >"$log" 2>&1; then
    result=passed
  else
    result=FAILED
    failed_runs=$((failed_runs + 1))
    mapfile -t failed < <(sed -n '/tests FAILED:/,$ s/^[[:space:]]*[0-9]* - \(.*\)$/\1/p' "$log")
    failed_tests+=("${failed[@]/#/run $run: }")
  fi
  stop_load
  echo "stress: run $run of $runs on $jobs cores: $result in $(( $(date +%s) - started )) s ($log)"
  [ "$result" = passed ] || printf '  %s\n' "${failed[@]}"
done
minutes=$(python3 -c "print(f'{($(date +%s) - $begun) / 60:.1f}')")
echo "stress: $runs runs on $jobs cores with $jobs busy loops beside: $failed_runs failed" \
  "(${#failed_tests[@]} failed tests), $minutes min"
[ "$failed_runs" -eq 0 ]
