#!/bin/sh
# buoyancy.exe's command line as a user gives it, under wine with no display: --help and
# --version print and end with 0, anything it does not know ends with one line on standard
# error and status 2, and an unknown language is said in one line while the program starts.
#   command_line_test.sh WINE_RUN PROGRAM.exe VERSION
wine_run=$1 program=$2 version=$3
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
failed=0
# case_ STATUS STDOUT_PATTERN STDERR_LINES ARGUMENT...: the status, standard output matching
# the pattern (empty: nothing written) and how many lines went to standard error.
case_() {
  status=$1 pattern=$2 lines=$3
  shift 3
  env -u DISPLAY timeout 60 "$wine_run" "$program" "$@" >"$out" 2>"$err"
  rc=$?
  ok=1
  [ "$rc" -eq "$status" ] || ok=0
  if [ -z "$pattern" ]; then [ ! -s "$out" ] || ok=0; else grep -q -- "$pattern" "$out" || ok=0; fi
  [ "$(wc -l <"$err")" -eq "$lines" ] || ok=0
  if [ "$lines" -gt 0 ]; then grep -q '^buoyancy: ' "$err" || ok=0; fi
  if [ "$ok" -eq 0 ]; then
    echo "buoyancy.exe $*: status $rc (expected $status), standard output:"; cat "$out"
    echo "standard error:"; cat "$err"
    failed=1
  fi
}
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
