#!/usr/bin/env bash
# The DOS services of the Windows build under Wine, called one by one by
# dos_probe (tests/windows/dos_probe.cpp), against the same calls of the
# Linux build: with the machine's own drives (Wine gives C: and Z:, its
# view of /), the same folder must read the same, with Z: where Linux says
# C:; and where Windows differs on purpose, as it must.
#
#   dos_services.sh SOURCE_DIR BUILD_DIR NATIVE_DOS_PROBE
set -u
. "$(dirname "$0")/wine_env.sh" "$1" "$2"
native_probe=$3
windows_probe=$source_dir/build-windows/win64/tests/windows/dos_probe.exe
[ -f "$windows_probe" ] || skip "no dos_probe.exe in build-windows/win64 (scripts/windows.sh builds it)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder=$work/PROBE
mkdir -p "$folder/Sub folder"
cp "$source_dir/data/SAMPLE.TIL" "$folder/"
cp "$source_dir/data/SAMPLE.TIL" "$folder/RO.TIL"
chmod a-w "$folder/RO.TIL"  # Windows shows it with the read-only mark
echo hidden >"$folder/.hidden"
printf 'one\r\n\032two\n' >"$folder/Text file.txt"

probe_windows() { (cd "$folder" && run_windows "$windows_probe" "$@" 2>&1 | tr -d '\r'); }
probe_linux() { (cd "$folder" && "$native_probe" "$@" 2>&1); }

# The same folder through both: listings (hidden files only when asked
# for, aliases for long names), whole binary reads (SAMPLE.TIL holds the
# byte 0x1A, which ends a file read as text on Windows), the read-only
# mark, and the way up to the root. Linux has one drive, C: at /; Wine's
# view of / is its drive Z:, one of 26 letters.
common=(drive find '*.*' 0 find '*.*' 2 find '*' 16 read SAMPLE.TIL read 'Text file.txt' write RO.TIL
        write SAMPLE.TIL cd 'Sub folder' drive cd '..' cd '\' drive)
probe_linux "${common[@]}" | sed 's/^drive C count 3 dir C:/drive Z count 26 dir Z:/' >"$work/linux"
probe_windows "${common[@]}" >"$work/windows"
same_contents "the same folder reads the same, on drive Z: of 26" "$work/linux" "$work/windows"

# Drives: each keeps its own current directory, as under DOS; a letter with
# nothing behind it is refused and the current drive stays.
here=$(sed -n 1p "$work/windows" | sed 's/.* dir //')
drives=$(probe_windows select C dir Z select A select Z cd 'C:\windows' dir C drive)
same_text "drives, each with its own current directory" "drive C count 26 dir C:\\
dir ${here#Z:\\}
drive C count 26 dir C:\\
drive Z count 26 dir $here
cd 0
dir WINDOWS
drive Z count 26 dir $here" "$drives"

# The names Windows keeps for devices (in any folder, with any extension)
# and streams of a file ("NAME:STREAM") name no file here: a set is never
# read from the console or written to a stream beside another file.
devices=$(probe_windows read CON create CON create NUL.TIL create aux.c create 'Com1.til' read 'SAMPLE.TIL:hidden')
same_text "device names and streams are refused" "read 2 0
create 5
create 5
create 5
create 5
read 2 0" "$devices"

finish
