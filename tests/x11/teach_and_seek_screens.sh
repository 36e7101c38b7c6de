#!/usr/bin/env bash
# The first start on a data folder without PROGRAMS.DAT, and teaching, as a
# user does them on a desktop (run it under with-desktop.sh):
#   the program seeker walks a generated disk and counts, then the main menu;
#   a new person types "Rover ran away", teaches "That's too bad" as a phrase,
#   and "I think rover ran away again" is answered with it;
#   the knowledge editor shows the taught record; the program list is updated.
# Screenshots of each step go to OUT_DIR as PNGs, for a person to look at.
#
#   teach_and_seek_screens.sh OMNIZAX OUT_DIR
set -euo pipefail
omnizax=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
work=$(mktemp -d "${TMPDIR:-/tmp}/zax-teach-seek.XXXXXX")
disk=""
program_pid=""
finish() {
  [ -n "$program_pid" ] && kill -CONT "$program_pid" 2>/dev/null || true
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work" ${disk:+"$disk"}
}
trap finish EXIT

fail() {
  echo "teach_and_seek_screens: $*" >&2
  echo "active window: $(xdotool getactivewindow getwindowname 2>/dev/null || echo none)" >&2
  import -window root "$out/failure.png" 2>/dev/null || true
  cat "$work/omnizax.log" >&2 || true
  exit 1
}

# Waits until the active window is titled TITLE and is not window NOT_ID;
# prints its id. A busy machine gets two minutes.
active_window() {  # TITLE [NOT_ID]
  local id name deadline=$((SECONDS + 120))
  while [ "$SECONDS" -lt "$deadline" ]; do
    id=$(xdotool getactivewindow 2>/dev/null || true)
    name=$(xdotool getwindowname "$id" 2>/dev/null || true)
    if [ "$name" = "$1" ] && [ "$id" != "${2:-}" ]; then
      echo "$id"
      return
    fi
    sleep 0.1
  done
  fail "no active window titled \"$1\""
}

# Chooses ITEM_KEY in the menu of Alt+MENU_KEY. No wait between the two:
# the program handles its keys in order, and the menu opened by the first
# takes the second.
menu_item() { keys "alt+$1" "$2"; }

shot() { import -window root "$out/$1.png"; }
# A shot with the program held still, so that it shows the walk where it is
# however fast the walk goes.
frozen_shot() {
  kill -STOP "$program_pid"
  shot "$1"
  kill -CONT "$program_pid"
}
keys() { xdotool key --delay 60 "$@"; }
type_text() { xdotool type --delay 30 "$1"; }

disk=$("$here/make-program-tree.sh")
mkdir -p "$work/data"
"$omnizax" --data "$work/data" --scan-root "$disk" --seed 7 >"$work/omnizax.log" 2>&1 &
program_pid=$!

# First use: the seeker counts while it walks; two shots show the count move.
seeker=$(active_window "PREPARING OMNI ZAX FOR FIRST USE.")
sleep 0.3
frozen_shot seeker-first-use-walking
sleep 0.3
frozen_shot seeker-first-use-walking-later
[ "$(xdotool getactivewindow)" = "$seeker" ] || fail "the walk ended before the second shot"
changed=$(compare -metric AE "$out/seeker-first-use-walking.png" \
  "$out/seeker-first-use-walking-later.png" null: 2>&1 || true)
[ "${changed%% *}" != "0" ] || fail "nothing moved in the seeker while it walked"

complete=$(active_window "Omni ZAX" "$seeker")
[ -f "$work/data/PROGRAMS.DAT" ] || fail "PROGRAMS.DAT was not written before the main menu"
shot seeker-complete-message
keys Return
active_window "Omni ZAX" "$complete" >/dev/null

# A new person, then the chat.
keys alt+n
active_window "Make New Person (File)" >/dev/null
keys alt+m
active_window "Omni ZAX" >/dev/null
type_text "Tester"
keys Return
chat=$(active_window "Omni Zax")
type_text "Rover ran away"
keys Return
sleep 0.5

# Teach a phrase: the reply, then Tab to "Sentence", Right to "Phrase", Space.
menu_item l t
teach=$(active_window "Teach ZAX")
type_text "That's too bad"
keys Tab Right space
sleep 0.3
shot teach-window
keys Return
active_window "Omni Zax" "$teach" >/dev/null
printf 'True\r\nROVER RAN AWAY\r\nTHAT%sS TOO BAD\r\n' "'" >"$work/taught"
cmp -s "$work/taught" "$work/data/LEARN.DAT" || fail "LEARN.DAT: $(od -c "$work/data/LEARN.DAT")"
type_text "I think rover ran away again"
keys Return
sleep 0.5
shot chat-answers-with-the-taught-phrase

# The knowledge editor on the taught record; Escape closes it.
menu_item l e
editor=$(active_window "EDIT ZAX'S KNOWLEDGE FILE")
sleep 0.3
shot knowledge-editor
keys Escape
active_window "Omni Zax" "$editor" >/dev/null
[ ! -e "$work/data/LEARNTMP.TMP" ] || fail "the editor's working copy was left behind"

# Update the program list from the chat window.
rm "$work/data/PROGRAMS.DAT"
menu_item l l
update=$(active_window "Omni ZAX program Seeker.")
sleep 0.3
frozen_shot seeker-update-walking
active_window "Omni ZAX" "$update" >/dev/null
keys Return
active_window "Omni Zax" >/dev/null
records=$(($(wc -l <"$work/data/PROGRAMS.DAT") / 2))
[ "$records" = 1600 ] || fail "PROGRAMS.DAT holds $records records, not 1600"
echo "screenshots in $out"
