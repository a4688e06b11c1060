#!/usr/bin/env bash
# buoyancy --record as a user runs it: Go!, a Go! with a new density, Restart, Exit, and the
# file replays identically; killed in the middle of a run, the file still ends with whole lines
# that replay identically.
#   record_flag_test.sh PROGRAM TRACE DISPLAY_FILE
set -uo pipefail
program=$1 trace=$2
DISPLAY=$(cat "$3") || exit 1
export DISPLAY QT_QPA_PLATFORM=xcb
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/xvfb.sh"
. "$here/../../scripts/window_driver.sh"
runtime_dir fresh
dir=$(mktemp -d)
on_exit "rm -rf '$dir'"
failed=0

# replays FILE WHAT: buoyancy-trace --replay says identical.
replays() {
  local out
  out=$("$trace" --replay "$1" 2>&1)
  if [ "$?" -ne 0 ] || [ "$out" != identical ]; then
    echo "$2: --replay said: $out"; tail -n 3 "$1"; failed=1
  fi
}

"$program" --record "$dir/run.csv" 2>"$dir/err" &
pid=$!
on_exit "kill $pid 2>/dev/null"
wait_for_window "$pid" || { echo "no window"; cat "$dir/err"; exit 1; }
sleep 0.5
press_go
sleep 1.5
set_field density 1200
press_go
sleep 1
press_restart
sleep 0.3
press_exit
for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
[ "$(grep -c '^#go,' "$dir/run.csv")" -eq 2 ] || { echo "not two Go!s:"; grep '^#' "$dir/run.csv"; failed=1; }
grep -q '^#go,[0-9]*,"[^"]*","1200",' "$dir/run.csv" || { echo "the new density is not in the record"; failed=1; }
grep -q '^#end,restart,' "$dir/run.csv" || { echo "no Restart in the record"; failed=1; }
replays "$dir/run.csv" "Go!, Go!, Restart, Exit"

# Killed while the ball moves: every line written is whole.
"$program" --record "$dir/killed.csv" 2>>"$dir/err" &
pid=$!
wait_for_window "$pid" || { echo "no window"; cat "$dir/err"; exit 1; }
sleep 0.5
press_go
sleep 1.5
kill -KILL "$pid"
wait "$pid" 2>/dev/null
[ "$(tail -c 1 "$dir/killed.csv" | od -An -c | tr -d ' ')" = '\n' ] \
  || { echo "the killed record ends in the middle of a line"; failed=1; }
[ "$(grep -vc '^#' "$dir/killed.csv")" -gt 20 ] || { echo "few rows before the kill"; failed=1; }
replays "$dir/killed.csv" "killed"
exit "$failed"
