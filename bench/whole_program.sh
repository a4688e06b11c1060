#!/usr/bin/env bash
# Whole-program figures for buoyancy, each beside the same figure of a floor: a minimal Qt
# program of the same size with one OpenGL widget that only clears it on the same 5 ms timer.
# Everything runs on a private Xvfb. Each figure is the median of several runs.
#   bench/whole_program.sh [--runs N] [--build DIR] [--args "ARGS"]
#   bench/whole_program.sh --weston [--runs N] [--build DIR]
# (default 5 runs, build/default). ARGS are given to buoyancy for the CPU and memory figures
# (--data, say); start-up is always measured without them.
# --weston takes the CPU and memory figures under weston's headless compositor (Qt's wayland
# platform) and, in the same runs, on the private Xvfb, each beside the floor on the same
# desktop. Nothing can press Go! under headless weston, so on both desktops the window is the
# program's own with Go! pressed from inside (bench/go_pressed.cpp) once its first frame is out.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root="$here/.."
runs=5
build="$root/build/default"
args=
weston=
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    --args) args=$2; shift 2 ;;
    --weston) weston=1; shift ;;
    *) echo "usage: $0 [--weston] [--runs N] [--build DIR] [--args ARGS]" >&2; exit 2 ;;
  esac
done
project="$build/ui/buoyancy"
floor="$build/bench/buoyancy_floor"
probe="$build/bench/first_frame_probe"
trace="$build/tools/buoyancy-trace/buoyancy-trace"

. "$root/scripts/xvfb.sh"
. "$root/scripts/window_driver.sh"
# shellcheck source=SCRIPTDIR/figures.sh
. "$here/figures.sh"
figure_width=34
start_xvfb
runtime_dir

# cpu_per_second PID SECONDS: CPU seconds used per wall second over the interval.
cpu_per_second() {
  local before after
  before=$(ticks "$1"); sleep "$2"; after=$(ticks "$1")
  awk -v b="$before" -v a="$after" -v s="$2" -v hz="$hz" 'BEGIN { printf "%.4f\n", (a - b) / hz / s }'
}

# One run: start-up, CPU while moving, CPU while floating, peak RSS. The floor has no Go!, so
# its two CPU figures are the same program state measured at the same moments.
measure() {
  local program=$1 kind=$2 pid
  # The picture's background shows at this screen point once the first frame is up.
  "$probe" 500 400 4c8080 30 "$program" >>"$tmp/$kind.startup"
  if [ "$kind" = project ]; then
    # shellcheck disable=SC2086 # ARGS are words
    "$program" $args >/dev/null 2>&1 &
  else
    "$program" >/dev/null 2>&1 &
  fi
  pid=$!
  if [ "$kind" = project ]; then
    wait_for_window "$pid"
  else
    sleep 1
  fi
  sleep 1
  [ "$kind" = project ] && press_go
  cpu_per_second "$pid" 3 >>"$tmp/$kind.moving"
  sleep 17
  cpu_per_second "$pid" 10 >>"$tmp/$kind.floating"
  awk '/^VmHWM:/ { print $2 / 1024 }' "/proc/$pid/status" >>"$tmp/$kind.peak"
  kill "$pid"; wait "$pid" 2>/dev/null || true
}

# One run of PROGRAM (KIND names its figures) pressing Go! itself, on the desktop already
# set up: CPU while moving, CPU while floating, peak RSS, measured at the moments measure uses.
measure_inside() {
  local program=$1 kind=$2 pid
  "$program" >/dev/null 2>&1 &
  pid=$!
  sleep 2
  cpu_per_second "$pid" 3 >>"$tmp/$kind.moving"
  sleep 17
  cpu_per_second "$pid" 10 >>"$tmp/$kind.floating"
  awk '/^VmHWM:/ { print $2 / 1024 }' "/proc/$pid/status" >>"$tmp/$kind.peak"
  kill "$pid"; wait "$pid" 2>/dev/null || true
}

tmp=$(mktemp -d)
if [ -n "$weston" ]; then
  inside="$build/bench/buoyancy_go_pressed"
  # weston as the window tests start it (tests/ui/on_desktop.sh), at the same screen size.
  weston --backend=headless-backend.so --use-gl --socket=buoyancy-bench --width=1280 \
    --height=1024 --idle-time=0 </dev/null >"$tmp/weston.log" 2>&1 &
  weston_pid=$!
  on_exit "kill $weston_pid"
  for _ in $(seq 1 100); do [ -S "$XDG_RUNTIME_DIR/buoyancy-bench" ] && break; sleep 0.1; done
  [ -S "$XDG_RUNTIME_DIR/buoyancy-bench" ] || { cat "$tmp/weston.log" >&2; exit 1; }
  for i in $(seq 1 "$runs"); do
    echo "run $i of $runs" >&2
    for kind in project floor; do
      program=$inside
      [ "$kind" = floor ] && program=$floor
      (export WAYLAND_DISPLAY=buoyancy-bench QT_QPA_PLATFORM=wayland; unset DISPLAY
       measure_inside "$program" "weston-$kind")
      (export QT_QPA_PLATFORM=xcb; measure_inside "$program" "x11-$kind")
    done
  done
  printf '%-28s %9s %9s %9s %9s %9s %9s\n' figure weston "floor(w)" X11 "floor(X)" weston/X11 "floors"
  for figure in "CPU s per s, ball moving:moving" "CPU s per s, ball floating:floating" \
                "peak resident memory (MiB):peak"; do
    name=${figure%:*} key=${figure##*:}
    wp=$(median <"$tmp/weston-project.$key"); wf=$(median <"$tmp/weston-floor.$key")
    xp=$(median <"$tmp/x11-project.$key"); xf=$(median <"$tmp/x11-floor.$key")
    printf '%-28s %9s %9s %9s %9s %9s %9s\n' "$name" "$wp" "$wf" "$xp" "$xf" "$(ratio "$wp" "$xp")" \
      "$(ratio "$wf" "$xf")"
  done
  rm -rf "$tmp"
  exit 0
fi

for i in $(seq 1 "$runs"); do
  echo "run $i of $runs" >&2
  measure "$project" project
  measure "$floor" floor
done

printf "%-${figure_width}s %12s %12s %8s\n" figure buoyancy floor ratio
row "start-up to first frame (ms)" startup
row "CPU s per s, ball moving" moving
row "CPU s per s, ball floating" floating
row "peak resident memory (MiB)" peak

if [ -x "$trace" ]; then
  start_ns=$(date +%s%N)
  "$trace" --exact --steps 1000000 >/dev/null
  end_ns=$(date +%s%N)
  awk -v ns=$(( end_ns - start_ns )) 'BEGIN { printf "buoyancy-trace --exact: %.0f steps/s (1e6 steps in %.2f s)\n", 1e6 / (ns / 1e9), ns / 1e9 }'
fi
if [ -x "$build/bench/simulation_benchmarks" ]; then
  "$build/bench/simulation_benchmarks" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>/dev/null |
    awk '/_median/ { print $1, $2, $3 }'
fi
rm -rf "$tmp"
