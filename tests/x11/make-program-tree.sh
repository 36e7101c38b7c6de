#!/usr/bin/env bash
# Writes a disk of shortcuts large enough that walking it in the program
# seeker takes some seconds: 40 x 40 folders with a shortcut each, every one
# with 30 empty subfolders (49 641 folders, 1 600 shortcuts), in a fresh
# folder whose path it prints. The folder lies in /dev/shm when that is
# there: removing this many folders from a disk can take minutes.
#
#   disk=$(make-program-tree.sh)      the caller removes "$disk" afterwards
set -euo pipefail
parent=${TMPDIR:-/tmp}
[ -d /dev/shm ] && [ -w /dev/shm ] && parent=/dev/shm
root=$(mktemp -d "$parent/zax-disk.XXXXXX")
cd "$root"
mkdir -p Vendor{00..39}/Suite{00..39}/Part{00..29}
touch Vendor{00..39}/Suite{00..39}/Program.lnk
echo "$root"
