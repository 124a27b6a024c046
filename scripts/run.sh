#!/usr/bin/env bash
# Installs what building and running the programs needs (when missing),
# builds orvale, zanstats and tilset, and starts the editor on the sample
# tile set in a work folder of your own, out/work/, outside the tracked
# tree: what you save there stays between runs and never changes the
# repository. The folder gets fresh copies of the samples when it is made.
# Without a display it runs a short scripted demo there instead and prints
# where its snapshot went. Arguments go to orvale.
set -euo pipefail
cd "$(dirname "$0")/.."
repository=$PWD
bash scripts/install-deps.sh run
echo "Building orvale, zanstats and tilset (about a minute the first time)..."
cmake -S . -B build-run -DCMAKE_BUILD_TYPE=Release -DORVALE_TESTS=OFF -DORVALE_BENCH=OFF >/dev/null
cmake --build build-run -j"${JOBS:-$(nproc)}" --target orvale zanstats tilset orvale_help_file
bin="$repository/build-run"

work="$repository/out/work"
if [ ! -d "$work" ]; then
  mkdir -p "$work"
  cp data/SAMPLE.TIL data/SAMPLE.PCX data/zanstats data/zanstats.txt "$work/"
  echo "Made the work folder $work with copies of the samples."
fi
echo "Work folder: $work (your tile sets stay there between runs)."
echo "The programs: $bin/app/orvale, $bin/stats/zanstats, $bin/tilset/tilset"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "Starting orvale on SAMPLE.TIL in the work folder (F1 for help, F10 to quit)."
  status=0
  (cd "$work" && "$bin/app/orvale" "$@" SAMPLE.TIL) || status=$?
  [ "$status" -ne 1 ] && exit "$status"
  echo "orvale could not open a window on this display."
else
  echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset)."
fi
echo "Running the scripted demo instead."
snapshot="$repository/out/demo.png"
(cd "$work" && "$bin/app/orvale" --script "$repository/scripts/demo.script" --snapshot "$snapshot" SAMPLE.TIL) || true
echo "Demo snapshot: $snapshot"
