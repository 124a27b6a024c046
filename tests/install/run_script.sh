#!/usr/bin/env bash
# scripts/run.sh as a newcomer meets it, in a clean clone and without a
# display: on a fresh machine it would install only what building and
# running needs; it builds the three programs, runs the demo in the work
# folder out/work/ (made with copies of the samples), says where that is,
# and leaves the clone's tracked files as they were; a second run keeps
# what the first left in the work folder.
#
#   run_script.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

# What install-deps.sh would install on a machine that has nothing: dpkg
# knows no package, no command is there, and apt-get only says what it was
# asked for.
mkdir "$work/fake"
printf '#!/bin/sh\nexit 1\n' >"$work/fake/dpkg-query"
printf '#!/bin/sh\n[ "$1" = update ] || echo "apt-get $*" >>"%s/apt.log"\n' "$work" >"$work/fake/apt-get"
printf '#!/bin/sh\nexec "$@"\n' >"$work/fake/sudo"
chmod +x "$work/fake/"*
would_install() {
  rm -f "$work/apt.log"
  PATH="$work/fake:/usr/bin:/bin" bash "$source_dir/scripts/install-deps.sh" "$@" >/dev/null 2>&1 || true
  cat "$work/apt.log" 2>/dev/null
}
run_set=$(would_install run)
for needed in build-essential cmake pkg-config libsdl2-dev libpng-dev; do
  [[ " $run_set " == *" $needed "* ]] || fail "run.sh would not install $needed: $run_set"
done
for only_tests in chromium emscripten lintian xvfb openbox googletest imagemagick clang; do
  [[ " $run_set " != *" $only_tests "* ]] || fail "run.sh would install $only_tests, which only the tests need"
done
[[ " $(would_install) " == *" chromium "* ]] || fail "the test command's list lost chromium: the check above proves nothing"
echo "ok: a fresh machine gets only what building and running needs: ${run_set#apt-get install -y -q }"

git clone -q "$source_dir" "$work/clone"
clone="$work/clone"
run() { (cd "$clone" && env -u DISPLAY -u WAYLAND_DISPLAY bash scripts/run.sh) >"$work/run.log" 2>&1 ||
  { tail -20 "$work/run.log"; fail "run.sh failed"; }; }
run
grep -qF "Work folder: $clone/out/work" "$work/run.log" || fail "run.sh did not say where the work folder is"
for sample in SAMPLE.TIL SAMPLE.PCX zanstats zanstats.txt; do
  cmp -s "$clone/out/work/$sample" "$clone/data/$sample" || fail "the work folder lacks a fresh copy of $sample"
done
[ -s "$clone/out/demo.png" ] || fail "the demo wrote no snapshot"
for program in app/orvale stats/zanstats tilset/tilset; do
  [ -x "$clone/build-run/$program" ] || fail "run.sh did not build $program"
done
changed=$(git -C "$clone" status --porcelain)
[ -z "$changed" ] || fail "run.sh changed the repository: $changed"
echo "ok: the demo ran in out/work/ and the repository is untouched"

echo "a set of my own" >"$clone/out/work/MINE.TIL"
printf 'x' >>"$clone/out/work/SAMPLE.TIL"
run
[ -f "$clone/out/work/MINE.TIL" ] || fail "a second run lost a file of the work folder"
cmp -s "$clone/out/work/SAMPLE.TIL" "$clone/data/SAMPLE.TIL" &&
  fail "a second run put the sample back over the user's copy"
echo "ok: a second run keeps the work folder as the first left it"
