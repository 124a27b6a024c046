#!/usr/bin/env bash
# Decoding one PCX picture (default data/SAMPLE.PCX) three ways in one run:
# our decoder (bench/pcx_bench, built in BUILD, default build), Pillow
# (python3-pil) and ImageMagick, each decoding the file from memory many
# times; prints the time per decode and the ratios. Needs a Release build
# for figures that mean anything:
#   cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release && cmake --build build-rel --target pcx_bench
#   bench/pcx_compare.sh build-rel
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
picture=$(realpath "${2:-data/SAMPLE.PCX}")
bench="$build/bench/pcx_bench"
[ -x "$bench" ] || { echo "build $bench first" >&2; exit 1; }

# Microseconds per iteration of each of our benchmarks (the fastest of 5).
ours=$(ORVALE_PCX="$picture" "$bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=false \
         --benchmark_format=csv 2>/dev/null |
       awk -F, '/^"BM_[A-Za-z]+\/repeats/ || /^"BM_[A-Za-z]+"/ {
                  name = $1; gsub(/"|\/repeats:5/, "", name); t = $3 + 0;
                  if (!(name in best) || t < best[name]) best[name] = t }
                END { for (n in best) printf "%s %.2f\n", n, best[n] }')
page=$(awk '$1 == "BM_DecodeToPage" { print $2 }' <<< "$ours")
planes=$(awk '$1 == "BM_DecodeToPlanes" { print $2 }' <<< "$ours")
limit=$(awk '$1 == "BM_ExpandPlanes" { print $2 }' <<< "$ours")

# Pillow: open and load from a bytes buffer, the fastest of 5 rounds.
pillow=$(/usr/bin/python3 - "$picture" <<'PY'
import io, sys, timeit
from PIL import Image
data = open(sys.argv[1], "rb").read()
def decode():
    Image.open(io.BytesIO(data)).load()
rounds = timeit.repeat(decode, number=200, repeat=5)
print("%.2f" % (min(rounds) / 200 * 1e6))
PY
)

# ImageMagick: its own -bench loop (read the file, write to nothing), one
# thread, the best iterations per second.
convert=$(command -v convert-im6.q16 || command -v convert)
ips=$(MAGICK_THREAD_LIMIT=1 "$convert" -bench 200 "$picture" null: 2>&1 |
      sed -n 's/.* \([0-9.]*\)ips .*/\1/p' | sort -g | tail -1)
magick=$(awk -v ips="$ips" 'BEGIN { printf "%.2f", 1e6 / ips }')

echo "picture: $picture"
printf '%-34s %10s us\n' "ours, into display page 1" "$page" \
       "ours, into four plane buffers" "$planes" \
       "plain 4-plane expansion (limit)" "$limit" \
       "Pillow open + load" "$pillow" \
       "ImageMagick read (1 thread)" "$magick"
awk -v p="$page" -v l="$limit" -v pil="$pillow" -v im="$magick" 'BEGIN {
  printf "Pillow / ours:      %6.1f x (goal >= 10)\n", pil / p
  printf "ImageMagick / ours: %6.1f x (goal >= 10)\n", im / p
  printf "ours / limit:       %6.2f x (goal <= 2)\n", p / l }'
