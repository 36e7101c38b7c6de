#!/usr/bin/env bash
# Writes a disk of shortcuts large enough that walking it in the program
# seeker takes some seconds: 40 x 40 folders with a shortcut each, every one
# with 30 empty subfolders (49 641 folders, 1 600 shortcuts).
#
#   make-program-tree.sh DIR
set -euo pipefail
root=$1
mkdir -p "$root"
cd "$root"
mkdir -p Vendor{00..39}/Suite{00..39}/Part{00..29}
touch Vendor{00..39}/Suite{00..39}/Program.lnk
