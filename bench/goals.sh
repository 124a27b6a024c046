#!/usr/bin/env bash
# The measured goals in one run, each as a ratio to what bounds it:
#
#   file dialog  one opening against a bare readdir loop of the same folder,
#                at 400, 5,000, 50,000 and 200,000 entries, for names that
#                are 8.3 in upper case, 8.3 in lower case, and long names
#                shown under aliases (bench/dialog_pair.cpp). Goals: a first
#                opening at most 1.5 x readdir at 50,000 and 200,000 8.3
#                names; a second opening, or another pattern, at most 0.2 x
#                the first.
#   zanstats     the full report of a file with every board in both lists,
#                whole processes, against `seq 0 65535`. Goal: at most 1.5 x.
#                Also shown: both beyond an empty process (/bin/true), which
#                tells the work from the start-up on a machine where
#                starting a process dominates.
#   scripts      the peak memory of `orvale --script` running 10, 10^4, 10^6
#                and 10^7 key steps (the last a 95 MB script), against the
#                10-step run, and the time per step. Goal: within 2 MB for
#                any length, time growing linearly.
#   PCX, tilset  bench/pcx_compare.sh and bench/tilset_compare.sh, as before.
#
# Every side by side alternates the sides round by round and gives medians,
# so a moment of load elsewhere slows both sides alike. Needs a Release
# build with the benchmarks:
#   cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release -DORVALE_BENCH=ON -DORVALE_TESTS=OFF
#   cmake --build build-rel
#   bench/goals.sh build-rel [ROUNDS]
# The scratch folders (about 1 GB of directory entries and a 95 MB script)
# go under TMPDIR, else /tmp, and are removed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build-rel}")
rounds=${2:-7}
for program in app/orvale stats/zanstats tilset/tilset bench/dialog_pair bench/pcx_pair; do
  [ -x "$build/$program" ] || { echo "build $build/$program first" >&2; exit 1; }
done
# Named in upper-case 8.3 (digits only after "OG"), so that the dialog's
# path line names it without looking around in a busy temp folder.
n=$(($$ % 1000000))
until mkdir "${TMPDIR:-/tmp}/OG$n" 2>/dev/null; do n=$(((n + 1) % 1000000)); done
scratch="${TMPDIR:-/tmp}/OG$n"
trap 'rm -rf "$scratch"' EXIT

echo "== File dialog: $rounds rounds, each in a folder and its twin (ms, and medians of the ratios)"
mkdir "$scratch/DIALOG"
"$build/bench/dialog_pair" "$scratch/DIALOG" "$rounds" 400 5000 50000 200000
rm -rf "$scratch/DIALOG"

/usr/bin/python3 - "$build" "$scratch" "$((rounds * 10))" <<'PY'
import os, resource, statistics, subprocess, sys, time

build, scratch, rounds = sys.argv[1], sys.argv[2], int(sys.argv[3])

def run(argv, cwd=None):
    """Wall time of one whole process, its peak memory (KB) and status."""
    with open(os.devnull, "wb") as null:
        start = time.perf_counter()
        child = subprocess.Popen(argv, cwd=cwd, stdout=null, stderr=null)
        _, status, usage = os.wait4(child.pid, 0)
        return time.perf_counter() - start, usage.ru_maxrss, os.waitstatus_to_exitcode(status)

print()
print("== zanstats: the full report against seq 0 65535, %d rounds (whole processes)" % rounds)
stats = os.path.join(scratch, "zanstats")
with open(stats, "wb") as f:
    # Every flag 3; 65,536 games played, 1 won (so both lists), then the
    # two fields the game keeps.
    f.write(b"\xff" * 16384 + (65536).to_bytes(4, "little") + bytes(12) + (1).to_bytes(4, "little") + bytes(8))
sides = {
    "zanstats": [os.path.join(build, "stats/zanstats"), "zanstats", "/d", "/n"],
    "seq": ["seq", "0", "65535"],
    "true": ["/bin/true"],
}
times = {name: [] for name in sides}
ratio, beyond = [], []
for r in range(rounds):
    order = list(sides) if r % 2 == 0 else list(reversed(sides))
    got = {name: run(sides[name], cwd=scratch)[0] for name in order}
    for name in sides:
        times[name].append(got[name])
    ratio.append(got["zanstats"] / got["seq"])
    if got["seq"] > got["true"]:
        beyond.append((got["zanstats"] - got["true"]) / (got["seq"] - got["true"]))
for name in sides:
    print("  %-9s median %7.2f ms" % (name, statistics.median(times[name]) * 1000))
print("  zanstats / seq                  %.2f  (goal <= 1.5)" % statistics.median(ratio))
print("  beyond /bin/true, zanstats/seq  %.2f" % statistics.median(beyond))

print()
print("== Scripts: peak memory by length (key steps; the first a key that leaves the title)")
base = None
for steps in (10, 10**4, 10**6, 10**7):
    path = os.path.join(scratch, "steps.script")
    with open(path, "w") as f:
        f.write("key Space\n")
        chunk = "key Right\nkey Left\n" * 5000
        left = steps - 1
        while left >= 10000:
            f.write(chunk)
            left -= 10000
        f.write("".join("key Right\n" if i % 2 == 0 else "key Left\n" for i in range(left)))
    size = os.path.getsize(path)
    seconds, peak, status = run([os.path.join(build, "app/orvale"), "--script", path], cwd=scratch)
    if base is None:
        base = peak
    print("  %9d steps (%6.1f MB): peak %7.1f MB, %+.2f MB against 10 steps (goal within 2), "
          "%.2f s, %.2f us a step, status %d" % (steps, size / 1e6, peak / 1024, (peak - base) / 1024, seconds,
                                                 seconds / steps * 1e6, status))
    os.remove(path)
PY

echo
echo "== PCX decoding"
bench/pcx_compare.sh "$build" data/SAMPLE.PCX "$((rounds * 3))"
echo
echo "== tilset"
ROUNDS=$((rounds * 5)) bench/tilset_compare.sh "$build"
