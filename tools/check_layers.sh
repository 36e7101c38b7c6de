#!/usr/bin/env bash
# Checks that each folder includes only its own headers and those of the
# folders below it (the picture in CMakeLists.txt). The libraries' links keep
# the linker from resolving an upward call; this catches the header-only
# uses (a struct, an inline function) that the linker never sees.
# Usage: tools/check_layers.sh [source folder]; exit 1 names each breach.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# folder: the folders it may include besides itself.
declare -A below=(
  [base]=""
  [knowledge]="base"
  [launcher]="base"
  [engine]="knowledge launcher base"
  [persons]="engine knowledge launcher base"
  [platform]="launcher base"
  [app]="persons engine knowledge launcher platform base"
  [desktop]="engine knowledge launcher platform base"
  [qtshared]=""
  [ui]="app desktop persons engine knowledge launcher platform base qtshared"
  [speech]="base qtshared"
  [setup]="base qtshared"
)

breaches=0
for folder in "${!below[@]}"; do
  allowed=" $folder ${below[$folder]} "
  while IFS=: read -r file line text; do
    # main() assembles every layer; it is the one file allowed above its folder.
    [[ "$file" == app/main.cpp ]] && continue
    included=$(sed -E 's/^#include "([a-z]+)\/.*/\1/' <<<"$text")
    [[ -n "${below[$included]+known}" ]] || continue
    if [[ "$allowed" != *" $included "* ]]; then
      echo "$file:$line: $folder includes $included, which is not below it"
      breaches=$((breaches + 1))
    fi
  done < <(grep -rnE '^#include "[a-z]+/' "$folder" --include='*.cpp' --include='*.h' || true)
done

if ((breaches > 0)); then
  echo "$breaches include(s) break the layers" >&2
  exit 1
fi
echo "layers hold"
