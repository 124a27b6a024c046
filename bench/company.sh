#!/usr/bin/env bash
# The three programs in company, measured by hand (the tests run a few
# fixed cases of each; this runs many random ones):
#
#   1. Kill loop: each writing command is killed (KILL, or TERM) after a
#      random delay within its own run time, the file is opened again by the
#      next program (tilset info, zanstats), and every file is checked: the
#      old bytes or the new ones, nothing else; journals and temporary files
#      left are counted.
#   2. Two writers: two programs write one file in loops at the same time;
#      every lock each one took is timed (the preloaded file_events library
#      logs the waits), and no edit may be lost.
#
#   bench/company.sh [build-dir] [rounds] [seconds]
# The build directory defaults to build (orvale, tilset, zanstats and
# tests/libfile_events.so); rounds per command and signal default to 200,
# the two-writer runs to 20 seconds each.
set -euo pipefail
build=$(realpath "${1:-build}")
rounds=${2:-200}
seconds=${3:-20}
orvale=$build/app/orvale
tilset=$build/tilset/tilset
zanstats=$build/stats/zanstats
events=$build/tests/libfile_events.so
for program in "$orvale" "$tilset" "$zanstats" "$events"; do
  [ -e "$program" ] || { echo "missing: $program (build it first)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-}:verify_asan_link_order=0

# --- the fixtures ------------------------------------------------------------

# A set of 8 different tiles, a 40x40 tile picture and a sheet of 6 tiles.
python3 - "$work" <<'PY'
import sys
work = sys.argv[1]
def record(tag):
    return bytes(((tag * 5 + (2 * c) // 3 + r // 4) % 16) << 4 | ((tag * 5 + (2 * c + 1) // 3 + r // 4) % 16)
                 for r in range(40) for c in range(20))
open(f"{work}/SET.TIL", "wb").write(b"".join(record(t) for t in range(1, 9)))
open(f"{work}/OTHER.TIL", "wb").write(b"".join(record(t) for t in range(30, 36)))
stats = bytearray(16412)
stats[16384:16388] = (0).to_bytes(4, "little")
stats[16392:16396] = (77).to_bytes(4, "little")
open(f"{work}/zanstats", "wb").write(stats)
PY
(cd "$work" && "$tilset" get OTHER.TIL 1 tile.png && "$tilset" export OTHER.TIL sheet.png)
title='key Space'
printf '%s\nkey Alt-S\ntype 3\nkey Enter\ntype 7\nkey Enter\nkey y\n' "$title" > "$work/swap.script"
printf '%s\nkey C\nkey Space\nkey s\nkey Enter\ntype 9\nkey Enter\n' "$title" > "$work/save.script"
printf '%s\nkey n\nkey Enter\ntype Zed\nkey Enter\nkey y\n' "$title" > "$work/author.script"
printf '%s\nkey Alt-D\ntype SET.TIL\nkey Enter\nkey y\nkey Space\n' "$title" > "$work/delete.script"

# The command NAME as an array `cmd`, its standard input in `input`; run in
# the set's folder.
command_of() {
  input=/dev/null
  case $1 in
    swap | save | author | delete) cmd=("$orvale" --script "$work/$1.script" --snapshot /dev/null --no-mouse SET) ;;
    put) cmd=("$tilset" put SET.TIL 3 tile.png) ;;
    import) cmd=("$tilset" import sheet.png SET.TIL) ;;
    zanstats) cmd=("$zanstats" zanstats /b /n) input=$work/boards ;;
  esac
}
printf '6 -1 -1' > "$work/boards"
target() { [ "$1" = zanstats ] && echo zanstats || echo SET.TIL; }
digest() { if [ -e "$1" ]; then sha256sum < "$1" | cut -c1-64; else echo none; fi; }

# --- 1. the kill loop ----------------------------------------------------------

