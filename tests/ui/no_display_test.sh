#!/usr/bin/env bash
# The program started where no display can be reached ends with one line naming what it tried
# and status 1; in a Wayland session whose compositor is gone it opens its window on the X
# display where there is one.
#   no_display_test.sh PROGRAM                 the displays that cannot be reached
#   no_display_test.sh PROGRAM DISPLAY_FILE    the stale Wayland session beside that X display
#   no_display_test.sh PROGRAM --reachable     the desktop it runs on (on_desktop.sh) is used
program=$1
if [ "${2:-}" = --reachable ]; then
  # Still running after three seconds (timeout then ends it with status 124), without a word.
  out=$(timeout 3 "$program" 2>&1)
  rc=$?
  if [ "$rc" -ne 124 ] || printf '%s' "$out" | grep -q '^buoyancy: '; then
    echo "on a reachable display: status $rc"; printf '%s\n' "$out"; exit 1
  fi
  exit 0
fi
. "$(cd "$(dirname "$0")" && pwd)/../../scripts/xvfb.sh"
runtime_dir fresh
# Nothing listens at the runtime folder's Wayland name, as after a compositor has ended.
gone=buoyancy-gone

if [ $# -ge 2 ]; then
  DISPLAY=$(cat "$2") || exit 1
  export DISPLAY
  . "$(cd "$(dirname "$0")" && pwd)/../../scripts/window_driver.sh"
  err=$(mktemp)
  on_exit "rm -f '$err'"
  for session in "WAYLAND_DISPLAY=$gone" "XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=$gone"; do
    # shellcheck disable=SC2086 # the settings are separate words
    env -u QT_QPA_PLATFORM $session "$program" 2>"$err" &
    pid=$!
    if ! wait_for_window "$pid"; then
      echo "with $session: no window on the X display $DISPLAY"; cat "$err"; exit 1
    fi
    kill "$pid"; wait "$pid" 2>/dev/null
    # Qt left to itself would first try the Wayland display and say so.
    if grep -i 'wayland\|wl_display' "$err"; then
      echo "with $session: Qt tried the Wayland display"; exit 1
    fi
  done
  exit 0
fi

# check EXPECTED SETTING...: the program run with the settings ends with status 1 and one line
# on standard error naming what it tried (EXPECTED, a grep pattern).
check() {
  expected=$1
  shift
  out=$(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE "$@" "$program" 2>&1)
  rc=$?
  lines=$(printf '%s\n' "$out" | wc -l)
  if [ "$rc" -ne 1 ] || [ "$lines" -ne 1 ] || ! printf '%s' "$out" | grep -q "^buoyancy: $expected"; then
    echo "with $*: status $rc, output:"; printf '%s\n' "$out"
    exit 1
  fi
}
no_x='no X display .*(DISPLAY is not set)$'
check "$no_x" env -u DISPLAY
check "cannot connect to the X display ':4999'$" env DISPLAY=:4999
# A stale Wayland session: the compositor it names is gone, and there is no X display either.
check "cannot connect to the Wayland display '$gone'; $no_x" env -u DISPLAY WAYLAND_DISPLAY=$gone
check "cannot connect to the Wayland display 'wayland-0'; $no_x" env -u DISPLAY \
  XDG_SESSION_TYPE=wayland
check "cannot connect to the Wayland display '$gone'; cannot connect to the X display ':4999'$" \
  env DISPLAY=:4999 XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=$gone
check "no Wayland display 'wayland-0' .*(XDG_RUNTIME_DIR is not set); $no_x" env -u DISPLAY \
  -u XDG_RUNTIME_DIR XDG_SESSION_TYPE=wayland
# Qt's wayland platform asked for, alone or before X11.
check "cannot connect to the Wayland display '$gone'$" env -u DISPLAY QT_QPA_PLATFORM=wayland \
  WAYLAND_DISPLAY=$gone
check "cannot connect to the Wayland display '$gone'; $no_x" env -u DISPLAY \
  "QT_QPA_PLATFORM=wayland;xcb" WAYLAND_DISPLAY=$gone
