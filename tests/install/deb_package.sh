#!/usr/bin/env bash
# The Debian package as a user gets it: lintian finds nothing to say (no
# error, warning or note: immediate binding, no compiler notes, nothing that
# looks like documentation outside /usr/share/doc), dpkg
# installs it, the installed orvale finds its help file in the installed
# data folder and reads the installed sample set by its full path,
# zanstats reads the installed sample statistics, and dpkg removes it all.
#
#   deb_package.sh SOURCE_DIR
#
# The package is built by scripts/package.sh (the test command runs it
# first). Without it, or without root, the test is skipped (status 77),
# except under CI.
set -euo pipefail
source_dir=$1
source "$(dirname "$0")/../support/skip.sh"
need_commands "dpkg lintian" dpkg dpkg-query lintian
deb=$(ls -t "$source_dir"/build-package/orvale_*.deb 2>/dev/null | head -n 1 || true)
[ -n "$deb" ] || skip "no package in build-package/ (scripts/package.sh makes it)"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  sudo -n true 2>/dev/null || skip "installing a package needs root or sudo"
  as_root=(sudo -n)
fi
if dpkg-query -W -f='${Status}' orvale 2>/dev/null | grep -q 'install ok installed'; then
  skip "an orvale package is installed on this machine already; not touching it"
fi

work=$(mktemp -d)
cleanup() {
  "${as_root[@]}" dpkg -r orvale >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

echo "lintian $(basename "$deb")"
lintian --info --tag-display-limit 0 "$deb" > "$work/lintian" 2>&1 || true
if grep -E '^[EWI]:' "$work/lintian"; then
  echo "lintian has something to say"
  exit 1
fi

"${as_root[@]}" dpkg -i "$deb" > "$work/dpkg" 2>&1 || { cat "$work/dpkg"; exit 1; }
dpkg -L orvale > "$work/files"
for expected in /usr/bin/orvale /usr/bin/zanstats /usr/bin/tilset /usr/share/orvale/orvale.hlp \
                /usr/share/orvale/SAMPLE.TIL /usr/share/applications/orvale.desktop \
                /usr/share/man/man1/orvale.1.gz /usr/share/man/man1/zanstats.1.gz /usr/share/man/man1/tilset.1.gz \
                /usr/share/doc/orvale/examples/zanstats.txt; do
  grep -qx "$expected" "$work/files" || { echo "the package lacks $expected"; exit 1; }
done

# The help viewer over the sample set. The editor works in the folder of a
# set named with its path, so over the installed set the help file is the
# installed one, wherever the editor was started, and the screens must
# match. A copy of the program with no data folder around it, over a copy
# of the set in a folder without a help file, shows the missing-file box
# instead, which proves the comparison can fail.
printf 'key Space\nkey F1\nwait 2\n' > "$work/help.script"
mkdir "$work/empty" "$work/bin"
(cd "$source_dir/data" && /usr/bin/orvale --script "$work/help.script" --snapshot "$work/reference.png" \
   /usr/share/orvale/SAMPLE.TIL) || [ $? -eq 2 ]
(cd "$work/empty" && PATH=/usr/bin:/bin /usr/bin/orvale --script "$work/help.script" \
   --snapshot "$work/installed.png" /usr/share/orvale/SAMPLE.TIL) || [ $? -eq 2 ]
cp /usr/bin/orvale "$work/bin/orvale"
mkdir "$work/set" && cp /usr/share/orvale/SAMPLE.TIL "$work/set/"
(cd "$work/empty" && PATH=/usr/bin:/bin "$work/bin/orvale" --script "$work/help.script" \
   --snapshot "$work/nohelp.png" "$work/set/SAMPLE.TIL") || [ $? -eq 2 ]
cmp -s "$work/reference.png" "$work/installed.png" ||
  { echo "the installed orvale did not show the installed help file over the installed set"; exit 1; }
if cmp -s "$work/reference.png" "$work/nohelp.png"; then
  echo "a program without its data folder showed the same screen: the check proves nothing"
  exit 1
fi
echo "orvale: help viewer from /usr/share/orvale, sample set read by its full path"

/usr/bin/zanstats /usr/share/orvale/zanstats x /n > "$work/report"
grep -q 'Games Played:' "$work/report" || { cat "$work/report"; exit 1; }
echo "zanstats: installed sample read"

(cd "$work" && /usr/bin/tilset export /usr/share/orvale/SAMPLE.TIL sheet.png &&
   /usr/bin/tilset import sheet.png BACK.TIL) || { echo "the installed tilset failed"; exit 1; }
cmp -s "$work/BACK.TIL" /usr/share/orvale/SAMPLE.TIL || { echo "tilset's round trip differs"; exit 1; }
echo "tilset: installed sample set through a sheet and back"

"${as_root[@]}" dpkg -r orvale > "$work/dpkg" 2>&1 || { cat "$work/dpkg"; exit 1; }
dpkg-query -W -f='${Status}' orvale 2>/dev/null | grep -q 'install ok installed' &&
  { echo "still installed after dpkg -r"; exit 1; }
left=$(while read -r path; do [ -f "$path" ] && echo "$path"; done < "$work/files" || true)
[ -d /usr/share/orvale ] && left="$left /usr/share/orvale"
if [ -n "$left" ]; then
  echo "dpkg -r left behind: $left"
  exit 1
fi
echo "removed cleanly"
