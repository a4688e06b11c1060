# Sourced: drives the program's window on the current X display with xdotool, as a user would.
# Coordinates are window-relative: the panel sits at (-24, 528), its fields and buttons 32 below
# its top; fields are 21 high, buttons 25.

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
press_go() { click_at 468 572; }
press_restart() { click_at 592 572; }
press_exit() { click_at 708 572; }

# set_field density|radius|mass TEXT: replaces a field's text by typing.
set_field() {
  local x
  case "$1" in
    density) x=76 ;;
    radius) x=208 ;;
    mass) x=340 ;;
  esac
  click_at "$x" 570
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
