#!/usr/bin/env bash
# Times the program seeker's walk in its window, which lets the window handle
# its events once per folder, against the same walk without a window
# (--build-program-list), on the generated disk of the end-to-end test
# (49 641 folders, 1 600 shortcuts). The window runs on a desktop of its own;
# its time runs from the seeker's showing to the "Program Database complete."
# box, measured by polling the active window every 50 ms.
#
#   bench/bench_seeker.sh          (ROUNDS=3 by default)
set -euo pipefail

seconds_since() { awk -v start="$1" -v now="$(date +%s.%N)" 'BEGIN { printf "%.2f", now - start }'; }

batch_walk() {
  rm -rf "$work/batch" && mkdir -p "$work/batch"
  local start
  start=$(date +%s.%N)
  "$omnizax" --build-program-list --data "$work/batch" --scan-root "$disk" >/dev/null
  seconds_since "$start"
}

# Runs inside with-desktop.sh: prints the seconds from the seeker's showing to
# the box that ends the walk.
window_walk() {
  rm -rf "$work/data" && mkdir -p "$work/data"
  "$omnizax" --data "$work/data" --scan-root "$disk" >/dev/null 2>&1 &
  local pid=$! start="" name
  for _ in $(seq 1 2400); do
    name=$(xdotool getactivewindow getwindowname 2>/dev/null || true)
    if [ -z "$start" ] && [ "$name" = "PREPARING OMNI ZAX FOR FIRST USE." ]; then
      start=$(date +%s.%N)
    elif [ -n "$start" ] && [ "$name" = "Omni ZAX" ]; then
      seconds_since "$start"
      break
    fi
    sleep 0.05
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

# Inside the desktop: bench_seeker.sh --window-walk OMNIZAX WORK DISK
if [ "${1:-}" = "--window-walk" ]; then
  omnizax=$2
  work=$3
  disk=$4
  window_walk
  exit
fi

cd "$(dirname "$0")/.."
source tools/setup.sh
zax_build --target omnizax
omnizax="$zax_root/build/omnizax"
rounds="${ROUNDS:-3}"

work="$(mktemp -d "${TMPDIR:-/tmp}/omnizax-seeker-XXXXXX")"
disk=""
trap 'rm -rf "$work" ${disk:+"$disk"}' EXIT
disk=$(tests/x11/make-program-tree.sh)

batch_walk >/dev/null  # warms the caches
for ((i = 1; i <= rounds; i++)); do
  batch=$(batch_walk)
  window=$(tests/x11/with-desktop.sh "$zax_root/bench/bench_seeker.sh" --window-walk "$omnizax" "$work" "$disk")
  echo "round $i: without a window ${batch}s, in the seeker window ${window}s"
done
