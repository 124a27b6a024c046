#!/usr/bin/env bash
# Files in company on Windows, under Wine: the three programs' means there
# (a whole-file save moved over the old file, LockFileEx, the read-only
# attribute) must keep what they keep on Linux.
#
#   company.sh SOURCE_DIR BUILD_DIR
set -u
. "$(dirname "$0")/wine_env.sh" "$1" "$2"
windows_probe=$source_dir/build-windows/win64/tests/windows/dos_probe.exe
[ -f "$windows_probe" ] || skip "no dos_probe.exe in build-windows/win64 (scripts/windows.sh builds it)"

work=$(mktemp -d)
trap 'wait; rm -rf "$work"' EXIT
cp "$source_dir/data/SAMPLE.TIL" "$source_dir/data/zanstats" "$work/"
in_windows() { (cd "$work" && run_windows "$@"); }
printf '7 12 -1\n-1\n' >"$work/boards"
in_windows "$programs/tilset.exe" export SAMPLE.TIL sheet.png
in_windows "$programs/tilset.exe" get SAMPLE.TIL 7 tile.png
listing() { (cd "$work" && ls -A | sort); }

# A whole-file save over an existing set: the new set moved over the old
# one, and nothing of the save left beside it.
head -c 8000 "$source_dir/data/SAMPLE.TIL" >"$work/SET.TIL"
before=$(listing)
in_windows "$programs/tilset.exe" import sheet.png SET.TIL
same_text "import over an existing set: exit status" 0 "$?"
same_file "import over an existing set: the new set" "$source_dir/data/SAMPLE.TIL" "$work/SET.TIL"
same_text "import over an existing set: nothing left beside it" "$before" "$(listing)"

# Locks: while a program holds a set's lock (the DOS services, as the
# editor saving) and the statistics file's, tilset and zanstats wait their
# three seconds, say why, and change nothing; once it is gone, they write.
cp "$work/SET.TIL" "$work/SET.before"
cp "$work/zanstats" "$work/zanstats.before"
# The probe holds them long enough for both to give up, however slowly
# Wine starts them, and then ends.
(cd "$work" && "$wine" "$windows_probe" lock SET.TIL lock zanstats sleep 12000 >"$work/probe" 2>&1) &
probe_pid=$!
for _ in $(seq 100); do
  [ "$(grep -c '^lock' "$work/probe")" -ge 2 ] && break
  sleep 0.2
done
same_text "the probe holds both locks" "lock 0
lock 0" "$(tr -d '\r' <"$work/probe")"
in_windows "$programs/tilset.exe" put SET.TIL 1 tile.png >"$work/put" 2>&1 &
put_pid=$!
in_windows "$programs/zanstats.exe" zanstats /B <"$work/boards" >"$work/edit" 2>&1
edit_status=$?
wait "$put_pid"
put_status=$?
check "tilset put while the set is locked fails" [ "$put_status" -ne 0 ]
check "tilset says the set is in use" grep -q "in use by another program" "$work/put"
same_file "the locked set is unchanged" "$work/SET.before" "$work/SET.TIL"
check "zanstats' edit while the file is locked fails" [ "$edit_status" -ne 0 ]
check "zanstats says the file is in use" grep -q "in use by another program" "$work/edit"
same_file "the locked statistics file is unchanged" "$work/zanstats.before" "$work/zanstats"
wait "$probe_pid"
in_windows "$programs/tilset.exe" put SET.TIL 1 tile.png
same_text "tilset put once the lock is gone" 0 "$?"
check "the set took the tile" differ "$work/SET.before" "$work/SET.TIL"

# The read-only attribute (a file nobody may write, here) is kept by
# tilset and zanstats alike, although the folder would let them rename a
# new file over it.
cp "$source_dir/data/SAMPLE.TIL" "$work/RO.TIL"
cp "$source_dir/data/zanstats" "$work/ro.stats"
chmod a-w "$work/RO.TIL" "$work/ro.stats"
in_windows "$programs/tilset.exe" put RO.TIL 1 tile.png >"$work/put" 2>&1
check "tilset put into a read-only set fails" [ "$?" -ne 0 ]
check "tilset says it is read-only" grep -q "read-only" "$work/put"
same_file "the read-only set is unchanged" "$source_dir/data/SAMPLE.TIL" "$work/RO.TIL"
in_windows "$programs/tilset.exe" import sheet.png RO.TIL >"$work/import" 2>&1
check "tilset import over a read-only set fails" [ "$?" -ne 0 ]
same_file "the read-only set is still unchanged" "$source_dir/data/SAMPLE.TIL" "$work/RO.TIL"
in_windows "$programs/zanstats.exe" ro.stats /B <"$work/boards" >"$work/edit" 2>&1
check "zanstats refuses a read-only statistics file" grep -q "no write permission" "$work/edit"
same_file "the read-only statistics file is unchanged" "$source_dir/data/zanstats" "$work/ro.stats"

finish
