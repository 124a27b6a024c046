#!/usr/bin/env bash
# The real window in a real X server, under a window manager as users have
# one: keys and pointer go in through the X server (xdotool), and the
# snapshot the program writes at exit shows what they did.
# Usage: window_e2e.sh ORVALE_BINARY SOURCE_DIR
set -u
orvale="$1"
source_dir="$2"

need=()
command -v Xvfb >/dev/null || need+=(xvfb)
command -v xdotool >/dev/null || need+=(xdotool)
command -v python3 >/dev/null || need+=(python3)
command -v xprop >/dev/null || need+=(x11-utils)
if [ ${#need[@]} -gt 0 ]; then
  if [ "$(id -u)" = 0 ]; then
    apt-get install -y "${need[@]}" >/dev/null 2>&1 || { apt-get update >/dev/null 2>&1 && apt-get install -y "${need[@]}" >/dev/null 2>&1; }
  fi
  source "$(dirname "$0")/../support/skip.sh"
  need_commands "xvfb xdotool python3 x11-utils" Xvfb xdotool python3 xprop
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# In a sanitized build: the system's message bus library, which SDL uses
# for the desktop's services, keeps a read buffer to the end of the process.
# That is not ours to free.
echo "leak:libdbus-1.so" >"$work/lsan.supp"
export LSAN_OPTIONS="suppressions=$work/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# One session inside the X server: start orvale, wait for its window, give
# it the focus, then play the steps given as arguments. Steps: "key NAME",
# "click X Y" (a screen pixel of the 640x350 screen), "sleep S".
cat >"$work/session.sh" <<'EOF'
#!/usr/bin/env bash
set -u
orvale="$1" snapshot="$2"
shift 2
"$orvale" --snapshot "$snapshot" >"$snapshot.out" 2>"$snapshot.err" &
pid=$!
window=""
for _ in $(seq 200); do
  window=$(xdotool search --pid "$pid" --name '^Orvale' 2>/dev/null | head -1)
  [ -n "$window" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.05
done
if [ -z "$window" ]; then
  echo "no window appeared" >&2
  kill "$pid" 2>/dev/null
  wait "$pid"
  exit 90
fi
# The icon the window shows on its frame: width and height come first.
xprop -id "$window" _NET_WM_ICON 2>/dev/null | head -c 80 >"$snapshot.icon"
xdotool windowfocus --sync "$window" 2>/dev/null
sleep 0.5   # the click that only focuses a window is not passed on; keep clear of it
read -r width height < <(xdotool getwindowgeometry --shell "$window" | awk -F= '/WIDTH/{w=$2} /HEIGHT/{h=$2} END{print w, h}')
for step in "$@"; do
  set -- $step
  case "$1" in
    key) xdotool key --clearmodifiers "$2" ;;
    sleep) sleep "$2" ;;
    click)
      # Where the program shows screen pixel (X, Y): the 640x350 screen in
      # its 4:3 shape, centred in the window; aim at the pixel's middle.
      read -r wx wy < <(awk -v W="$width" -v H="$height" -v x="$2" -v y="$3" 'BEGIN {
        if (W * 3 >= H * 4) { ph = H; pw = int((H * 4 + 1) / 3) } else { pw = W; ph = int((W * 3 + 2) / 4) }
        ox = int((W - pw) / 2); oy = int((H - ph) / 2)
        printf "%d %d\n", ox + int((x + 0.5) * pw / 640), oy + int((y + 0.5) * ph / 350) }')
      xdotool mousemove --window "$window" "$wx" "$wy"
      sleep 0.2
      xdotool click 1
      ;;
  esac
  sleep 0.3
done
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.05
done
if kill -0 "$pid" 2>/dev/null; then
  echo "orvale did not end" >&2
  kill "$pid"
fi
wait "$pid"
EOF

run() {  # run NAME STEPS... : one orvale session; its exit code goes to NAME.rc
  local name="$1"
  shift
  timeout 120 bash "$source_dir/tests/support/with_xvfb.sh" --window-manager 1280x1024 \
    bash "$work/session.sh" "$orvale" "$work/$name.png" "$@"
  local status=$?
  [ "$status" -eq 77 ] && exit 77  # no window manager: skipped, said why
  echo "$status" >"$work/$name.rc"
}

# The colour of the pixels of a rectangle of a snapshot, counted.
colours() { python3 "$source_dir/tests/support/snapshot_colours.py" "$@"; }

failures=0
check() {  # check WHAT ACTUAL REGEX: ACTUAL must match
  if [[ "$2" =~ $3 ]]; then
    echo "ok: $1"
  else
    echo "FAILED: $1 (got '$2')"
    failures=$((failures + 1))
  fi
}
refute() {  # refute WHAT ACTUAL REGEX: ACTUAL must not match
  if [[ "$2" =~ $3 ]]; then
    echo "FAILED: $1 (got '$2')"
    failures=$((failures + 1))
  else
    echo "ok: $1"
  fi
}

# 1. Any key leaves the title screen; "c" selects colour 12; space plots it
#    at the cursor cell (0,0); "q" and "y" quit.
run keys "key space" "sleep 0.5" "key c" "key space" "key q" "key y"
check "keys: exit code" "$(cat "$work/keys.rc")" '^0$'
check "keys: the window has the 40x40 tile as its icon" "$(cat "$work/keys.png.icon" 2>/dev/null)" 'Icon \(40 x 40\)'
if [ -f "$work/keys.png" ]; then
  check "keys: the Color= readout shows text in colour 12" "$(colours "$work/keys.png" 275 256 331 264)" '(^| )12:[0-9]+'
  check "keys: the preview pixel (2,21) is colour 12" "$(colours "$work/keys.png" 2 21 2 21)" '^12:1$'
  check "keys: canvas cell (52,22)-(55,25) is colour 12" "$(colours "$work/keys.png" 52 22 55 25)" '^12:16$'
else
  check "keys: snapshot written" "none" 'snapshot'
fi

# 2. A click leaves the title screen; "c" selects colour 12; a left click on
#    the swatch of colour 9 selects colour 9; "q" and "y" quit.
run mouse "click 320 175" "sleep 0.5" "key c" "click 314 156" "key q" "key y"
check "mouse: exit code" "$(cat "$work/mouse.rc")" '^0$'
if [ -f "$work/mouse.png" ]; then
  readout=$(colours "$work/mouse.png" 275 256 331 264)
  check "mouse: the Color= readout shows text in colour 9" "$readout" '(^| )9:[0-9]+'
  refute "mouse: no colour 12 left in the readout" "$readout" '(^| )12:'
else
  check "mouse: snapshot written" "none" 'snapshot'
fi

if [ "$failures" -gt 0 ]; then
  for f in "$work"/*.err; do [ -s "$f" ] && { echo "--- $f"; head -20 "$f"; }; done
  exit 1
fi
echo "window e2e: all checks passed"
