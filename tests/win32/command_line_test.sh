#!/bin/sh
# buoyancy.exe's command line as a user gives it, under wine with no display: --help and
# --version print and end with 0, anything it does not know ends with one line on standard
# error and status 2, and an unknown language is said in one line while the program starts.
#   command_line_test.sh WINE_RUN PROGRAM.exe VERSION
wine_run=$1 program=$2 version=$3
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
failed=0
name=buoyancy.exe
run_program() { env -u DISPLAY timeout 60 "$wine_run" "$program" "$@"; }
. "$(cd "$(dirname "$0")" && pwd)/../common/command_line_case.sh"
#     status output             errors arguments
case_ 0 '^  --language CODE'   0 --help
case_ 0 'de, en or original'   0 --help
case_ 0 "^buoyancy $version" 0 --version
case_ 0 "^buoyancy $version" 0 --language de --version
case_ 2 ''                     1 --foo
case_ 2 ''                     1 bar
case_ 2 ''                     1 -
case_ 2 ''                     1 --help --foo
case_ 2 ''                     1 --version=2
# Qt's options are no options of this window.
case_ 2 ''                     1 -platform offscreen
# A failed write is not success.
env -u DISPLAY "$wine_run" "$program" --help >/dev/full 2>"$err"
rc=$?
if [ "$rc" -ne 1 ] || [ "$(wc -l <"$err")" -ne 1 ]; then
  echo "--help into a full disk: status $rc"; cat "$err"; failed=1
fi
exit "$failed"
