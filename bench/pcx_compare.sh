#!/usr/bin/env bash
# Decoding one PCX picture (default data/SAMPLE.PCX): our decoder into
# display page 1 against Pillow (python3-pil) and against the practical
# limit, a plain loop that expands four planes already in memory into
# pixels. Paired: every round times all three back to back, alternating
# which side goes first, and the ratios are taken round by round, so a
# machine that is busy for a moment slows both sides of that round alike.
# Needs a Release build for figures that mean anything:
#   cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release -DORVALE_BENCH=ON -DORVALE_TESTS=OFF
#   cmake --build build-rel --target pcx_pair
#   bench/pcx_compare.sh build-rel [PICTURE] [ROUNDS]
# Goals: Pillow / ours at least 12, ours / plain loop at most 1.5.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
picture=$(realpath "${2:-data/SAMPLE.PCX}")
rounds=${3:-41}
pair="$build/bench/pcx_pair"
[ -x "$pair" ] || { echo "build $pair first" >&2; exit 1; }

/usr/bin/python3 - "$pair" "$picture" "$rounds" <<'PY'
import io, statistics, subprocess, sys, time
from PIL import Image

pair, picture, rounds = sys.argv[1], sys.argv[2], int(sys.argv[3])
data = open(picture, "rb").read()
server = subprocess.Popen([pair, picture], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

def ours_and_plain(count):
    server.stdin.write("%d\n" % count)
    server.stdin.flush()
    ours, plain = map(float, server.stdout.readline().split())
    return ours, plain

def pillow(count):
    start = time.perf_counter()
    for _ in range(count):
        Image.open(io.BytesIO(data)).load()
    return (time.perf_counter() - start) / count * 1e6

# Each side runs about 10 ms a round.
ours, _ = ours_and_plain(20)
ours_count = max(5, int(10000 / ours))
pil_count = max(3, int(10000 / pillow(3)))

times = {"ours": [], "plain": [], "pillow": []}
pillow_ratio, plain_ratio = [], []
for r in range(rounds):
    if r % 2 == 0:
        p = pillow(pil_count)
        o, l = ours_and_plain(ours_count)
    else:
        o, l = ours_and_plain(ours_count)
        p = pillow(pil_count)
    times["ours"].append(o); times["plain"].append(l); times["pillow"].append(p)
    pillow_ratio.append(p / o)
    plain_ratio.append(o / l)
server.stdin.close()
server.wait()

def spread(values):
    q = statistics.quantiles(values, n=4)
    return "median %7.2f  (quartiles %.2f .. %.2f)" % (statistics.median(values), q[0], q[2])

print("picture: %s, %d rounds" % (picture, rounds))
print("ours, into display page 1   %s us" % spread(times["ours"]))
print("plain 4-plane expansion     %s us" % spread(times["plain"]))
print("Pillow open + load          %s us" % spread(times["pillow"]))
print("Pillow / ours               %s  (goal >= 12)" % spread(pillow_ratio))
print("ours / plain loop           %s  (goal <= 1.5)" % spread(plain_ratio))
PY
