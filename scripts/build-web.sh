#!/usr/bin/env bash
# Installs what the web edition needs, then configures and builds it with emscripten:
# build/web/buoyancy.html (the window as one self-contained page) and
# build/web/buoyancy-trace.js (buoyancy-trace for node). Prints nothing else on success.
# Installs the npm packages of package-lock.json too (npm ci).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/setup.sh"
"$here/setup.sh" "$here/packages-web.txt"
# A Node.js from elsewhere brings its own npm; Debian's comes as a package of its own.
if ! command -v npm >/dev/null 2>&1; then
  echo "setup: installing npm" >&2
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends npm
fi
cd "$here/.."
# The page bundles its chart library (uPlot) from node_modules, as package-lock.json pins it;
# the browser drivers come with it, no browser is downloaded.
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 PUPPETEER_SKIP_DOWNLOAD=1 \
  npm ci --no-audit --no-fund --ignore-scripts --loglevel=error >&2
# Debian's emscripten finds its acorn module through NODE_PATH when node is not Debian's own.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
emcmake cmake --preset wasm >/dev/null
cmake --build --preset wasm -j 2 >&2
