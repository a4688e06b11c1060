#!/usr/bin/env bash
# The gate: installs what is missing, then configures, builds and runs everything the project
# proves, as `cmake --workflow --preset gate` (see "Tests" in the README): this build with
# warnings as errors and every test of it (the window tests on a private Xvfb that the tests
# start themselves, the web edition's tests in Chromium, Firefox, WebKitGTK and node), the simulation and
# buoyancy-trace suites under AddressSanitizer and UBSan, and a bounded fuzz run of the number
# text. Each step below is one separate stage.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here/.."
step() { echo "== $*" >&2; }

step "install missing packages"
"$here/setup.sh"

step "the web edition (emscripten) and the browser drivers its tests use"
"$here/build-web.sh"
# No browser is downloaded: the tests use the system's Chromium, Firefox ESR and WebKitGTK
# (scripts/packages-web.txt).
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --ignore-scripts --loglevel=error
# The gate's web tests then run instead of reporting themselves skipped.
export BUOYANCY_WEB_REQUIRED=1
# The desktop tests (weston, icewm, fluxbox, xfwm4) run too: setup.sh installed their programs.
export BUOYANCY_DESKTOPS_REQUIRED=1

step "build and test every build of the gate"
# Qt wants a private runtime directory; one of our own when the session has none.
. "$here/xvfb.sh"
runtime_dir
cmake --workflow --preset gate

# Further stages (what cannot run as a test of the gate build) go here, one `step` each.
