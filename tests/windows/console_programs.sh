#!/usr/bin/env bash
# zanstats.exe and tilset.exe under Wine against the Linux build: the same
# reports for the sample statistics files, the same bytes after an edit,
# the same sheets, and tile sets that come back byte for byte through files
# and through standard input and output (which must carry bytes as they
# are: Windows would turn "\n" into "\r\n" and stop reading at Ctrl-Z).
#
#   console_programs.sh SOURCE_DIR BUILD_DIR NATIVE_ZANSTATS NATIVE_TILSET
set -u
. "$(dirname "$0")/wine_env.sh" "$1" "$2"
native_zanstats=$3
native_tilset=$4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/linux" "$work/windows"
for side in linux windows; do
  cp "$source_dir/data/zanstats" "$source_dir/data/zanstats.txt" "$source_dir/data/SAMPLE.TIL" "$work/$side/"
done
in_linux() { (cd "$work/linux" && "$@"); }
in_windows() { (cd "$work/windows" && run_windows "$@"); }

# zanstats: each sample file shown; then boards typed in (from a file, as
# /B reads them) and the file saved. Into a file no report pauses.
printf '7 12 65543 -1\n3 12 -1\n' >"$work/boards"
for file in zanstats zanstats.txt; do
  in_linux "$native_zanstats" "$file" /D >"$work/$file.linux" 2>&1
  linux_status=$?
  in_windows "$programs/zanstats.exe" "$file" /D >"$work/$file.windows" 2>&1
  same_text "zanstats $file: exit status" "$linux_status" "$?"
  same_file "zanstats $file: the report" "$work/$file.linux" "$work/$file.windows"
done
in_linux "$native_zanstats" zanstats /B <"$work/boards" >"$work/edit.linux" 2>&1
in_windows "$programs/zanstats.exe" zanstats /B <"$work/boards" >"$work/edit.windows" 2>&1
same_file "zanstats edit: the report" "$work/edit.linux" "$work/edit.windows"
same_file "zanstats edit: the file saved" "$work/linux/zanstats" "$work/windows/zanstats"
check "zanstats edit: the file changed" differ "$source_dir/data/zanstats" "$work/windows/zanstats"

# tilset: the sheet and one tile, into files and down standard output.
in_linux "$native_tilset" export SAMPLE.TIL sheet.png
in_windows "$programs/tilset.exe" export SAMPLE.TIL sheet.png
same_file "tilset export: the sheet" "$work/linux/sheet.png" "$work/windows/sheet.png"
in_linux "$native_tilset" get SAMPLE.TIL 7 - --scale 3 >"$work/tile.linux"
in_windows "$programs/tilset.exe" get SAMPLE.TIL 7 - --scale 3 >"$work/tile.windows"
same_file "tilset get to standard output: the tile" "$work/tile.linux" "$work/tile.windows"
# Back into a set through a file, and through a pipe.
in_windows "$programs/tilset.exe" import sheet.png ROUND.TIL
same_file "tilset round trip through files" "$source_dir/data/SAMPLE.TIL" "$work/windows/ROUND.TIL"
in_windows "$programs/tilset.exe" export SAMPLE.TIL - | in_windows "$programs/tilset.exe" import - PIPED.TIL
same_file "tilset round trip through standard output and input" "$source_dir/data/SAMPLE.TIL" "$work/windows/PIPED.TIL"

finish
