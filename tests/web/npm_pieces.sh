#!/usr/bin/env bash
# Installs the browser tests' npm pieces (puppeteer-core, pinned in
# package-lock.json) into tests/web/node_modules with npm ci when they are
# missing or older than the lock file. It runs before the web tests (a
# ctest fixture), so a plain `ctest` works on a fresh checkout. With no
# site built there is nothing to test and nothing is fetched; without npm
# or a network it skips (status 77), and so do the web tests, except under
# CI, where that fails.
#
#   npm_pieces.sh SITE_DIR
set -u
here=$(cd "$(dirname "$0")" && pwd)
site=$1
source "$here/../support/skip.sh"
[ -f "$site/orvale.wasm" ] || skip "the web edition is not built ($site/orvale.wasm): run scripts/web.sh --build-only"
stamp=$here/node_modules/.package-lock.json
if [ -f "$stamp" ] && [ ! "$here/package-lock.json" -nt "$stamp" ]; then
  echo "the npm pieces are installed"
  exit 0
fi
command -v npm >/dev/null || skip "npm is not installed (Debian package npm)"
(cd "$here" && npm ci --no-audit --no-fund --ignore-scripts) || skip "npm ci in tests/web failed (no network?)"
