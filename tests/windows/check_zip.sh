#!/usr/bin/env bash
# Checks the teacher's zip: one folder holding exactly the programs as built, README.txt and
# copyright.txt with Windows line ends, and the trace running from the unpacked folder.
# Usage: check_zip.sh ZIP LAUNCHER EXE...   (LAUNCHER runs a Windows program: the tree's wine-run)
set -uo pipefail
zip=$1
launcher=$2
shift 2
# The trace runs from inside the unpacked folder.
[[ $launcher == */* ]] && launcher=$(cd "$(dirname "$launcher")" && pwd)/$(basename "$launcher")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "$*"
  failures=$((failures + 1))
}

unzip -q "$zip" -d "$work" || { echo "cannot unpack $zip"; exit 1; }
folder=$(basename "$zip" -windows-x86_64.zip)
expected=("$folder/README.txt" "$folder/copyright.txt")
for exe in "$@"; do expected+=("$folder/$(basename "$exe")"); done
listed=$(cd "$work" && find . -type f | sed 's|^\./||' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
[ "$listed" = "$wanted" ] || fail "the zip holds"$'\n'"$listed"$'\n'"not"$'\n'"$wanted"

for exe in "$@"; do
  cmp -s "$exe" "$work/$folder/$(basename "$exe")" || fail "$(basename "$exe") is not the built one"
done
for text in README.txt copyright.txt; do
  file=$work/$folder/$text
  [ -s "$file" ] || { fail "$text is empty or missing"; continue; }
  # Every line, the last one too, ends in CR LF.
  bare=$(tr -d '\r' <"$file" | wc -l)
  crlf=$(grep -c $'\r$' "$file")
  if [ "$bare" -ne "$crlf" ] || [ "$(tail -c 2 "$file" | od -An -c | tr -d ' ')" != '\r\n' ]; then
    fail "$text: not every line ends in CR LF"
  fi
done

trace=$work/$folder/buoyancy-trace.exe
if [ -f "$trace" ]; then
  (cd "$work/$folder" && "$launcher" "$trace" --list-presets) >"$work/presets" ||
    fail "the unpacked buoyancy-trace.exe does not run"
  grep -q '^  water' "$work/presets" || fail "the unpacked buoyancy-trace.exe printed no presets"
fi
[ "$failures" -eq 0 ] && echo "$zip: ${#expected[@]} files as built"
[ "$failures" -eq 0 ]
