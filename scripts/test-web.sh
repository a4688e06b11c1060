#!/usr/bin/env bash
# The web edition's tests: builds the page and buoyancy-trace.js (scripts/build-web.sh) and the
# desktop build they are compared with, installs the browser drivers from package-lock.json (no
# browser is downloaded: the tests use the system's Chromium, Firefox ESR and WebKitGTK), and
# runs the tests labelled web.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/build-web.sh"
"$here/build.sh"
cd "$here/.."
. "$here/xvfb.sh"
runtime_dir
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --ignore-scripts --loglevel=error
BUOYANCY_WEB_REQUIRED=1 ctest --preset default -L web
