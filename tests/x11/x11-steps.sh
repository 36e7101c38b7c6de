# The steps the end-to-end scripts take on their desktop, sourced by them.

# The id of the visible window titled exactly $1, waiting up to $2 seconds
# (default 20); with $3, only a window of that process. A search that meets
# a window closing meanwhile fails with an X error and is simply tried again.
window() {
  local id pid=()
  [ -n "${3:-}" ] && pid=(--pid "$3")
  for _ in $(seq 1 $((${2:-20} * 10))); do
    id=$(xdotool search --all --onlyvisible "${pid[@]}" --name "^$1\$" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# As window, but shown or not: Omni ZAX starts the speech program minimised.
any_window() {
  local id pid=()
  [ -n "${3:-}" ] && pid=(--pid "$3")
  for _ in $(seq 1 $((${2:-20} * 10))); do
    id=$(xdotool search --all "${pid[@]}" --name "^$1\$" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Waits up to $2 seconds (default 10) until window $1 is no longer shown.
vanishes() {
  for _ in $(seq 1 $((${2:-10} * 10))); do
    xdotool search --all --onlyvisible --name . 2>/dev/null | grep -qx "$1" || return 0
    sleep 0.1
  done
  return 1
}

# Waits up to $2 seconds (default 20) until the active window is titled $1;
# prints its id.
active_window() {
  local id name
  for _ in $(seq 1 $((${2:-20} * 10))); do
    id=$(xdotool getactivewindow 2>/dev/null || true)
    name=$(xdotool getwindowname "$id" 2>/dev/null || true)
    [ "$name" = "$1" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Waits up to $2 seconds (default 10) for the file $1.
appears() {
  for _ in $(seq 1 $((${2:-10} * 10))); do
    [ -e "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# Clicks at (x, y) twips inside the client area of window $1.
click_twips() {
  local info x y
  info=$(xwininfo -id "$1")
  x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
  xdotool mousemove $((x + $2 / 15)) $((y + $3 / 15)) click 1
}

# From the main menu $1, a new person named $2 (New Person, Male, the name)
# into the chat window; prints the chat window's id, or says on standard
# error which window did not come and returns 1.
chat_as_new_person() {
  xdotool windowactivate --sync "$1" key alt+n
  window "Make New Person \(File\)" >/dev/null || { echo "no new-person window" >&2; return 1; }
  xdotool key alt+m
  window "Omni ZAX" >/dev/null
  sleep 0.3
  xdotool type --delay 20 "$2"
  xdotool key Return
  local chat
  chat=$(window "Omni Zax") || { echo "no chat window" >&2; return 1; }
  xdotool windowactivate --sync "$chat"
  echo "$chat"
}

# Makes the data folder $1 one where Omni ZAX starts our speech program $2:
# its menu entry (writing what it says into $1/said) as the one record of
# PROGRAMS.DAT, and ZAX.INI, the first-run setup done.
own_speech_program() {
  mkdir -p "$1/said"
  cat >"$1/cliptalk.desktop" <<ENTRY
[Desktop Entry]
Type=Application
Name=Clip&Talk 2.0
Exec="$2" --wav-dir "$1/said"
ENTRY
  printf 'Clip&Talk 2.0\r\n"%s"\r\n' "$1/cliptalk.desktop" >"$1/PROGRAMS.DAT"
  : >"$1/ZAX.INI"
}

# The process of the speech program that writes into $1/said, waiting up to
# 10 seconds for it.
speech_program_in() {
  local pid
  for _ in $(seq 1 100); do
    pid=$(pgrep -f -- "--wav-dir $1/said" | head -1 || true)
    [ -n "$pid" ] && { echo "$pid"; return 0; }
    sleep 0.1
  done
  return 1
}

# Waits up to 10 seconds until the speech program's name has an owner on
# the session bus.
speech_program_on_bus() {
  for _ in $(seq 1 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.example.ClipTalk 2>/dev/null |
      grep -q 'boolean true' && return 0
    sleep 0.1
  done
  return 1
}

# After Exit: Omni ZAX ($1, started by this shell) ends within 10 seconds,
# with status 0, and the speech program $2 within 5 more; otherwise says
# which did not, on standard error, and returns 1.
both_end() {
  local status=0
  timeout 10 tail --pid="$1" -f /dev/null || { echo "the program did not end" >&2; return 1; }
  wait "$1" || status=$?
  [ "$status" = 0 ] || { echo "the program ended with $status" >&2; return 1; }
  timeout 5 tail --pid="$2" -f /dev/null ||
    { echo "the speech program is still running after Exit" >&2; return 1; }
}
