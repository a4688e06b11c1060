#!/bin/sh
# The program's command line, answered without any display: --help and --version print and
# end with 0, anything it does not know ends with one line on standard error and status 2, and
# Qt's own options (with their values) pass to Qt.
#   command_line_test.sh PROGRAM VERSION
program=$1 version=$2
out=$(mktemp) err=$(mktemp)
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$out" "$err" "$XDG_RUNTIME_DIR"' EXIT
failed=0
name=buoyancy
run_program() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
    timeout 10 "$program" "$@"
}
. "$(cd "$(dirname "$0")" && pwd)/../common/command_line_case.sh"
#     status output            errors arguments
case_ 0 '^  --language CODE'  0 --help
case_ 0 '^  --version'        0 --help
case_ 0 "^buoyancy $version\$" 0 --version
case_ 2 ''                    1 --foo
case_ 2 ''                    1 bar
case_ 2 ''                    1 -
case_ 2 ''                    1 --help --foo
case_ 2 ''                    1 --version=2
case_ 2 ''                    1 -platform
# Qt's options and their values are not the program's to refuse.
case_ 0 "^buoyancy $version\$" 0 -platform offscreen -style fusion --version
case_ 0 "^buoyancy $version\$" 0 --display :1 -style=fusion -reverse --version
case_ 0 "^buoyancy $version\$" 0 -qwindowtitle --help --version
case_ 0 "^buoyancy $version\$" 0 --language de --version
# A record that cannot be written is refused before any window (there is no display here).
case_ 2 ''                    1 --record /nonexistent/run.csv
case_ 2 ''                    1 --record /
case_ 2 ''                    1 --record
case_ 0 '^  --record FILE'    0 --help
case_ 0 '^  --data'           0 --help
# A failed write is not success.
env -u DISPLAY "$program" --help >/dev/full 2>"$err"
rc=$?
if [ "$rc" -ne 1 ] || [ "$(wc -l <"$err")" -ne 1 ]; then
  echo "--help into a full disk: status $rc"; cat "$err"; failed=1
fi
# -platform reaches Qt: the window starts on the platform that needs no display, and is still
# running after three seconds (timeout then ends it with 124).
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 3 "$program" -platform offscreen \
  >"$out" 2>"$err"
rc=$?
if [ "$rc" -ne 124 ]; then
  echo "-platform offscreen: ended with status $rc"; cat "$err"; failed=1
fi
# --record reaches the window: the file holds the record's first lines while it runs.
record=$XDG_RUNTIME_DIR/run.csv
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 3 "$program" -platform offscreen \
  --record "$record" --data >"$out" 2>"$err"
rc=$?
if [ "$rc" -ne 124 ] || [ "$(head -n 1 "$record")" != "#buoyancy run record,1,decimal" ]; then
  echo "--record: ended with status $rc, the file begins:"; head -n 2 "$record"; cat "$err"
  failed=1
fi
exit "$failed"
