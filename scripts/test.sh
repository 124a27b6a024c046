#!/usr/bin/env bash
# Installs what is missing, builds everything under AddressSanitizer and
# UndefinedBehaviorSanitizer, builds the fuzzing harnesses, the Debian
# package, the web edition and the Windows edition, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS
step() { echo; echo "== $* ($(( SECONDS - started )) s so far)"; }
# JOBS=N limits the cores the builds and the tests use; every core by default.
jobs=${JOBS:-$(nproc)}
export JOBS=$jobs

step "Checking the Debian packages the build and the tests need"
bash scripts/install-deps.sh

step "Building the fuzzing harnesses with clang (about a minute on $jobs cores)"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DORVALE_FUZZ=ON -DORVALE_TESTS=OFF -DORVALE_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$jobs"

# Each layer is a shared library here, so a call that skips the layer
# order fails to link; warnings are errors.
step "Building everything with the sanitizers (one to three minutes on $jobs cores)"
cmake -S . -B build-check -DCMAKE_BUILD_TYPE=Debug -DORVALE_SANITIZE=ON -DORVALE_SHARED_LAYERS=ON \
  -DORVALE_WERROR=ON >/dev/null
cmake --build build-check -j"$jobs"

step "Building the Debian package (about a minute)"
bash scripts/package.sh

step "Building the web edition with Emscripten (about two minutes the first time)"
bash scripts/web.sh --build-only
# The browser tests drive Debian's chromium through puppeteer-core, pinned
# in tests/web/package-lock.json; their first test (web_npm_pieces) fetches
# it with npm ci when it is missing.

# libpng and SDL2 for Windows are built once into ~/.cache/orvale-windows
# (a few minutes on a machine that never built them); after that this step
# builds only what changed.
step "Building the Windows edition with mingw-w64 (a minute; a few more the first time on a machine)"
bash scripts/windows.sh

step "Running the tests"
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-check --output-on-failure -j"$jobs"
