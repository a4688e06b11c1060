#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (window tests on a private Xvfb).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/setup.sh"
"$here/build.sh"
. "$here/xvfb.sh"
start_xvfb
cd "$here/.."
ctest --preset default -j "$(nproc)"
