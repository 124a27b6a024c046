#!/usr/bin/env bash
# A full 42-tile sheet, whole processes: tilset exporting a set to a PNG
# sheet and importing it back, side by side with ImageMagick converting the
# same sheet from PNG to PPM and back. Each side runs its two commands
# ROUNDS times in a loop; the fastest of 5 loops counts. Prints the time per
# round trip and the ratio (goal: tilset at least 5x faster), twice: in a
# folder on the disk (TMPDIR, else /tmp), where tilset's flush of each file
# it writes to the disk shows, and in a folder in memory (/dev/shm), where
# it costs nothing and the conversion alone counts. Use a Release build for
# figures that mean anything:
#   cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release && cmake --build build-rel --target tilset
#   bench/tilset_compare.sh build-rel
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
set_file=$(realpath "${2:-data/SAMPLE.TIL}")
rounds=${ROUNDS:-100}
tilset=$(realpath "$build/tilset/tilset")
[ -x "$tilset" ] || { echo "build $build/tilset/tilset first" >&2; exit 1; }
convert=$(command -v convert-im6.q16 || command -v convert)

# One side by side in a fresh folder under $1.
compare() {
  local work
  work=$(mktemp -d "$1/tilset-bench-XXXXXX")
  (
    cd "$work"
    cp "$set_file" SET.TIL
    "$tilset" export SET.TIL sheet.png
    "$convert" sheet.png sheet.ppm
    # Both sides must really do the work: the set and the picture come back.
    "$tilset" import sheet.png BACK.TIL && cmp -s SET.TIL BACK.TIL ||
      { echo "tilset's round trip differs" >&2; exit 1; }
    "$convert" sheet.ppm again.png && "$convert" again.png again.ppm && cmp -s sheet.ppm again.ppm ||
      { echo "ImageMagick's round trip differs" >&2; exit 1; }
    tilset_us=$(best_of ours)
    magick_us=$(best_of theirs)
    echo "in $1 ($(stat -f -c %T "$1")):"
    printf '  %-42s %8s us\n' "tilset export + import (two processes)" "$tilset_us" \
           "ImageMagick PNG->PPM + PPM->PNG (two)" "$magick_us"
    awk -v t="$tilset_us" -v m="$magick_us" 'BEGIN { printf "  ImageMagick / tilset: %.1f x (goal >= 5)\n", m / t }'
  )
  local status=$?
  rm -rf "$work"
  return $status
}

# Microseconds per round trip, the fastest of 5 loops of $rounds.
best_of() {
  local best=
  for _ in 1 2 3 4 5; do
    local start end
    start=$(date +%s%N)
    for ((i = 0; i < rounds; i++)); do "$@"; done
    end=$(date +%s%N)
    local us=$(( (end - start) / 1000 / rounds ))
    if [ -z "$best" ] || [ "$us" -lt "$best" ]; then best=$us; fi
  done
  echo "$best"
}
ours() { "$tilset" export SET.TIL out.png; "$tilset" import out.png OUT.TIL; }
theirs() { "$convert" sheet.png out.ppm; "$convert" sheet.ppm out.png; }

echo "a 280x240 sheet of the 42 tiles of $set_file, $rounds round trips a loop"
compare "${TMPDIR:-/tmp}"
if [ -d /dev/shm ] && [ -w /dev/shm ]; then compare /dev/shm; fi
