#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the whole suite (window tests on a
# private Xvfb), the same suite under AddressSanitizer and UBSan, a one-minute fuzz run of the
# number text conversions, and a one-minute soak of the window.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root="$here/.."
"$here/setup.sh"
. "$here/xvfb.sh"
start_xvfb
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
cd "$root"

echo "== build and test" >&2
"$here/build.sh"
ctest --preset default -j "$(nproc)"

echo "== build and test under AddressSanitizer and UBSan" >&2
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan -j "$(nproc)"

echo "== fuzz the number text conversions" >&2
fuzz/run.sh 60

echo "== soak the window" >&2
"$here/soak.sh" --seconds 60

echo "== the web edition: the page in Chromium, buoyancy-trace.js beside the desktop tool" >&2
"$here/test-web.sh"
