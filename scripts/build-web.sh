#!/usr/bin/env bash
# Installs what the web edition needs, then configures and builds it with emscripten:
# build/web/buoyancy.html (the window as one self-contained page) and
# build/web/buoyancy-trace.js (buoyancy-trace for node). Prints nothing else on success.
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
# Debian's emscripten finds its acorn module through NODE_PATH when node is not Debian's own.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
emcmake cmake --preset wasm >/dev/null
cmake --build --preset wasm -j 2 >&2
