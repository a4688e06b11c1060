#!/usr/bin/env bash
# Runs the program on a private virtual display, presses Go! as a user would, and saves
# screenshots before Go!, while the ball rises and once it floats. Prints their directory.
set -euo pipefail
program=${1:?usage: headless-demo.sh PROGRAM}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb.sh"
. "$here/window_driver.sh"
start_xvfb
out=$(mktemp -d "${TMPDIR:-/tmp}/buoyancy-demo.XXXXXX")

"$program" >"$out/program.log" 2>&1 &
pid=$!
on_exit "kill $pid"

wait_for_window "$pid" || { echo "the window did not appear; see $out/program.log" >&2; exit 1; }
sleep 1

shot() { import -window "$WID" "$out/$1.png"; }

shot 1-before-go
press_go
sleep 0.6
shot 2-rising
sleep 6
shot 3-floating
press_exit
for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
echo "screenshots in $out"
