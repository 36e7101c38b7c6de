#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Omni ZAX developers
#
# The speech program's package zip is the same, byte for byte, whatever the
# time zone of the machine that builds it: a zip keeps its date and hour in
# local time, so the packer keeps them in universal time.
#
#   zip_times_everywhere.sh ZIP_PACKAGE
set -eu
zip_package=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'read me\r\n' > "$work/README.TXT"
# 2001-09-09 01:46:40 UTC: another day and hour nine hours east.
for zone in UTC JST-9 EST5EDT; do
  TZ=$zone "$zip_package" "$work/$zone.zip" 1000000000 "$work/README.TXT"
done
cmp "$work/UTC.zip" "$work/JST-9.zip"
cmp "$work/UTC.zip" "$work/EST5EDT.zip"
# Any time from the first second on is a time to give.
"$zip_package" "$work/first.zip" 0 "$work/README.TXT"
# Called wrongly, it says how to call it and makes nothing.
for wrong in "" "$work/none.zip" "$work/none.zip 12x $work/README.TXT" \
             "$work/none.zip 1000000000"; do
  status=0
  # shellcheck disable=SC2086 # the words of each wrong call apart
  "$zip_package" $wrong 2>/dev/null || status=$?
  [ "$status" -eq 2 ] || { echo "zip_package $wrong: exit $status, not 2" >&2; exit 1; }
done
[ ! -e "$work/none.zip" ] || { echo "a wrong call left an archive" >&2; exit 1; }
echo "the same zip in every time zone"
