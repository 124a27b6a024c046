#!/usr/bin/env bash
# The real window under Xvfb, side by side with GrafX2, a pixel editor on
# SDL: CPU over 10 s without input, CPU while the pointer moves across the
# window for 10 s, time from start to the first mapped window, and peak
# memory. Usage: bench/window_idle.sh [ORVALE_BINARY]   (default build/orvale)
#
# Needs xvfb, xdotool, grafx2 and a C compiler with libx11-dev (installed
# when missing and run as root). CPU is the time on a CPU summed over all
# threads, from /proc/PID/task/*/schedstat.
set -u
here=$(cd "$(dirname "$0")" && pwd)
orvale=$(realpath "${1:-$here/../build/orvale}")
seconds=10

if [ "${INSIDE_XVFB:-}" != 1 ]; then
  missing=()
  command -v xvfb-run >/dev/null || missing+=(xvfb)
  command -v xdotool >/dev/null || missing+=(xdotool)
  command -v grafx2 >/dev/null || missing+=(grafx2)
  command -v cc >/dev/null || missing+=(gcc)
  [ -f /usr/include/X11/Xlib.h ] || missing+=(libx11-dev)
  if [ ${#missing[@]} -gt 0 ] && [ "$(id -u)" = 0 ]; then
    apt-get install -y "${missing[@]}" >/dev/null 2>&1 || { apt-get update >/dev/null && apt-get install -y "${missing[@]}" >/dev/null; }
  fi
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cc -O2 -o "$work/first_map" "$here/first_map.c" -lX11 || exit 1
  INSIDE_XVFB=1 WORK="$work" xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$orvale"
  exit $?
fi

cpu_ns() {  # time on a CPU of every thread of a process, in nanoseconds
  local total=0 t
  for t in /proc/"$1"/task/*/schedstat; do
    total=$((total + $(cut -d' ' -f1 "$t" 2>/dev/null || echo 0)))
  done
  echo "$total"
}

# Measures one program: NAME, then its command line. Prints one line of
# figures: map-ms idle-cpu-ms moving-cpu-ms peak-kB.
measure() {
  local name="$1"
  shift
  local out pid map window
  out=$("$WORK/first_map" "$@" 2>/dev/null)
  map=$(echo "$out" | head -1)
  pid=$(echo "$out" | tail -1)
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1)
    [ -n "$window" ] && break
    sleep 0.05
  done
  sleep 1
  xdotool windowfocus --sync "$window" 2>/dev/null
  sleep 0.5
  # orvale starts with its title screen; any key leaves it for the editor.
  [ "$name" = orvale ] && xdotool key space && sleep 1
  local a b c d
  a=$(cpu_ns "$pid")
  sleep "$seconds"
  b=$(cpu_ns "$pid")
  # The pointer sweeps across the window and back, 50 moves a second.
  read -r width height < <(xdotool getwindowgeometry --shell "$window" | awk -F= '/WIDTH/{w=$2} /HEIGHT/{h=$2} END{print w, h}')
  local moves=() i steps=$((seconds * 50))
  for ((i = 0; i < steps; i++)); do
    local phase=$((i % 100)); [ $phase -ge 50 ] && phase=$((100 - phase))
    moves+=(mousemove --window "$window" $((width * phase / 50 * 9 / 10 + width / 20)) $((height * (i % 37) / 37)) sleep 0.02)
  done
  c=$(cpu_ns "$pid")
  xdotool "${moves[@]}"
  d=$(cpu_ns "$pid")
  local peak
  peak=$(awk '/VmHWM/{print $2}' /proc/"$pid"/status)
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  echo "$map $(((b - a) / 1000000)) $(((d - c) / 1000000)) $peak"
}

# Start-up: the median of five starts, each program left running only until
# its window is there.
start_ms() {
  local runs=() out pid
  for _ in 1 2 3 4 5; do
    out=$("$WORK/first_map" "$@" 2>/dev/null)
    runs+=("$(echo "$out" | head -1)")
    pid=$(echo "$out" | tail -1)
    sleep 0.5
    kill "$pid" 2>/dev/null
    sleep 0.3
  done
  printf '%s\n' "${runs[@]}" | sort -n | sed -n 3p
}

export HOME="$WORK/home"  # GrafX2 keeps its settings and backups there
mkdir -p "$HOME/.config"
sleep 1  # let the X server settle
read -r _ o_idle o_move o_peak < <(measure orvale "$orvale")
read -r _ g_idle g_move g_peak < <(measure grafx2 grafx2)
o_map=$(start_ms "$orvale")
g_map=$(start_ms grafx2)

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.3f", a / b; else print "-" }'; }
pct() { awk -v ms="$1" -v s="$seconds" 'BEGIN { printf "%.2f%%", ms / (s * 10) }'; }
printf '%-34s %14s %14s %10s\n' "" orvale grafx2 "orvale/grafx2"
printf '%-34s %14s %14s %10s\n' "start to first window, median (ms)" "$o_map" "$g_map" "$(ratio "$o_map" "$g_map")"
printf '%-34s %14s %14s %10s\n' "CPU, ${seconds} s without input (ms)" "$o_idle ($(pct "$o_idle"))" "$g_idle ($(pct "$g_idle"))" "$(ratio "$o_idle" "$g_idle")"
printf '%-34s %14s %14s %10s\n' "CPU, ${seconds} s of pointer moves (ms)" "$o_move ($(pct "$o_move"))" "$g_move ($(pct "$g_move"))" "$(ratio "$o_move" "$g_move")"
printf '%-34s %14s %14s %10s\n' "peak memory (kB)" "$o_peak" "$g_peak" "$(ratio "$o_peak" "$g_peak")"
