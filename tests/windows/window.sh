#!/usr/bin/env bash
# orvale.exe's real window under Wine in an X server of its own: the window
# opens, keys typed into it reach the program (a colour picked and plotted
# shows on the screen), and Quit asks first (No keeps it running), then ends
# the program with status 0. What the screen showed last is the snapshot
# the program writes as it ends.
#
#   window.sh SOURCE_DIR BUILD_DIR
set -u
. "$(dirname "$0")/wine_env.sh" "$1" "$2"
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || skip "$tool is missing (Debian packages xvfb xdotool)"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$source_dir/data/orvale.hlp" "$work/"

cat >"$work/session.sh" <<'EOF'
#!/usr/bin/env bash
# Inside the X server: start the program, find its window, type, quit.
set -u
wine=$1 program=$2 snapshot=$3 log=$4
alive() { kill -0 "$pid" 2>/dev/null; }
"$wine" "$program" --snapshot "$snapshot" </dev/null >"$log" 2>&1 &
pid=$!
window=""
for _ in $(seq 300); do
  window=$(xdotool search --name '^Orvale' 2>/dev/null | head -n 1)
  [ -n "$window" ] && break
  alive || break
  sleep 0.1
done
if [ -z "$window" ]; then
  echo "no window appeared"
  kill "$pid" 2>/dev/null
  exit 90
fi
echo "window: $(xdotool getwindowname "$window")"
xdotool windowfocus --sync "$window" 2>/dev/null
sleep 1
type_key() { xdotool key --clearmodifiers "$1"; sleep 0.5; }
# Leave the title; colour 12; plot it at the cursor; then Quit, No.
for key in space c space q n; do type_key "$key"; done
alive && echo "running after Quit was answered No"
# Quit, Yes.
type_key q
type_key y
for _ in $(seq 100); do
  alive || break
  sleep 0.1
done
if alive; then
  echo "orvale.exe did not end"
  kill "$pid"
fi
wait "$pid"
echo "status: $?"
EOF

cd "$work" || exit 1
timeout 180 bash "$source_dir/tests/support/with_xvfb.sh" 1024x768 \
  bash "$work/session.sh" "$wine" "$programs/orvale.exe" "$work/window.png" "$work/orvale.log" >"$work/session.out" 2>&1
cat "$work/session.out"
session=$(cat "$work/session.out")

colours() { python3 "$source_dir/tests/support/snapshot_colours.py" "$@"; }
check "the window opened, titled Orvale" grep -q '^window: Orvale' <<<"$session"
check "Quit asks first: No keeps the program running" grep -q '^running after Quit was answered No' <<<"$session"
check "Quit, Yes ends it with status 0" grep -qx 'status: 0' <<<"$session"
if [ -f "$work/window.png" ]; then
  same_text "the Color= readout is in colour 12" "1" \
    "$(colours "$work/window.png" 275 256 331 264 | grep -c '\(^\| \)12:')"
  same_text "the preview pixel (2,21) is colour 12" "12:1" "$(colours "$work/window.png" 2 21 2 21)"
else
  check "a snapshot was written at the end" false
fi
[ "$failures" -gt 0 ] && [ -s "$work/orvale.log" ] && { echo "orvale.exe said:"; cat "$work/orvale.log"; }
finish
