#!/usr/bin/env bash
# The console's cost of one typed line, fed through a pipe: 4,000 lines of
# two sentences each, less the same start with no line, in a fresh data
# folder each time (as a script would start it). Several programs may be
# compared in the same run, round by round.
#
#   bench/bench_console.sh [ROUNDS] [OMNIZAX...]   (7 rounds; this build's omnizax)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
rounds="${1:-7}"
shift || true
programs=("$@")
if [ ${#programs[@]} -eq 0 ]; then
  zax_build --target omnizax
  programs=("$zax_root/build/omnizax")
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/omnizax-console-XXXXXX")"
trap 'rm -rf "$work"' EXIT
lines=4000
for _ in $(seq "$lines"); do
  echo "PLEASE TELL ME HOW YOUR DAY WAS. I LIKE DOGS AND CATS A LOT"
done > "$work/lines.txt"
: > "$work/none.txt"

nanoseconds() {  # runs PROGRAM on INPUT through a pipe in a fresh folder; its wall time
  local program=$1 input=$2 folder start end
  folder="$(mktemp -d "$work/data-XXXXXX")"
  start=$(date +%s%N)
  cat "$input" | "$program" --console --data "$folder" --name BOB --gender M --seed 1 > /dev/null
  end=$(date +%s%N)
  rm -rf "$folder"
  echo $((end - start))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

declare -A perLine
for round in $(seq "$rounds"); do
  for program in "${programs[@]}"; do
    empty=$(nanoseconds "$program" "$work/none.txt")
    full=$(nanoseconds "$program" "$work/lines.txt")
    perLine[$program]+="$(( (full - empty) / lines )) "
  done
done

echo "console, $lines lines through a pipe, $rounds rounds, median ns a line"
for program in "${programs[@]}"; do
  printf '%10s  %s\n' "$(tr ' ' '\n' <<< "${perLine[$program]}" | grep . | median)" "$program"
done
