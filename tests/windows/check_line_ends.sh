#!/usr/bin/env bash
# Checks that buoyancy-trace writes its line ends as given: the rows end in "\n" alone, and the
# radius message keeps its own one "\r\n" (text mode would make it "\r\r\n").
# Usage: check_line_ends.sh TRACE...   (TRACE may be a launcher and a program)
set -uo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$@" --steps 2 --radius 0,7 --separator , >"$work/out" 2>"$work/err"
status=$?
failures=0
[ "$status" -eq 0 ] || { echo "status $status"; failures=$((failures + 1)); }
rows=$(wc -l <"$work/out")
[ "$rows" -eq 4 ] || { echo "$rows lines on standard output, not 4"; failures=$((failures + 1)); }
if grep -q $'\r' "$work/out"; then
  echo "a carriage return on standard output"
  failures=$((failures + 1))
fi
returns=$(tr -cd '\r' <"$work/err" | wc -c)
if [ "$returns" -ne 1 ] || ! grep -q $'size, \r$' "$work/err"; then
  printf 'the radius message has %s carriage returns, not its one "\\r\\n":\n' "$returns"
  od -c "$work/err" | head -5
  failures=$((failures + 1))
fi
[ "$failures" -eq 0 ]
