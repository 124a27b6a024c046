#!/usr/bin/env bash
# The web edition: installs what is missing (Debian's emscripten, node),
# builds the static site into build-web/site/ (index.html, orvale.js,
# orvale.wasm, the samples and the help file) and serves it on
# http://127.0.0.1:8080/ (this machine only). Ctrl+C stops the server.
#
#   scripts/web.sh                 build and serve
#   scripts/web.sh --build-only    build only (the test command uses this)
#   PORT=9000 scripts/web.sh       another port
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh web
# Debian's emscripten runs on Debian's node modules; a node from elsewhere
# does not look there by itself.
if [ -z "${NODE_PATH:-}" ] && [ -d /usr/share/nodejs ]; then
  export NODE_PATH=/usr/share/nodejs
fi
if [ ! -f build-web/CMakeCache.txt ]; then
  log=$(mktemp)
  emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DORVALE_TESTS=OFF -DORVALE_BENCH=OFF >"$log" 2>&1 ||
    { cat "$log"; rm -f "$log"; exit 1; }
  rm -f "$log"
fi
cmake --build build-web -j"${JOBS:-$(nproc)}" --target site >/dev/null
echo "The web edition is in build-web/site/"
[ "${1:-}" = --build-only ] && exit 0
exec node web/serve.mjs build-web/site "${PORT:-8080}"
