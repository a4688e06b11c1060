#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks that the programs, the man page and,
# with the window, the menu entry and icon are where a desktop looks for them, and work.
# usage: install_test.sh CMAKE BUILD_DIR WITH_WINDOW(0|1)
set -euo pipefail
cmake_command=$1 build=$2 with_window=$3
prefix=$(mktemp -d "${TMPDIR:-/tmp}/buoyancy-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
fail() { echo "install test: $*" >&2; exit 1; }

"$cmake_command" --install "$build" --prefix "$prefix" >/dev/null

trace=$prefix/bin/buoyancy-trace
[ -x "$trace" ] || fail "no executable $trace"
rows=$("$trace" --steps 2 --liquid water --ball wood)
[ "$(printf '%s\n' "$rows" | head -n 1)" = \
  "step,time,density,radius,mass,volume,height,step_shift,velocity,time_step,settle_level,settling" ] \
  || fail "the installed tool writes no CSV header: $rows"
[ "$(printf '%s\n' "$rows" | wc -l)" -eq 4 ] || fail "expected 3 rows: $rows"

"$trace" --steps 10 --no-csv --plot "$prefix/chart.svg"
file "$prefix/chart.svg" | grep -q 'SVG' || fail "the installed tool draws no SVG"

man_page=$prefix/share/man/man1/buoyancy-trace.1
[ -f "$man_page" ] || fail "no man page $man_page"
warnings=$(MANWIDTH=80 man --warnings -l "$man_page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man page warnings: $warnings"
MANWIDTH=80 man -l "$man_page" 2>/dev/null | grep -q -- '--compare' || fail "man page lacks --compare"

desktop=$prefix/share/applications/buoyancy.desktop
icon=$prefix/share/icons/hicolor/scalable/apps/buoyancy.svg
if [ "$with_window" = 1 ]; then
  [ -x "$prefix/bin/buoyancy" ] || fail "no executable $prefix/bin/buoyancy"
  [ -f "$desktop" ] || fail "no $desktop"
  desktop-file-validate "$desktop" || fail "$desktop does not validate"
  exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  [ -x "$prefix/bin/$exec_name" ] || fail "Exec=$exec_name is not an installed program"
  icon_name=$(sed -n 's/^Icon=//p' "$desktop")
  [ "$icon_name.svg" = "$(basename "$icon")" ] || fail "Icon=$icon_name is not the installed icon"
  file "$icon" | grep -q 'SVG' || fail "$icon is not an SVG image"
else
  [ ! -e "$desktop" ] || fail "a menu entry without the window"
fi
echo "install test: all present in $prefix"
