#!/usr/bin/env bash
# Installs what is missing, builds, and runs the program. Without a usable display it runs a
# headless demonstration on a virtual display and saves screenshots instead.
# With --web it builds the web edition, prints the page's path and opens it in the browser.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ "${1:-}" = "--web" ]; then
  "$here/build-web.sh"
  page="$(cd "$here/.." && pwd)/build/web/buoyancy.html"
  echo "$page"
  if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && command -v xdg-open >/dev/null 2>&1; then
    xdg-open "$page" >/dev/null 2>&1 &
  fi
  exit 0
fi
"$here/setup.sh"
"$here/build.sh"
program="$here/../build/default/ui/buoyancy"
if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec "$program"
fi
exec "$here/headless-demo.sh" "$program"
