#!/bin/sh
# The program started without a reachable X display ends with one clear line and status 1.
program=$1
check() {
  out=$(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE "$@" "$program" 2>&1)
  rc=$?
  lines=$(printf '%s\n' "$out" | wc -l)
  if [ "$rc" -ne 1 ] || [ "$lines" -ne 1 ] || ! printf '%s' "$out" | grep -q '^buoyancy: .*display'; then
    echo "with $*: status $rc, output:"; printf '%s\n' "$out"
    exit 1
  fi
}
check env -u DISPLAY
check env DISPLAY=:4999
