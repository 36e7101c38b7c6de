#!/usr/bin/env bash
# Checks that each folder includes only its own headers and those of the
# folders it may use, as LAYERS.md lists them. The configuration checks the
# libraries' links, which keep the linker from resolving an upward call;
# this catches the header-only uses (a struct, an inline function) that the
# linker never sees.
# Usage: tools/check_layers.sh [source folder]; exit 1 names each breach.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# folder: the folders it may include besides itself, LAYERS.md's uses and
# all they use in turn. Each row names only folders of rows above it.
declare -A may_use=()
rows=$(grep -E '^\| `[a-z]+/` \|' LAYERS.md) || {
  echo "LAYERS.md holds no folder's row" >&2
  exit 1
}
while IFS='|' read -r _ folder uses _; do
  folder=$(tr -d '`/ ' <<<"$folder")
  reach=""
  for used in $(tr -d '`/' <<<"$uses"); do
    if [[ -z "${may_use[$used]+known}" ]]; then
      echo "LAYERS.md: $folder/ uses $used/, which is not a row above it" >&2
      exit 1
    fi
    reach+=" $used ${may_use[$used]}"
  done
  may_use[$folder]=$(tr ' ' '\n' <<<"$reach" | sort -u | xargs)
done <<<"$rows"

breaches=0
for folder in "${!may_use[@]}"; do
  allowed=" $folder ${may_use[$folder]} "
  while IFS=: read -r file line text; do
    # main() assembles every layer; it is the one file allowed above its folder.
    [[ "$file" == app/main.cpp ]] && continue
    included=$(sed -E 's/^#include "([a-z]+)\/.*/\1/' <<<"$text")
    [[ -n "${may_use[$included]+known}" ]] || continue
    if [[ "$allowed" != *" $included "* ]]; then
      echo "$file:$line: $folder includes $included, which it may not use"
      breaches=$((breaches + 1))
    fi
  done < <(grep -rnE '^#include "[a-z]+/' "$folder" --include='*.cpp' --include='*.h' || true)
done

if ((breaches > 0)); then
  echo "$breaches include(s) break the layers" >&2
  exit 1
fi
echo "layers hold"
