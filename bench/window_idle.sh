#!/usr/bin/env bash
# The real window under Xvfb on a 4K screen (3840x2160), side by side with
# GrafX2, a pixel editor on SDL, at the same window sizes:
# - CPU over a few seconds without input, and while the pointer sweeps
#   across the window (50 moves a second), with the X server's CPU beside;
# - peak memory;
# - time from start to the first frame (the first picture in the window)
#   with the default window on the 4K screen, median of five starts.
# Then every goal as a ratio to its limit (below 1 is met) and to GrafX2.
# Usage: bench/window_idle.sh [ORVALE_BINARY]   (default build-run/app/orvale,
# what scripts/run.sh builds)
#
# Needs xvfb, xdotool, grafx2 and a C compiler with libx11-dev (installed
# when missing and run as root). CPU is the time on a CPU summed over all
# threads, from /proc/PID/task/*/schedstat.
set -u
here=$(cd "$(dirname "$0")" && pwd)
orvale=$(realpath "${1:-$here/../build-run/app/orvale}")
seconds=${WINDOW_BENCH_SECONDS:-5}
sizes=(933x700 1280x960 1920x1440 3840x2160)
screen_size=3840x2160

# The goals: pointer-move CPU in percent of one CPU at the smallest and the
# largest size, the first frame in ms, peak memory in kB at every size.
move_goal_small=2
move_goal_large=5
first_frame_goal=100
memory_goal_kb=$((40 * 1024))

