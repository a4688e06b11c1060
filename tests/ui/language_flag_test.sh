#!/bin/sh
# The program asked for a language it does not have says so in one line on standard error and
# starts with the original texts; a language it has starts it without a word. Only the
# program's own lines count (Qt may warn of the platform on its own).
#   language_flag_test.sh PROGRAM DISPLAY_FILE
program=$1
DISPLAY=$(cat "$2") || exit 1
export DISPLAY QT_QPA_PLATFORM=xcb
err=$(mktemp)
. "$(cd "$(dirname "$0")" && pwd)/../../scripts/xvfb.sh"
on_exit "rm -f '$err'"
runtime_dir fresh
# runs ENVIRONMENT [ARGUMENT...]: still running after three seconds, so it started (timeout
# then ends it with status 124); leaves its standard error in $err.
runs() {
  setting=$1
  shift
  timeout 3 env "$setting" "$program" "$@" 2>"$err"
  rc=$?
  if [ "$rc" -ne 124 ]; then
    echo "$setting $*: ended with status $rc"; cat "$err"; exit 1
  fi
}
said() { grep -c '^buoyancy: ' "$err"; }
runs BUOYANCY_LANGUAGE=de
if [ "$(said)" -ne 0 ]; then echo "a known language printed:"; cat "$err"; exit 1; fi
runs BUOYANCY_LANGUAGE=de --language original
if [ "$(said)" -ne 0 ]; then echo "--language original printed:"; cat "$err"; exit 1; fi
for case in "BUOYANCY_LANGUAGE=en --language xx" "BUOYANCY_LANGUAGE=xx" "X=1 --language"; do
  # shellcheck disable=SC2086 # the setting, the flag and its value are separate words
  runs $case
  if [ "$(said)" -ne 1 ] || ! grep -q '^buoyancy: .*original texts$' "$err"; then
    echo "$case: not one line on standard error:"; cat "$err"; exit 1
  fi
done
