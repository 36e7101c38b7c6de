#!/usr/bin/env bash
# Times the program walk against find on the same trees in the same run:
# /usr (or the folders given) and a generated tree of 100 000 folders.
# Each command runs once to warm the caches, then ROUNDS times in turn;
# the median of each is compared.
#
#   bench/bench_walk.sh [ROOT...]      (ROUNDS=7 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
zax_build --target bench_walk
walk="$zax_root/build/bench/bench_walk"
rounds="${ROUNDS:-7}"

tree="$(mktemp -d "${TMPDIR:-/tmp}/omnizax-walk-XXXXXX")"
trap 'rm -rf "$tree"' EXIT

# 10 x 100 x 100 leaf folders, a desktop entry in every tenth, a few other files.
make_tree() {
  local top mid
  for top in $(seq 0 9); do
    mkdir -p "$tree/t$top"
    (cd "$tree/t$top" && mkdir -p m{0..99}/leaf{0..99})
    for mid in $(seq 0 99); do
      (cd "$tree/t$top/m$mid" && touch leaf{0..99..10}/app.desktop leaf{5..99..10}/notes.txt \
        leaf{7..99..25}/Paint.LNK)
    done
  done
}

nanoseconds() {  # runs the command, prints its wall time
  local start end
  start=$(date +%s%N)
  "$@" > /dev/null 2>&1 || true
  end=$(date +%s%N)
  echo $((end - start))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

run_find() { find "$@" \( -iname '*.desktop' -o -iname '*.lnk' \); }

compare() {  # label, roots...
  local label="$1"
  shift
  local found_find found_walk find_times=() walk_times=() i
  found_find=$(run_find "$@" 2>/dev/null | wc -l)
  found_walk=$("$walk" "$@")
  for ((i = 0; i < rounds; i++)); do
    find_times+=("$(nanoseconds run_find "$@")")
    walk_times+=("$(nanoseconds "$walk" "$@")")
  done
  local find_median walk_median
  find_median=$(printf '%s\n' "${find_times[@]}" | median)
  walk_median=$(printf '%s\n' "${walk_times[@]}" | median)
  awk -v label="$label" -v f="$find_median" -v w="$walk_median" -v ff="$found_find" \
    -v fw="$found_walk" 'BEGIN {
      printf "%-28s find %.3fs (%s found)   walk %.3fs (%s)   ratio %.2f\n",
             label, f / 1e9, ff, w / 1e9, fw, w / f }'
}

echo "Generating 100 000 folders in $tree ..." >&2
make_tree
echo "Median of $rounds rounds each, caches warm." >&2
if [ $# -gt 0 ]; then
  compare "$*" "$@"
else
  compare /usr /usr
fi
compare "generated (100 000 folders)" "$tree"
