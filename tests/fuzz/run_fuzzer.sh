#!/usr/bin/env bash
# Runs one libFuzzer harness the way the test command does: first every
# committed regression input (each once, as a plain test), then a short
# fuzzing run seeded with the committed corpus.
#
#   run_fuzzer.sh NAME SOURCE_DIR
#
# The harnesses are built by clang in a build of their own (scripts/test.sh:
# build-fuzz); ORVALE_FUZZ_DIR points elsewhere. Without them the test is
# skipped (status 77), except under CI, where they must have been built.
# ORVALE_FUZZ_SECONDS sets the fuzzing time (default 12). Flags a harness
# needs (a larger -max_len, say) stand on one line in fuzz/NAME.flags.
set -euo pipefail
name=$1
source_dir=$2
fuzzer=${ORVALE_FUZZ_DIR:-$source_dir/build-fuzz/fuzz}/${name}_fuzz
seconds=${ORVALE_FUZZ_SECONDS:-12}
source "$(dirname "$0")/../support/skip.sh"
[ -x "$fuzzer" ] || skip "${name}_fuzz is not built ($fuzzer; scripts/test.sh builds it)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

show_failure() {
  tail -n 60 "$work/log"
  for crash in "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-*; do
    [ -e "$crash" ] && { echo "input: $crash"; od -A d -t x1 "$crash" | head -20; }
  done
  exit 1
}

regressions=("$source_dir/fuzz/regressions/$name"/*)
if [ -e "${regressions[0]}" ]; then
  "$fuzzer" -runs=1 "${regressions[@]}" > "$work/log" 2>&1 || show_failure
  echo "${#regressions[@]} regression inputs replayed"
fi

flags=()
[ -f "$source_dir/fuzz/$name.flags" ] && read -r -a flags < "$source_dir/fuzz/$name.flags"

# The fuzzer adds what it finds to the first directory and only reads the
# committed seeds; a crashing input is kept for the report.
mkdir "$work/corpus"
"$fuzzer" "${flags[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$work/" "$work/corpus" "$source_dir/fuzz/corpus/$name" > "$work/log" 2>&1 ||
  show_failure
grep -E '^stat::number_of_executed_(runs|units)' "$work/log" || tail -n 3 "$work/log"
