#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor on the sample
# tile set. Without a display it runs a short scripted demo instead and
# prints where its snapshot went.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
echo "Building orvale and zanstats (about a minute the first time)..."
cmake -S . -B build-run -DCMAKE_BUILD_TYPE=Release -DORVALE_TESTS=OFF -DORVALE_BENCH=OFF >/dev/null
cmake --build build-run -j"$(nproc)" --target orvale zanstats orvale_help_file

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "Starting orvale on data/SAMPLE.TIL (F1 for help, F10 to quit)."
  status=0
  (cd data && ../build-run/app/orvale "$@" SAMPLE.TIL) || status=$?
  [ "$status" -ne 1 ] && exit "$status"
  echo "orvale could not open a window on this display."
else
  echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset)."
fi
echo "Running the scripted demo instead."
mkdir -p out
snapshot="$PWD/out/demo.png"
(cd data && ../build-run/app/orvale --script ../scripts/demo.script --snapshot "$snapshot" SAMPLE.TIL) || true
echo "Demo snapshot: $snapshot"
