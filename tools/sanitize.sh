#!/usr/bin/env bash
# Builds everything with the address and undefined-behaviour sanitizers
# (g++) into build-sanitize/ and runs the tests there: every memory fault,
# leak-free or not, and every undefined operation ends its test with a
# report. Not part of ./test: the build takes a while and the tests run
# several times slower.
#
#   tools/sanitize.sh [CTEST ARGS...]   # e.g. -R 'qtest|x11|end_to_end|FluidSynth'
#
# Leaks are not reported: Qt, fontconfig and the X libraries keep caches
# for the process's life that LeakSanitizer would list as leaks.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh

if [ ! -f build-sanitize/CMakeCache.txt ]; then
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DOMNIZAX_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >&2
fi
cmake --build build-sanitize --parallel "$(nproc)" >&2

# The speech tests preload a module that breaks the voice (LD_PRELOAD) into
# the processes they start: it comes before the sanitizer's runtime in their
# library list, which is harmless, as it replaces no allocation function.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:verify_asan_link_order=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd build-sanitize
ctest --output-on-failure --timeout 1200 "$@"
