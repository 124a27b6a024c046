#!/usr/bin/env bash
# Two builds of the Debian package from the same commit, in two folders at
# different paths, are the same byte for byte: the one the test command made
# in the source tree, and one more from a clone elsewhere.
#
#   deb_reproducible.sh SOURCE_DIR
#
# Skipped (77) without the first package, or when the source tree holds
# changes not committed (a clone would build something else).
set -euo pipefail
source_dir=$1
source "$(dirname "$0")/../support/skip.sh"
first=$(ls -t "$source_dir"/build-package/orvale_*.deb 2>/dev/null | head -n 1 || true)
[ -n "$first" ] || skip "no package in build-package/ (scripts/package.sh makes it)"
[ -z "$(git -C "$source_dir" status --porcelain --untracked-files=no)" ] ||
  skip "the source tree has changes not committed; a clone would build another package"
[ "$(stat -c %Y "$first")" -ge "$(git -C "$source_dir" log -1 --format=%ct)" ] ||
  skip "build-package/ is older than the last commit; run scripts/package.sh first"

work=$(mktemp -d /tmp/orvale-reproduce.XXXXXX)
trap 'rm -rf "$work"' EXIT
git clone -q "$source_dir" "$work/elsewhere/orvale"
(cd "$work/elsewhere/orvale" && bash scripts/package.sh) >"$work/package.log" 2>&1 ||
  { tail -20 "$work/package.log"; echo "FAILED: the second build failed"; exit 1; }
second=$(ls "$work"/elsewhere/orvale/build-package/orvale_*.deb)
if cmp -s "$first" "$second"; then
  echo "ok: $(basename "$first") built in $source_dir and in $work/elsewhere/orvale is the same, byte for byte"
  exit 0
fi
echo "FAILED: the two packages differ"
# Where: the members of the archive, then the files inside, with their dates.
for which in first second; do
  deb=${!which}
  mkdir -p "$work/$which" && (cd "$work/$which" && ar x "$deb")
  for member in "$work/$which"/*.tar*; do
    tar -tvf "$member" >"$member.list" 2>/dev/null || true
  done
done
for member in "$work"/first/*; do
  name=$(basename "$member")
  cmp -s "$member" "$work/second/$name" || echo "  differs: $name"
done
diff "$work"/first/data.tar*.list "$work"/second/data.tar*.list | head -20 || true
exit 1
