#!/usr/bin/env bash
# The same numbers on every processor: builds the software-type build (x86-64) and the 64-bit
# ARM cross build, runs their tests (the ARM ones under qemu-aarch64), and compares what their
# buoyancy-trace prints with the x87 build's, byte for byte. Needs build/default built.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here/.."
"$here/setup.sh"
trace=tools/buoyancy-trace/buoyancy-trace
[ -x "build/default/$trace" ] || { echo "test-cross: build/default first (scripts/build.sh)" >&2; exit 1; }

for preset in soft aarch64; do
  echo "== $preset: build and test" >&2
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset" -j "$(nproc)"
done

echo "== software type: buoyancy-trace beside the x87 build" >&2
tests/cross/same_trace.sh "build/default/$trace" "build/soft/$trace"
echo "== aarch64 under qemu: buoyancy-trace beside the x87 build" >&2
tests/cross/same_trace.sh "build/default/$trace" qemu-aarch64 -L /usr/aarch64-linux-gnu \
  "build/aarch64/$trace"
