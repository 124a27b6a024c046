#!/usr/bin/env bash
# The web edition: installs what is missing (Debian's emscripten, node),
# builds the static site into build-web/site/ (index.html, orvale.js,
# orvale.wasm, the samples, the help file, the icons, the manifest, the
# service worker and the compressed copies) and serves it on
# http://127.0.0.1:8080/ (this machine only). Ctrl+C stops the server.
#
#   scripts/web.sh                 build and serve
#   scripts/web.sh --port 9000     another port (PORT=9000 does the same)
#   scripts/web.sh --build-only    build only (the test command uses this)
set -euo pipefail
cd "$(dirname "$0")/.."

build_only=false
port=${PORT:-8080}
while [ $# -gt 0 ]; do
  case "$1" in
    --build-only) build_only=true ;;
    --port) port=${2:-}; shift ;;
    --port=*) port=${1#--port=} ;;
    *) echo "usage: scripts/web.sh [--build-only] [--port N]" >&2; exit 64 ;;
  esac
  shift
done
if ! [[ "$port" =~ ^[0-9]+$ ]]; then
  echo "scripts/web.sh: --port needs a number, not '$port'" >&2
  exit 64
fi

echo "== Checking for Emscripten and Node"
bash scripts/install-deps.sh web
# Debian's emscripten runs on Debian's node modules; a node from elsewhere
# does not look there by itself.
if [ -z "${NODE_PATH:-}" ] && [ -d /usr/share/nodejs ]; then
  export NODE_PATH=/usr/share/nodejs
fi
if [ ! -f build-web/CMakeCache.txt ]; then
  echo "== Configuring the web build in build-web/"
  log=$(mktemp)
  emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DORVALE_TESTS=OFF -DORVALE_BENCH=OFF >"$log" 2>&1 ||
    { cat "$log"; rm -f "$log"; exit 1; }
  rm -f "$log"
fi
echo "== Building the web edition with Emscripten (a few minutes the first time, seconds after)"
# The build's own progress lines, indented; errors come as they are.
set -o pipefail
cmake --build build-web -j"${JOBS:-$(nproc)}" --target site | sed -un 's/^\(\[ *[0-9]*%\] .*\)/  \1/p'
echo "The web edition is in build-web/site/"
$build_only && exit 0
echo "== Serving it"
exec node web/serve.mjs build-web/site --port "$port"
