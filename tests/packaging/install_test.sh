#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks that the programs, the man pages, the
# copyright and changelog and, with the window, the menu entry, icon and AppStream metadata are
# where a desktop looks for them, and work.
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

# man_page NAME OPTION: the compressed man page of NAME reads without a warning and tells of
# OPTION.
man_page() {
  local page=$prefix/share/man/man1/$1.1.gz warnings
  [ -f "$page" ] || fail "no man page $page"
  gzip -t "$page" || fail "$page is not gzip"
  warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$1 man page warnings: $warnings"
  MANWIDTH=80 man -l "$page" 2>/dev/null | grep -q -- "$2" || fail "$1 man page lacks $2"
}
man_page buoyancy-trace --compare
doc=$prefix/share/doc/buoyancy
[ -f "$doc/copyright" ] || fail "no $doc/copyright"
zcat "$doc/changelog.gz" | head -n 1 | grep -q '^buoyancy (' || fail "no Debian changelog in $doc"

desktop=$prefix/share/applications/buoyancy.desktop
icon=$prefix/share/icons/hicolor/scalable/apps/buoyancy.svg
if [ "$with_window" = 1 ]; then
  [ -x "$prefix/bin/buoyancy" ] || fail "no executable $prefix/bin/buoyancy"
  env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/buoyancy" --help | grep -q -- '--language' \
    || fail "the installed program gives no help without a display"
  man_page buoyancy --language
  # The AppStream metadata: valid, and launching the installed menu entry.
  metainfo=$(find "$prefix/share/metainfo" -name '*.metainfo.xml')
  [ "$(printf '%s\n' "$metainfo" | grep -c .)" -eq 1 ] || fail "not one metainfo file: $metainfo"
  report=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "$metainfo: $report"
  launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
  [ "$launchable" = "$(basename "$desktop")" ] || fail "launchable $launchable is not the menu entry"
  id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo")
  [ "$(basename "$metainfo")" = "$id.metainfo.xml" ] || fail "$metainfo is not named for its id $id"
  [ -f "$desktop" ] || fail "no $desktop"
  desktop-file-validate "$desktop" || fail "$desktop does not validate"
  # The entry's own Exec and its actions' (the run data).
  for exec_name in $(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop"); do
    [ -x "$prefix/bin/$exec_name" ] || fail "Exec=$exec_name is not an installed program"
  done
  icon_name=$(sed -n 's/^Icon=//p' "$desktop")
  [ "$icon_name.svg" = "$(basename "$icon")" ] || fail "Icon=$icon_name is not the installed icon"
  file "$icon" | grep -q 'SVG' || fail "$icon is not an SVG image"
else
  [ ! -e "$desktop" ] || fail "a menu entry without the window"
  [ ! -e "$prefix/share/metainfo" ] || fail "AppStream metadata without the window"
fi
echo "install test: all present in $prefix"