if [ "${INSIDE_XVFB:-}" != 1 ]; then
  missing=()
  command -v Xvfb >/dev/null || missing+=(xvfb)
  command -v xdotool >/dev/null || missing+=(xdotool)
  command -v grafx2 >/dev/null || missing+=(grafx2)
  command -v cc >/dev/null || missing+=(gcc)
  [ -f /usr/include/X11/Xlib.h ] || missing+=(libx11-dev)
  if [ ${#missing[@]} -gt 0 ] && [ "$(id -u)" = 0 ]; then
    apt-get install -y "${missing[@]}" >/dev/null 2>&1 || { apt-get update >/dev/null && apt-get install -y "${missing[@]}" >/dev/null; }
  fi
  work=$(mktemp -d)
  cc -O2 -o "$work/first_map" "$here/first_map.c" -lX11 || exit 1
  # Our own X server, so its CPU can be read beside the programs'.
  Xvfb -displayfd 3 -screen 0 "${screen_size}x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
  xvfb=$!
  trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  [ -s "$work/display" ] || { echo "window_idle: Xvfb did not start"; exit 1; }
  DISPLAY=":$(cat "$work/display")" INSIDE_XVFB=1 WORK="$work" XVFB_PID="$xvfb" bash "$0" "$orvale"
  exit $?
fi

cpu_ns() {  # time on a CPU of every thread of a process, in nanoseconds
  local total=0 t
  for t in /proc/"$1"/task/*/schedstat; do
    total=$((total + $(cut -d' ' -f1 "$t" 2>/dev/null || echo 0)))
  done
  echo "$total"
}

# Ended (the programs are not our children: zombies are not reaped here).
gone() {
  local s
  s=$(awk '{print $3}' /proc/"$1"/stat 2>/dev/null)
  [ -z "$s" ] || [ "$s" = Z ]
}
stop() {  # GrafX2 may sit on a TERM while it writes its backups
  kill "$1" 2>/dev/null
  for _ in $(seq 40); do gone "$1" && return; sleep 0.05; done
  kill -KILL "$1" 2>/dev/null
}

pct() { awk -v ns="$1" -v s="$seconds" 'BEGIN { printf "%.2f", ns / (s * 1e7) }'; }

# Measures one program at one window size: NAME WxH, then its command line.
# Prints: idle-% moving-% server-%-while-moving peak-kB actual-WxH
measure() {
  local name="$1" size="$2"
  shift 2
  local out pid window
  out=$("$WORK/first_map" "$@" 2>/dev/null)
  pid=$(echo "$out" | tail -1)
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1)
    [ -n "$window" ] && break
    sleep 0.05
  done
  xdotool windowsize "$window" "${size%x*}" "${size#*x}" 2>/dev/null
  sleep 1
  xdotool windowfocus --sync "$window" 2>/dev/null
  sleep 0.5
  # orvale starts with its title screen; any key leaves it for the editor.
  [ "$name" = orvale ] && xdotool key space && sleep 1
  local width height
  read -r width height < <(xdotool getwindowgeometry --shell "$window" | awk -F= '/WIDTH/{w=$2} /HEIGHT/{h=$2} END{print w, h}')
  local a b c d xc xd
  a=$(cpu_ns "$pid")
  sleep "$seconds"
  b=$(cpu_ns "$pid")
  # The pointer sweeps across the window and back, 50 moves a second.
  local moves=() i steps=$((seconds * 50))
  for ((i = 0; i < steps; i++)); do
    local phase=$((i % 100)); [ $phase -ge 50 ] && phase=$((100 - phase))
    moves+=(mousemove --window "$window" $((width * phase / 50 * 9 / 10 + width / 20)) $((height * (i % 37) / 37)) sleep 0.02)
  done
  c=$(cpu_ns "$pid")
  xc=$(cpu_ns "$XVFB_PID")
  xdotool "${moves[@]}"
  d=$(cpu_ns "$pid")
  xd=$(cpu_ns "$XVFB_PID")
  local peak
  peak=$(awk '/VmHWM/{print $2}' /proc/"$pid"/status)
  stop "$pid"
  echo "$(pct $((b - a))) $(pct $((d - c))) $(pct $((xd - xc))) $peak ${width}x$height"
}

# Start-up on the 4K screen with the default window: the median of five
# starts, each program left running only until its first picture is there.
first_frame_ms() {
  local runs=() out pid
  for _ in 1 2 3 4 5; do
    out=$("$WORK/first_map" "$@" 2>/dev/null)
    runs+=("$(echo "$out" | head -1 | cut -d' ' -f2)")
    pid=$(echo "$out" | tail -1)
    stop "$pid"
    sleep 0.3
  done
  printf '%s\n' "${runs[@]}" | sort -n | sed -n 3p
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }

export HOME="$WORK/home"  # GrafX2 keeps its settings and backups there
mkdir -p "$HOME/.config"
sleep 1  # let the X server settle

o_frame=$(first_frame_ms "$orvale")
g_frame=$(first_frame_ms grafx2)

echo "Window under Xvfb on a ${screen_size} screen; CPU in % of one CPU over ${seconds} s."
printf '%-10s | %-34s | %-34s | %s\n' "" "orvale: idle move Xvfb peak-kB" "grafx2: idle move Xvfb peak-kB" "orvale/grafx2 move, peak"
o_peak_max=0
for size in "${sizes[@]}"; do
  read -r oi om ox op osz < <(measure orvale "$size" "$orvale")
  read -r gi gm gx gp gsz < <(measure grafx2 "$size" grafx2)
  note=""
  [ "$osz" != "$size" ] && note+=" (orvale got $osz)"
  [ "$gsz" != "$size" ] && note+=" (grafx2 got $gsz)"
  printf '%-10s | %6s %6s %6s %10s      | %6s %6s %6s %10s      | %s, %s%s\n' "$size" \
    "$oi" "$om" "$ox" "$op" "$gi" "$gm" "$gx" "$gp" "$(ratio "$om" "$gm")" "$(ratio "$op" "$gp")" "$note"
  [ "$op" -gt "$o_peak_max" ] && o_peak_max=$op
  case "$size" in
    "${sizes[0]}") o_move_small=$om; o_idle_small=$oi; g_idle_small=$gi ;;
    "${sizes[-1]}") o_move_large=$om ;;
  esac
done
printf 'start to first frame, default window, median of 5 (ms): orvale %s, grafx2 %s (orvale/grafx2 %s)\n' \
  "$o_frame" "$g_frame" "$(ratio "$o_frame" "$g_frame")"
echo
echo "Goals (measured / limit; below 1.00 is met):"
printf '  pointer-move CPU at %s: %s%% / %s%% = %s\n' "${sizes[0]}" "$o_move_small" "$move_goal_small" "$(ratio "$o_move_small" "$move_goal_small")"
printf '  pointer-move CPU at %s: %s%% / %s%% = %s\n' "${sizes[-1]}" "$o_move_large" "$move_goal_large" "$(ratio "$o_move_large" "$move_goal_large")"
printf '  first frame on the 4K screen: %s ms / %s ms = %s\n' "$o_frame" "$first_frame_goal" "$(ratio "$o_frame" "$first_frame_goal")"
printf '  peak memory, largest over all sizes: %s kB / %s kB = %s\n' "$o_peak_max" "$memory_goal_kb" "$(ratio "$o_peak_max" "$memory_goal_kb")"
printf '  idle CPU at %s: orvale %s%%, grafx2 %s%% (orvale/grafx2 %s)\n' "${sizes[0]}" "$o_idle_small" "$g_idle_small" "$(ratio "$o_idle_small" "$g_idle_small")"
