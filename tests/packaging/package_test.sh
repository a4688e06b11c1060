#!/usr/bin/env bash
# Checks the menu entry with desktop-file-validate, builds the Debian package with CPack and
# checks what it holds and depends on, that lintian finds no error or warning in it, and that
# its AppStream metadata validates.
# usage: package_test.sh CPACK BUILD_DIR SOURCE_DIR WITH_WINDOW(0|1)
set -euo pipefail
cpack_command=$1 build=$2 source=$3 with_window=$4
work=$(mktemp -d "${TMPDIR:-/tmp}/buoyancy-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "package test: $*" >&2; exit 1; }

report=$(desktop-file-validate "$source/packaging/buoyancy.desktop" 2>&1) \
  || fail "buoyancy.desktop: $report"
[ -z "$report" ] || fail "buoyancy.desktop: $report"

"$cpack_command" -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(find "$work" -maxdepth 1 -name '*.deb' | head -n 1)
[ -n "$deb" ] || fail "cpack made no .deb"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
expect() { printf '%s\n' "$contents" | grep -qx "$1" || fail "$1 missing from $(basename "$deb")"; }
expect ./usr/bin/buoyancy-trace
expect ./usr/share/man/man1/buoyancy-trace.1.gz
expect ./usr/share/doc/buoyancy/copyright
expect ./usr/share/doc/buoyancy/changelog.gz
if [ "$with_window" = 1 ]; then
  expect ./usr/bin/buoyancy
  expect ./usr/share/man/man1/buoyancy.1.gz
  expect ./usr/share/applications/buoyancy.desktop
  expect ./usr/share/icons/hicolor/scalable/apps/buoyancy.svg
  metainfo=$(printf '%s\n' "$contents" | grep '^\./usr/share/metainfo/.*\.metainfo\.xml$') \
    || fail "no AppStream metadata in $(basename "$deb")"
  dpkg-deb -x "$deb" "$work/root"
  report=$(appstreamcli validate --no-net "$work/root/$metainfo" 2>&1) \
    || fail "$metainfo: $report"
fi

# Debian's own checker: no error and no warning (informational notes are not counted).
findings=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -E '^[EW]: ' || true)
[ -z "$findings" ] || fail "lintian: $findings"

[ "$(dpkg-deb -f "$deb" Package)" = buoyancy ] || fail "wrong package name"
depends=$(dpkg-deb -f "$deb" Depends)
printf '%s\n' "$depends" | grep -q 'libqt6charts6' || fail "no dependency on Qt Charts: $depends"
echo "package test: $(basename "$deb") holds what it should"
