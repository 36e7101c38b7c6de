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
