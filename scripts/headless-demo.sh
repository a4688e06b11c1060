#!/usr/bin/env bash
# Runs the program on a private virtual display, presses Go! as a user would, and saves
# screenshots before Go!, while the ball rises and once it floats. Prints their directory.
set -euo pipefail
program=${1:?usage: headless-demo.sh PROGRAM}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb.sh"
start_xvfb
out=$(mktemp -d "${TMPDIR:-/tmp}/buoyancy-demo.XXXXXX")

"$program" >"$out/program.log" 2>&1 &
pid=$!
on_exit "kill $pid"

wid=
for _ in $(seq 1 100); do
  wid=$(xdotool search --onlyvisible --name '^Form1$' 2>/dev/null | head -n 1 || true)
  [ -n "$wid" ] && break
  sleep 0.1
done
[ -n "$wid" ] || { echo "the window did not appear; see $out/program.log" >&2; exit 1; }
sleep 1

shot() { import -window "$wid" "$out/$1.png"; }
# Buttons in window coordinates: the panel sits at (-24, 528); Go! at (432, 32) on it,
# Exit at (680, 32), both 25 high.
click() { xdotool mousemove --window "$wid" "$1" 572 click 1; }

shot 1-before-go
click 468
sleep 0.6
shot 2-rising
sleep 6
shot 3-floating
click 708
for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
echo "screenshots in $out"
