#!/usr/bin/env bash
# The zip's contents, and the installer under Wine as a user runs it
# silently: it installs exactly the zip's files (and the uninstaller) into
# Program Files, adds the Start menu entry and makes .TIL files open in
# Orvale; the installed orvale.exe, started from any folder, finds its help
# file and opens the sample set by its full name; and the uninstaller takes
# every file and key away again. What the prefix holds is checked each
# time, never only exit statuses.
#
#   installer.sh SOURCE_DIR BUILD_DIR NATIVE_ORVALE
set -u
. "$(dirname "$0")/wine_env.sh" "$1" "$2"
native_orvale=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

drive_c=$WINEPREFIX/drive_c
installed="$drive_c/Program Files/Orvale"
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Orvale.lnk"
classes='HKLM\Software\Classes'
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvale'
registry() { run_windows reg query "$@" 2>/dev/null | tr -d '\r'; }
absent_from_registry() { ! run_windows reg query "$1" >/dev/null 2>&1; }
# Every file of drive C:, but the temporary folders Windows keeps for itself.
files_of_drive_c() { (cd "$drive_c" && find . -path ./windows/temp -prune -o -path './users/*/Temp' -prune -o -print | sort); }

# The zip: the three programs with their libraries inside (no DLL beside
# them), the help file, the samples and the three texts.
same_text "the zip holds the programs, help, samples and texts" \
  "LICENSE.txt README.txt SAMPLE.PCX SAMPLE.TIL THIRD_PARTY.txt orvale.exe orvale.hlp tilset.exe zanstats zanstats.exe zanstats.txt" \
  "$(cd "$programs" && LC_ALL=C ls | tr '\n' ' ' | sed 's/ $//')"

# What each program is to Windows: the subsystem in its header (2 a program
# with a window, 3 a console program), the manifest that makes UTF-8 the
# code page of its narrow calls, and orvale.exe's icon (eight PNG images).
pe_subsystem() {
  /usr/bin/python3 -c 'import struct, sys
data = open(sys.argv[1], "rb").read()
header = struct.unpack_from("<I", data, 0x3C)[0]
print(struct.unpack_from("<H", data, header + 24 + 68)[0])' "$1"
}
same_text "orvale.exe is a program with a window" 2 "$(pe_subsystem "$programs/orvale.exe")"
for program in zanstats tilset; do
  same_text "$program.exe is a console program" 3 "$(pe_subsystem "$programs/$program.exe")"
done
for program in orvale zanstats tilset; do
  check "$program.exe carries the UTF-8 manifest" grep -q 'activeCodePage.*UTF-8' -a "$programs/$program.exe"
done
# The icon's images are PNG pictures inside the program: their sizes.
png_sizes() {
  /usr/bin/python3 -c 'import re, struct, sys
data = open(sys.argv[1], "rb").read()
print(" ".join(str(struct.unpack(">I", m.group(1))[0]) for m in re.finditer(rb"\x89PNG\r\n\x1a\n\0\0\0\rIHDR(.{4})", data, re.S)))' "$1"
}
same_text "orvale.exe carries its icon" "16 20 24 32 40 48 64 256" "$(png_sizes "$programs/orvale.exe")"

# A prefix the tests used before may hold a leftover of an earlier run.
[ -e "$installed/uninstall.exe" ] && run_windows "C:\\Program Files\\Orvale\\uninstall.exe" /S _?="C:\\Program Files\\Orvale"
rm -rf "$installed" "$shortcut"
files_of_drive_c >"$work/before"

run_windows "$(windows_path "$installer")" /S
same_text "the installer ends with status 0" 0 "$?"

# Exactly the zip's files, byte for byte, and the uninstaller.
(cd "$programs" && ls | sort) >"$work/zip.list"
{ cat "$work/zip.list"; echo uninstall.exe; } | sort >"$work/expected.list"
(cd "$installed" 2>/dev/null && ls | sort) >"$work/installed.list"
check "Program Files\\Orvale holds the zip's files and the uninstaller" cmp -s "$work/expected.list" "$work/installed.list"
while read -r name; do
  same_file "installed $name" "$programs/$name" "$installed/$name"
