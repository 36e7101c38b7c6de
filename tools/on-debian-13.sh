#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Omni ZAX developers
#
# Tries the checkout on a fresh Debian 13 (trixie) as a new user would:
# debootstrap makes the system in FOLDER (a new temporary folder unless
# given; a given one must be empty or missing, and is kept), the checkout is
# copied in, the README's ./test runs there as root, then ./run --console as
# a plain user on a few lines. Exits non-zero when either fails. Not part of
# ./test: it takes many minutes and the network. Run it as root.
#
#   tools/on-debian-13.sh [FOLDER]
#
# /proc, /sys, /dev/pts and /dev/shm are mounted in the root in a mount
# namespace of the script's own, so they are gone when it ends, however it
# ends; on a normal end they are unmounted first.
set -euo pipefail

[ "$(id -u)" -eq 0 ] || { echo "on-debian-13: run as root (debootstrap, chroot)" >&2; exit 2; }
checkout=$(cd "$(dirname "$0")/.." && pwd)

# Once more in a mount namespace of our own, whose mounts no one else sees.
if [ -z "${ZAX_OWN_MOUNTS:-}" ]; then
  exec unshare --mount --propagation private -- env ZAX_OWN_MOUNTS=1 "$0" "$@"
fi

if [ -n "${1:-}" ]; then
  root=$(realpath -m "$1")
  keep=yes
  mkdir -p "$root"
  [ -z "$(ls -A "$root")" ] || { echo "on-debian-13: $root is not empty" >&2; exit 2; }
else
  root=$(mktemp -d "${TMPDIR:-/tmp}/zax-trixie.XXXXXX")
  chmod 755 "$root"  # the root folder of a system: its plain users run programs below it
  keep=no
fi

mounted=()
debootstrap_log=$(mktemp "${TMPDIR:-/tmp}/zax-debootstrap.XXXXXX")
cleanup() {
  local status=$?
  for (( i=${#mounted[@]} - 1; i >= 0; i-- )); do
    umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" 2>/dev/null || true
  done
  rm -f "$debootstrap_log"
  [ "$keep" = yes ] || rm -rf --one-file-system "$root"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

begun=$(date +%s)
say() { echo "on-debian-13: $* ($(( $(date +%s) - begun )) s)"; }
mount_in() { # TYPE SOURCE PLACE [OPTIONS]
  mkdir -p "$root/$3"
  mount -t "$1" ${4:+-o "$4"} "$2" "$root/$3"
  mounted+=("$root/$3")
}

say "making Debian 13 in $root"
debootstrap --variant=minbase trixie "$root" http://deb.debian.org/debian >"$debootstrap_log" 2>&1 ||
  { tail -20 "$debootstrap_log" >&2; echo "on-debian-13: debootstrap failed" >&2; exit 1; }

mount_in proc proc proc
mount_in sysfs sysfs sys ro
mount_in devpts devpts dev/pts newinstance,ptmxmode=0666
mount_in tmpfs shm dev/shm mode=1777
[ -e "$root/dev/ptmx" ] || ln -s pts/ptmx "$root/dev/ptmx"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# What a booted system has: a machine id (D-Bus wants one).
tr -d '-' </proc/sys/kernel/random/uuid >"$root/etc/machine-id"

# The checkout as git sees it (its changes and new files too), without its builds.
mkdir -p "$root/root/omnizax"
(cd "$checkout" && git ls-files -z --cached --others --exclude-standard |
  tar --null --ignore-failed-read -T - -cf - 2>/dev/null) | tar -C "$root/root/omnizax" -xf -

in_root() { # USER COMMAND: a clean environment, as a login would give
  local user=$1 home=/root
  shift
  [ "$user" = root ] || home=/home/$user
  chroot "$root" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME="$home" USER="$user" LANG=C.UTF-8 TERM=dumb \
    runuser -u "$user" -- bash -c "$*"
}

# Debian 13's lintian, which the package test runs where it is installed.
in_root root "apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q lintian" \
  >"$root/root/lintian-install.log" 2>&1 || { tail "$root/root/lintian-install.log"; exit 1; }

say "./test as root"
test_status=0
in_root root "cd /root/omnizax && ./test" >"$root/root/test.log" 2>&1 || test_status=$?
tail -25 "$root/root/test.log"
say "./test ended with $test_status (its output: $root/root/test.log)"

say "./run --console as a plain user"
in_root root "useradd --create-home zax && chown -R zax: /root/omnizax && chmod o+x /root"
console_status=0
console=$(printf 'Hello\nHow far away is the moon?\n' |
  in_root zax "cd /root/omnizax && ./run --console --name BOB --gender M --seed 1" 2>&1) ||
  console_status=$?
echo "$console"
if [ "$console_status" -eq 0 ] && grep -qx 'HI!  TYPE TO ME.' <<<"$console" &&
   grep -qx 'ABOUT 239,000 MILES.' <<<"$console"; then
  say "./run --console answered"
else
  say "./run --console did not answer as it should (status $console_status)"
  console_status=1
fi

[ "$test_status" -eq 0 ] && [ "$console_status" -eq 0 ] || exit 1
say "passed"
