#!/usr/bin/env bash
# Runs buoyancy-trace of two builds over a table of parameter sets and demands byte-for-byte the
# same output (standard output, standard error and exit status).
# Usage: same_trace.sh REFERENCE CANDIDATE...   (CANDIDATE may be a launcher and a program,
#        e.g. "qemu-aarch64 -L /usr/aarch64-linux-gnu build/aarch64/.../buoyancy-trace")
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
reference=$1
shift
candidate=("$@")

cases=(
  "--exact --settling-per-step 0"
  "--exact --settling-per-step 1"
  "--exact --settling-per-step 2"
  "--exact --settling-per-step 3"
  "--exact --mass 50"
  "--exact --radius 0"
  "--exact --radius 0.5"
  "--exact --radius -0.4"
  "--exact --radius 0.11 --mass 0.001"
  "--exact --mass 1E-4930"
  "--exact --mass 1E-4940"
  "--exact --density 4E4931"
  "--exact --density 1E-3 --radius 0.33"
  "--exact --separator , --radius 0,2 --mass 3,7"
  "--exact --separator ٫ --radius 0٫2 --mass 3٫7"
  "--exact --steps 100000"
  "--steps 100000"
  "--format json --exact --radius 0.12345678901234567890123"
  "--format json --mass 0.000123456789 --density 1E20"
  "--format json --separator , --radius 0,7"
  "--compare --settling-per-step 1,2,3 --exact"
  "--compare --ball wood --ball ice --ball steel --liquid honey"
  "--exact --radius 12345678901234567890E-20 --mass 9.99999999999999999999"
  "--radius 0,15"
  "--radius 1E5000"
  "--list-presets"
  # A record of a live run on the x87 desktop (Go!, a Go! with an oversized radius whose box
  # stayed open while the timers ran, Restart), replayed.
  "--replay $here/live_record.csv"
)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
for arguments in "${cases[@]}"; do
  read -r -a args <<<"$arguments"
  "$reference" "${args[@]}" >"$work/ref.out" 2>"$work/ref.err"
  echo "status $?" >>"$work/ref.err"
  "${candidate[@]}" "${args[@]}" >"$work/new.out" 2>"$work/new.err"
  echo "status $?" >>"$work/new.err"
  if cmp -s "$work/ref.out" "$work/new.out" && cmp -s "$work/ref.err" "$work/new.err"; then
    echo "same  $(wc -c <"$work/ref.out") bytes  $arguments"
  else
    echo "DIFFERENT  $arguments"
    diff <(head -c 100000 "$work/ref.out") <(head -c 100000 "$work/new.out") | head -5
    diff "$work/ref.err" "$work/new.err" | head -5
    failures=$((failures + 1))
  fi
done
echo "${#cases[@]} parameter sets, $failures different"
[ "$failures" -eq 0 ]
