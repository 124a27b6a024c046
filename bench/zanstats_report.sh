#!/usr/bin/env bash
# Times the whole zanstats process printing the full report of a file with all
# 65,536 boards flagged (each in both lists) to /dev/null. Goal: under 20 ms.
#
#   bench/zanstats_report.sh [path/to/zanstats [hyperfine options...]]
# The binary defaults to build/zanstats. Needs hyperfine (apt-get install hyperfine).
set -euo pipefail
binary=$(realpath "${1:-build/zanstats}")
shift || true
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Table: every flag 3. Counters: 65,536 games played, 1 won (so both lists
# are printed), the rest 0, then the two fields the game keeps.
{
  head -c 16384 /dev/zero | tr '\0' '\377'
  printf '\0\0\1\0' ; head -c 12 /dev/zero ; printf '\1\0\0\0' ; head -c 8 /dev/zero
} > "$work/zanstats"
test "$(stat -c %s "$work/zanstats")" -eq 16412

cd "$work"
# For comparison, the same process on a file with no board flagged: start-up,
# load and the counter lines only.
head -c 16412 /dev/zero > nothing
hyperfine --warmup 5 --runs 200 -N --output=null "$@" \
  "$binary zanstats /d /n" \
  "$binary nothing /d /n"
