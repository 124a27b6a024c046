#!/usr/bin/env bash
# The web edition beside the native window, in one run: the bytes a first
# visit moves, the first frame on a first and on a repeat visit against the
# window's start, CPU while idle and while the pointer moves (against the
# window and against a bare page holding only a canvas), and one import of
# SAMPLE.PCX.
#
#   bench/web.sh [NATIVE_BUILD]     (default build-bench, made here as a Release build)
#
# The web figures come from headless Chromium (bench/web.mjs); the native
# window's start and CPU from bench/window_idle.sh (a real window under
# Xvfb; it installs what it needs); the native import from scripted runs
# of a Release build, with and without the import, the difference of the
# medians. Goals: a first visit under 1 MB on the wire, a repeat visit's
# first frame within twice the native window's, idle CPU under 1%.
set -euo pipefail
cd "$(dirname "$0")/.."
native_build=${1:-build-bench}
bash scripts/web.sh --build-only >/dev/null
[ -d tests/web/node_modules ] || (cd tests/web && npm ci --no-audit --no-fund --ignore-scripts >/dev/null)
if [ ! -x "$native_build/app/orvale" ] || [ ! -x "$native_build/tests/web/script_steps" ]; then
  cmake -S . -B "$native_build" -DCMAKE_BUILD_TYPE=Release -DORVALE_BENCH=OFF -DORVALE_TESTS=ON >/dev/null
  cmake --build "$native_build" -j"${JOBS:-$(nproc)}" --target orvale script_steps >/dev/null
fi
orvale=$(realpath "$native_build/app/orvale")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Native: one import, from scripted runs of 20 imports (each left with Esc)
# and of 20 dialogs cancelled, the difference of the medians over 20.
cp data/SAMPLE.TIL data/SAMPLE.PCX data/orvale.hlp "$work/"
Imports=20
{ echo 'key Space'; for _ in $(seq $Imports); do printf 'key P\ntype SAMPLE.PCX\nkey Enter\nkey Esc\n'; done; } >"$work/import.script"
{ echo 'key Space'; for _ in $(seq $Imports); do printf 'key P\ntype SAMPLE.PCX\nkey Esc\n'; done; } >"$work/cancel.script"
run_us() {  # median microseconds of 11 scripted runs
  local i t0 t1 times=()
  for i in $(seq 11); do
    t0=$(date +%s%N)
    (cd "$work" && "$orvale" --script "$1" SAMPLE.TIL >/dev/null 2>&1) || true
    t1=$(date +%s%N)
    times+=($(((t1 - t0) / 1000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n 6p
}
native_import=$(awk -v a="$(run_us "$work/import.script")" -v b="$(run_us "$work/cancel.script")" -v n=$Imports \
  'BEGIN { printf "%.2f", (a - b) / n / 1000 }')

# Native window (bench/window_idle.sh, under Xvfb): the first frame, and CPU
# in % of one CPU idle and moving at 1280x960, the size nearest the page's
# screen here (1300x975).
window=$(bash bench/window_idle.sh "$orvale")
native_start=$(echo "$window" | sed -n 's/^start to first frame.*: orvale \([0-9.]*\),.*/\1/p')
read -r native_idle native_moving < <(echo "$window" | awk '$1 == "1280x960" {print $3, $4}')

# The web edition.
declare -A web
read -r -a pairs < <(ORVALE_WEB_SITE="$PWD/build-web/site" ORVALE_SOURCE_DIR="$PWD" \
  ORVALE_BINARY="$orvale" ORVALE_SCRIPT_STEPS="$(realpath "$native_build/tests/web/script_steps")" node bench/web.mjs)
for ((i = 0; i < ${#pairs[@]}; i += 2)); do web[${pairs[i]}]=${pairs[i + 1]}; done

pct() { awk -v ms="$1" -v s=10 'BEGIN { printf "%.2f", ms / s / 10 }'; }  # ms over 10 s, in % of one CPU
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }
web_idle=$(pct "${web[idle_cpu_ms]}")
web_moving=$(pct "${web[moving_cpu_ms]}")
bare_idle=$(pct "${web[bare_idle_cpu_ms]}")
bare_moving=$(pct "${web[bare_moving_cpu_ms]}")
row() { printf '%-46s %12s %12s %9s\n' "$@"; }
row "" web native web/nat
row "first visit: bytes on the wire" "${web[wire_bytes]}" - -
row "  bytes of the files they carried" "${web[decoded_bytes]}" - -
row "  (program and page gzipped on the fly)" "${web[program_gzip_bytes]}" - -
row "first frame, first visit (ms)" "${web[first_frame_ms]}" "$native_start" "$(ratio "${web[first_frame_ms]}" "$native_start")"
row "first frame, repeat visit (ms)" "${web[first_frame_again_ms]}" "$native_start" "$(ratio "${web[first_frame_again_ms]}" "$native_start")"
row "CPU without input (% of one CPU)" "$web_idle" "$native_idle" "$(ratio "$web_idle" "$native_idle")"
row "  a bare canvas page" "$bare_idle" - "$(ratio "$web_idle" "$bare_idle")"
row "CPU, pointer moving 50/s (% of one CPU)" "$web_moving" "$native_moving" "$(ratio "$web_moving" "$native_moving")"
row "  a bare canvas page" "$bare_moving" - "$(ratio "$web_moving" "$bare_moving")"
row "one import of SAMPLE.PCX (ms; web: until shown)" "${web[pcx_import_shown_ms]}" "$native_import" "$(ratio "${web[pcx_import_shown_ms]}" "$native_import")"
echo
echo "The web/bare rows compare the page with a page holding only a canvas of the same size."
echo "Goals: a first visit under 1 MB on the wire (${web[wire_bytes]} bytes); the repeat visit's first frame within" \
  "2x the window's ($(ratio "${web[first_frame_again_ms]}" "$native_start")x); idle CPU under 1% ($web_idle%)."
