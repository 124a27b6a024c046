#!/usr/bin/env bash
# The Windows orvale.exe under Wine against the Linux build: a table of
# scripted runs, each in a fresh copy of one folder (long names, names with
# spaces, case twins, a folder with a long name). Every run must end with
# the same status, its snapshot must be the same PNG byte for byte, and the
# folder must hold the same files with the same bytes afterwards.
#
#   scenarios.sh SOURCE_DIR BUILD_DIR NATIVE_ORVALE
set -u
. "$(dirname "$0")/wine_env.sh" "$1" "$2"
native_orvale=$3
scripts=$source_dir/tests/windows/scripts
web_scripts=$source_dir/tests/web/scripts

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The folder every run starts from: drive C: is ROOT, the program starts in
# ROOT/WORK, where its help file is.
fixture=$work/fixture
mkdir -p "$fixture/WORK/A long folder name"
data=$source_dir/data
cp "$data/SAMPLE.TIL" "$data/SAMPLE.PCX" "$data/orvale.hlp" "$fixture/WORK/"
head -c 8000 "$data/SAMPLE.TIL" >"$fixture/WORK/My Tiles.til"
head -c 4000 "$data/SAMPLE.TIL" >"$fixture/WORK/Tiles.til"
tail -c 5600 "$data/SAMPLE.TIL" >"$fixture/WORK/TILES.TIL"
head -c 1600 "$data/SAMPLE.TIL" >"$fixture/WORK/A long folder name/inner set.til"

# scenario NAME SCRIPT [ARGUMENTS...]: one script, run by both programs.
scenario() {
  local name=$1 script=$2
  shift 2
  local linux=$work/$name-linux windows=$work/$name-windows linux_status windows_status
  cp -a "$fixture" "$linux"
  cp -a "$fixture" "$windows"
  (cd "$linux/WORK" && ORVALE_DRIVE_ROOT=$linux \
    "$native_orvale" --script "$script" --snapshot "$work/$name-linux.png" "$@" >/dev/null 2>"$work/$name-linux.err")
  linux_status=$?
  (cd "$windows/WORK" && ORVALE_DRIVE_ROOT=$(windows_path "$windows") \
    run_windows "$programs/orvale.exe" --script "$(windows_path "$script")" \
    --snapshot "$(windows_path "$work/$name-windows.png")" "$@" >/dev/null 2>"$work/$name-windows.err")
  windows_status=$?
  same_text "$name: exit status" "$linux_status" "$windows_status"
  same_file "$name: snapshot" "$work/$name-linux.png" "$work/$name-windows.png"
  same_contents "$name: the folder afterwards" "$linux" "$windows"
  [ -s "$work/$name-windows.err" ] && { echo "  orvale.exe said:"; sed 's/^/    /' "$work/$name-windows.err"; }
}

scenario title "$scripts/title.script"
scenario drawing_tools "$web_scripts/shape_drag.script"
scenario text_flip_and_quit "$source_dir/scripts/demo.script"
scenario menus "$web_scripts/menu.script"
scenario help_pages "$web_scripts/help.script"
scenario pcx_import "$web_scripts/import_take.script" SAMPLE.TIL
scenario save_and_read_back "$scripts/save_read_back.script"
scenario dialog_names "$scripts/dialog_names.script"
# A set named on the command line by its long name with a space.
scenario long_name_argument "$web_scripts/leave_title.script" "My Tiles.til"

# orvale.exe is a program with a window, yet what it says on the way out
# (here an unknown option) reaches whoever started it, as on Linux.
"$native_orvale" --bogus >/dev/null 2>"$work/bogus.linux"
linux_status=$?
run_windows "$programs/orvale.exe" --bogus >/dev/null 2>"$work/bogus.windows"
same_text "an unknown option: exit status" "$linux_status" "$?"
same_text "an unknown option: the message" "$(cat "$work/bogus.linux")" "$(tr -d '\r' <"$work/bogus.windows")"
run_windows cmd /c "$(windows_path "$programs/orvale.exe")" --bogus >/dev/null 2>"$work/bogus.cmd"
same_text "an unknown option, started from a Command Prompt: the message" "$(cat "$work/bogus.linux")" \
  "$(tr -d '\r' <"$work/bogus.cmd")"

finish
