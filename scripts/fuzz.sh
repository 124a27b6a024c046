#!/usr/bin/env bash
# Fuzzes every reader for longer than the test command does, on at most
# half the cores, keeping what each harness finds in out/fuzz/NAME so the
# next run goes on from there.
#
#   scripts/fuzz.sh [MINUTES]      (default 10: the whole run's wall time,
#                                   shared out among the harnesses)
#
# A crash stops that harness and leaves its input in out/fuzz/NAME.crashes/;
# fix the fault and commit the input under fuzz/regressions/NAME/, which
# the test command replays.
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:-10}
bash scripts/install-deps.sh
echo "Building the fuzzing harnesses (clang, about a minute)..."
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DORVALE_FUZZ=ON -DORVALE_TESTS=OFF -DORVALE_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)"

harnesses=$(sed -n '/set(ORVALE_FUZZ_HARNESSES/,/)/p' fuzz/harnesses.cmake | sed '1d;$d' | tr -d ' ')
jobs=$(( $(nproc) / 2 ))
[ "$jobs" -ge 1 ] || jobs=1
count=$(echo $harnesses | wc -w)
# Harnesses run $jobs at a time, in rounds; each gets a round's share.
rounds=$(( (count + jobs - 1) / jobs ))
seconds=$(( minutes * 60 / rounds ))
[ "$seconds" -ge 60 ] || seconds=60
echo "Fuzzing $count readers for $seconds s each, $jobs at a time (about $minutes minutes)."

run_one() {
  local name=$1 seconds=$2 flags=()
  mkdir -p "out/fuzz/$name" "out/fuzz/$name.crashes"
  [ -f "fuzz/$name.flags" ] && read -r -a flags < "fuzz/$name.flags"
  if build-fuzz/fuzz/"${name}_fuzz" "${flags[@]}" -max_total_time="$seconds" -timeout=10 \
       -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="out/fuzz/$name.crashes/" \
       "out/fuzz/$name" "fuzz/corpus/$name" > "out/fuzz/$name.log" 2>&1; then
    echo "$name: $(grep -E '^stat::number_of_executed_(runs|units)' "out/fuzz/$name.log" | awk '{print $2}') executions, no crash"
  else
    echo "$name: FAILED, see out/fuzz/$name.log"
    return 1
  fi
}
export -f run_one
printf '%s\n' $harnesses | xargs -P "$jobs" -I{} bash -c 'run_one {} '"$seconds"
