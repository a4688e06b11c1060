#!/usr/bin/env bash
# Runs a Windows test driver under wine in a desktop of its own (wine's virtual desktop, named
# for this run) on a private Xvfb, so that no other wine program of the prefix shares its
# windows, focus or display, and reports its GoogleTest result.
#   in_desktop.sh WINE_RUN DRIVER.exe PROGRAM.exe [gtest options]
# WINE_RUN runs a Windows program in the build tree's prefix. Exits with the driver's verdict.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
wine_run=$1 driver=$2 program=$3
shift 3
# shellcheck source=SCRIPTDIR/../../scripts/xvfb.sh
. "$here/../../scripts/xvfb.sh"
start_xvfb
# The drive wine maps to the root folder.
windows_path() { printf 'Z:%s' "${1//\//\\}"; }
work=$(mktemp -d)
on_exit "rm -rf '$work'"
# The desktop's own explorer starts the driver and ends when its last window closes. Now and
# then, on a loaded machine, wine's explorer fails to start it at all ("ShellExecuteEx failed")
# and the driver never runs: then, and only then, it is started once more.
for attempt in 1 2; do
  status=0
  timeout 600 "$wine_run" explorer "/desktop=buoyancy-test-$$-$attempt,1280x1024" \
    "$(windows_path "$driver")" "$(windows_path "$program")" --log "$(windows_path "$work/log")" \
    "--gtest_output=xml:$(windows_path "$work/result.xml")" "$@" || status=$?
  if [ -e "$work/log" ] || [ -e "$work/result.xml" ]; then break; fi
  echo "in_desktop.sh: wine did not start the driver (status $status)" >&2
done
[ -f "$work/log" ] && cat "$work/log"
if [ ! -f "$work/result.xml" ]; then
  echo "in_desktop.sh: the driver wrote no result (wine ended with status $status)" >&2
  exit 1
fi
# Every test ran and none failed.
if grep -q '<testsuites tests="[1-9][0-9]*" failures="0" disabled="0" errors="0"' \
  "$work/result.xml"; then
  exit 0
fi
exit 1