echo "== kill loop: $rounds rounds per command and signal"
printf '%-9s %-5s %6s %6s %6s %6s %9s %10s\n' command signal runs killed checked torn journals temporary
total_runs=0 total_checked=0 total_torn=0 total_journals=0 total_temporary=0
for command in swap save author delete put import zanstats; do
  file=$(target "$command")
  fresh="$work/fresh-$command"
  rm -rf "$fresh" && mkdir "$fresh"
  cp "$work/SET.TIL" "$work/zanstats" "$work/tile.png" "$work/sheet.png" "$fresh/"
  old=$(digest "$fresh/$file")
  # The new bytes, and how long an undisturbed run takes.
  probe="$work/probe" && rm -rf "$probe" && cp -r "$fresh" "$probe"
  command_of "$command"
  started=$(date +%s%N)
  (cd "$probe" && "${cmd[@]}" < "$input" >/dev/null 2>&1) || true
  took_ms=$(( ($(date +%s%N) - started) / 1000000 + 1 ))
  new=$(digest "$probe/$file")
  for signal in KILL TERM; do
    killed=0 torn=0 journals=0 temporary=0
    for ((i = 0; i < rounds; i++)); do
      dir="$work/run" && rm -rf "$dir" && cp -r "$fresh" "$dir"
      delay=$(awk -v r="$RANDOM" -v t="$took_ms" 'BEGIN { printf "%.4f", (r % 1000) / 1000 * t / 1000 }')
      # (The shell's own "Killed" notes go to /dev/null with the rest.)
      status=0
      { (cd "$dir" && exec timeout -s "$signal" "$delay" "${cmd[@]}" < "$input" >/dev/null 2>&1) || status=$?; } \
        2>/dev/null
      [ "$status" -eq 124 ] || [ "$status" -ge 128 ] && killed=$((killed + 1))
      # The next program to open the file.
      (cd "$dir" && if [ "$file" = SET.TIL ]; then "$tilset" info SET.TIL; else "$zanstats" zanstats /d /n; fi) \
        >/dev/null 2>&1 || true
      now=$(digest "$dir/$file")
      [ "$now" = "$old" ] || [ "$now" = "$new" ] || torn=$((torn + 1))
      journals=$((journals + $(find "$dir" -name '.*.journal' | wc -l)))
      temporary=$((temporary + $(find "$dir" -name '.tilset-*' -o -name '.zanstats-*' | wc -l)))
    done
    printf '%-9s %-5s %6d %6d %6d %6d %9d %10d\n' "$command" "$signal" "$rounds" "$killed" "$rounds" "$torn" \
      "$journals" "$temporary"
    total_runs=$((total_runs + rounds)) total_checked=$((total_checked + rounds))
    total_torn=$((total_torn + torn)) total_journals=$((total_journals + journals))
    total_temporary=$((total_temporary + temporary))
  done
done
echo "all: $total_runs runs, $total_checked files checked, $total_torn torn, $total_journals journals and" \
  "$total_temporary temporary files left"

# --- 2. two writers ------------------------------------------------------------

# Runs `command` in a loop in `dir` for the time given, counting runs and
# failures; every lock it takes is logged to `log`.
loop() {
  local dir=$1 log=$2 name=$3 end=$(( $(date +%s) + seconds )) runs=0 failed=0 board=$4
  while [ "$(date +%s)" -lt "$end" ]; do
    case $name in
      zanstats) printf '%d -1 -1' "$board" | (cd "$dir" && LD_PRELOAD=$events EVENTS_LOCK_LOG=$log \
                  "$zanstats" zanstats /b /n >/dev/null 2>&1) || failed=$((failed + 1))
                board=$((board + 2)) ;;
      put) (cd "$dir" && LD_PRELOAD=$events EVENTS_LOCK_LOG=$log "$tilset" put SET.TIL 3 tile.png 2>/dev/null) ||
             failed=$((failed + 1)) ;;
      swap) local status=0  # a script that runs out ends with 2
            (cd "$dir" && LD_PRELOAD=$events EVENTS_LOCK_LOG=$log "$orvale" --script "$work/swap.script" \
               --snapshot /dev/null --no-mouse SET >/dev/null 2>&1) || status=$?
            [ "$status" -le 2 ] || failed=$((failed + 1)) ;;
    esac
    runs=$((runs + 1))
  done
  echo "$runs $failed" > "$log.count"
}

waits() {  # name, logs...
  local name=$1
  shift
  cat "$@" | sort -n | awk -v name="$name" '
    { w[NR] = $1; if ($1 > 0) waited++ }
    END { if (NR == 0) { print name ": no locks"; exit }
          printf "%s: %d locks, %d waited; wait median %.2f ms, p95 %.2f ms, p99 %.2f ms, max %.2f ms\n",
                 name, NR, waited, w[int(NR * 0.5) + 1], w[int(NR * 0.95) + 1], w[int(NR * 0.99) + 1], w[NR] }'
}

echo
echo "== two writers, $seconds s each"
dir="$work/writers-zanstats" && mkdir "$dir" && cp "$work/zanstats" "$dir/"
loop "$dir" "$work/z1.log" zanstats 0 & loop "$dir" "$work/z2.log" zanstats 1 & wait
read -r runs1 failed1 < "$work/z1.log.count"
read -r runs2 failed2 < "$work/z2.log.count"
marked=$(python3 -c "import sys; b=open(sys.argv[1],'rb').read(16384); print(sum(((x >> s) & 3) == 2 for x in b for s in (0,2,4,6)))" "$dir/zanstats")
echo "zanstats x2: $((runs1 + runs2)) runs, $((failed1 + failed2)) failed, $marked boards marked (every run marks its own)"
waits "zanstats x2" "$work/z1.log" "$work/z2.log"

dir="$work/writers-set" && mkdir "$dir" && cp "$work/SET.TIL" "$work/tile.png" "$dir/"
loop "$dir" "$work/s1.log" swap 0 & loop "$dir" "$work/s2.log" put 0 & wait
read -r runs1 failed1 < "$work/s1.log.count"
read -r runs2 failed2 < "$work/s2.log.count"
echo "orvale swap + tilset put: $runs1 swaps ($failed1 failed), $runs2 puts ($failed2 failed)"
waits "orvale swap" "$work/s1.log"
waits "tilset put" "$work/s2.log"