done <"$work/zip.list"
check "the Start menu entry is there" test -s "$shortcut"
check ".TIL files are Orvale tile sets" grep -q 'Orvale.TileSet' <<<"$(registry "$classes\\.til" /ve)"
check ".TIL files open in the installed orvale.exe" \
  grep -qF '"C:\Program Files\Orvale\orvale.exe" "%1"' <<<"$(registry "$classes\\Orvale.TileSet\\shell\\open\\command" /ve)"
check "Settings > Apps lists Orvale with its uninstaller" \
  grep -qF 'uninstall.exe" /S' <<<"$(registry "$uninstall_key" /v QuietUninstallString)"

# Started from a folder of its own, with the machine's real drives (no
# ORVALE_DRIVE_ROOT): the help page shows, and the sample set named by its
# full name fills the panel, as the Linux build shows them.
printf 'key Space\nkey F1\n' >"$work/help.script"
mkdir -p "$work/elsewhere" "$work/linux"
(cd "$work/elsewhere" && run_windows 'C:\Program Files\Orvale\orvale.exe' --script "$(windows_path "$work/help.script")" \
  --snapshot "$(windows_path "$work/installed.png")" 'C:\Program Files\Orvale\SAMPLE.TIL' >/dev/null 2>&1)
cp "$source_dir/data/orvale.hlp" "$source_dir/data/SAMPLE.TIL" "$work/linux/"
(cd "$work/linux" && "$native_orvale" --script "$work/help.script" --snapshot "$work/linux.png" SAMPLE.TIL >/dev/null 2>&1)
same_file "the installed program shows its help and the sample set from any folder" "$work/linux.png" "$work/installed.png"

# A .TIL file opened as Explorer opens it (through its type): Orvale starts
# with the file, in a window of its own, and Quit ends it.
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
  cp "$source_dir/data/SAMPLE.TIL" "$work/elsewhere/My set.til"
  cat >"$work/open.sh" <<'EOF'
#!/usr/bin/env bash
set -u
wine=$1 file=$2
# Wine's desktop process, which opens files by their type, is the one the
# server started first; one started without this display could open none.
# A fresh server starts it here.
wineserver -k 2>/dev/null
wineserver -w 2>/dev/null
"$wine" start /unix "$file" </dev/null >/dev/null 2>&1
for _ in $(seq 300); do
  window=$(xdotool search --name '^Orvale' 2>/dev/null | head -n 1)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "no window appeared"; exit 1; }
# Wine shows a program's Windows command line as its own (its words
# joined by spaces).
pgrep -af 'orvale\.exe' | grep -v ' start ' | head -n 1
xdotool windowfocus --sync "$window" 2>/dev/null
sleep 1
for key in space q y; do xdotool key --clearmodifiers "$key"; sleep 0.5; done
for _ in $(seq 100); do
  pgrep -f 'orvale\.exe' >/dev/null || { echo "ended"; exit 0; }
  sleep 0.1
done
echo "still running"
pkill -f 'orvale\.exe'
EOF
  opened=$(cd "$work/elsewhere" && timeout 120 bash "$source_dir/tests/support/with_xvfb.sh" 1024x768 \
    bash "$work/open.sh" "$wine" "$work/elsewhere/My set.til" 2>&1)
  check "a .TIL file opens in the installed orvale.exe" \
    grep -qF "Program Files\\Orvale\\orvale.exe $(windows_path "$work/elsewhere/My set.til")" <<<"$opened"
  check "Quit ends the program the file opened" grep -qx ended <<<"$opened"
  [ "$failures" -gt 0 ] && echo "$opened"
else
  echo "note: opening a .TIL file by its type not tried (Xvfb or xdotool is missing)"
fi

# The uninstaller copies itself away and returns at once; it is done when
# the folder is gone.
run_windows "C:\\Program Files\\Orvale\\uninstall.exe" /S
for _ in $(seq 150); do
  [ -e "$installed" ] || break
  sleep 0.2
done
check "the uninstaller removes Program Files\\Orvale" test ! -e "$installed"
check "the uninstaller removes the Start menu entry" test ! -e "$shortcut"
files_of_drive_c >"$work/after"
same_contents "drive C: holds the same files as before the install" "$work/before" "$work/after"
check "no Orvale.TileSet type is left" absent_from_registry "$classes\\Orvale.TileSet"
check "no .TIL entry of Orvale's is left" absent_from_registry "$classes\\.til"
check "no uninstall entry is left" absent_from_registry "$uninstall_key"

finish
