#!/usr/bin/env bash
# Runs one test again and again until it fails: a test that fails once in
# many runs has a bug behind it, and this is how it is caught in the act.
# Not part of ./test. The build must be there (./test or ./run made it).
#
#   tools/soak.sh [TEST_REGEX [RUNS]]     # default: speech_end_to_end, 30 runs
set -euo pipefail
cd "$(dirname "$0")/.."

test_regex=${1:-speech_end_to_end}
runs=${2:-30}
[ -f build/CTestTestfile.cmake ] || { echo "soak: no build/ yet; run ./test first" >&2; exit 2; }
# Core files of a crash land in the build folder, for gdb.
ulimit -c unlimited 2>/dev/null || true
start=$(date +%s)
if ctest --test-dir build -R "^${test_regex}\$" --output-on-failure --repeat "until-fail:${runs}"; then
  echo "soak: ${test_regex} passed ${runs} runs in a row ($(( $(date +%s) - start )) s)"
else
  echo "soak: ${test_regex} failed; its output is above" >&2
  exit 1
fi
