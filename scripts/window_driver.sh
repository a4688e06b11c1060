# Sourced: drives the program's window on the current X display with xdotool, as a user would.
# It clicks the middle of a control, where the designed layout (form/designed_layout.json)
# places it, in window coordinates.

_designed_layout="$(cd "$(dirname "${BASH_SOURCE[0]}")/../form" && pwd)/designed_layout.json"

# wait_for_window PID: sets WID to the visible main window of the program, or fails.
wait_for_window() {
  WID=
  local _
  for _ in $(seq 1 150); do
    WID=$(xdotool search --onlyvisible --pid "$1" --name '^Form1$' 2>/dev/null | head -n 1 || true)
    [ -n "$WID" ] && return 0
    kill -0 "$1" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

click_at() { xdotool mousemove --window "$WID" "$1" "$2" click 1; }

# control_middle NAME: "X Y", the middle of the named control (Edit1, BitBtn1, ...) in window
# pixels, rounded down.
control_middle() {
  jq -er --arg name "$1" '.panel as $panel | .controls[] | select(.name == $name) |
    "\(($panel.left + .left + .width / 2) | floor) \(($panel.top + .top + .height / 2) | floor)"' \
    "$_designed_layout"
}

# click_control NAME: clicks the middle of the named control.
click_control() {
  local place
  place=$(control_middle "$1") || return 1
  click_at "${place% *}" "${place#* }"
}
press_go() { click_control BitBtn1; }
press_restart() { click_control BitBtn2; }
press_exit() { click_control BitBtn3; }

# set_field density|radius|mass TEXT: replaces a field's text by typing.
set_field() {
  case "$1" in
    density) click_control Edit1 ;;
    radius) click_control Edit2 ;;
    mass) click_control Edit3 ;;
    *) return 1 ;;
  esac
  xdotool key --window "$WID" ctrl+a BackSpace
  [ -z "$2" ] || xdotool type --window "$WID" --delay 5 -- "$2"
}

# close_box: gives the open message box (captioned with the program's name) the focus and
# presses Enter in it. Fails if no box is open.
close_box() {
  local box _
  for _ in $(seq 1 50); do
    box=$(xdotool search --onlyvisible --name '^buoyancy$' 2>/dev/null | head -n 1 || true)
    [ -n "$box" ] && break
    sleep 0.1
  done
  [ -n "$box" ] || return 1
  xdotool windowfocus --sync "$box" key Return
}

# rss_kb PID: resident memory in KiB.
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }
