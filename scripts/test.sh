#!/usr/bin/env bash
# Installs what is missing, builds everything under AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# The libFuzzer harnesses need clang: a build of their own, run by ctest.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DORVALE_FUZZ=ON -DORVALE_TESTS=OFF -DORVALE_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target pcx_fuzz webkeys_fuzz >/dev/null
# The web edition, built by Emscripten, and the browser driver its tests
# use (puppeteer-core, pinned in tests/web/package-lock.json).
bash scripts/web.sh --build-only >/dev/null
if [ ! -f tests/web/node_modules/.package-lock.json ] ||
   [ tests/web/package-lock.json -nt tests/web/node_modules/.package-lock.json ]; then
  (cd tests/web && npm ci --no-audit --no-fund --ignore-scripts >/dev/null)
fi
cmake -S . -B build-check -DCMAKE_BUILD_TYPE=Debug -DORVALE_SANITIZE=ON >/dev/null
cmake --build build-check -j"$(nproc)" >/dev/null
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-check --output-on-failure -j"$(nproc)"
