#!/usr/bin/env bash
# Runs the PCX decoder's libFuzzer harness for a short fixed time, seeded
# with the test pictures and the sample picture. The harness is built by
# clang in a build of its own (scripts/test.sh: build-fuzz); set
# ORVALE_FUZZ_BINARY to use another. Without it the check is skipped,
# except under CI, where it must have been built.
set -euo pipefail
source_dir="$2"
fuzzer=${ORVALE_FUZZ_BINARY:-$source_dir/build-fuzz/fuzz/pcx_fuzz}
seconds=${ORVALE_FUZZ_SECONDS:-20}
if [ ! -x "$fuzzer" ]; then
  if [ -n "${CI:-}" ]; then
    echo "pcx_fuzz is not built: $fuzzer"
    exit 1
  fi
  echo "pcx_fuzz is not built ($fuzzer); skipped"
  exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus" "$work/seeds"
bash "$source_dir/scripts/make_test_pictures.sh" "$work/seeds"
cp "$source_dir/data/SAMPLE.PCX" "$work/seeds/sample.pcx"
# The fuzzer adds what it finds to the first directory and only reads the
# seeds; a crashing input is kept beside the log for the report.
if ! "$fuzzer" -max_total_time="$seconds" -max_len=65520 -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$work/" "$work/corpus" "$work/seeds" > "$work/log" 2>&1; then
  tail -n 60 "$work/log"
  for crash in "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-*; do
    [ -e "$crash" ] && { echo "input: $crash"; od -A d -t x1 "$crash" | head -20; }
  done
  exit 1
fi
grep -E '^stat::number_of_executed_runs|^Done' "$work/log" || tail -n 3 "$work/log"
