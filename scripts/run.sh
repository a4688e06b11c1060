#!/usr/bin/env bash
# Installs what is missing, builds, and runs the program. Without a usable display it runs a
# headless demonstration on a virtual display and saves screenshots instead.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/setup.sh"
"$here/build.sh"
program="$here/../build/default/ui/buoyancy"
if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec "$program"
fi
exec "$here/headless-demo.sh" "$program"
