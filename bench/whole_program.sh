#!/usr/bin/env bash
# Whole-program figures for buoyancy, each beside the same figure of a floor: a minimal Qt
# program of the same size with one OpenGL widget that only clears it on the same 5 ms timer.
# Everything runs on a private Xvfb. Each figure is the median of several runs.
#   bench/whole_program.sh [--runs N] [--build DIR] [--args "ARGS"]
# (default 5 runs, build/default). ARGS are given to buoyancy for the CPU and memory figures
# (--data, say); start-up is always measured without them.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root="$here/.."
runs=5
build="$root/build/default"
args=
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    --args) args=$2; shift 2 ;;
    *) echo "usage: $0 [--runs N] [--build DIR] [--args ARGS]" >&2; exit 2 ;;
  esac
done
project="$build/ui/buoyancy"
floor="$build/bench/buoyancy_floor"
probe="$build/bench/first_frame_probe"
trace="$build/tools/buoyancy-trace/buoyancy-trace"

. "$root/scripts/xvfb.sh"
. "$root/scripts/window_driver.sh"
start_xvfb
runtime_dir

median() { sort -g | awk '{ a[NR] = $1 } END { m = (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2; printf "%.4g", m }'; }
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)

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

tmp=$(mktemp -d)
for i in $(seq 1 "$runs"); do
  echo "run $i of $runs" >&2
  measure "$project" project
  measure "$floor" floor
done

printf '%-34s %12s %12s %8s\n' figure buoyancy floor ratio
row() {
  local p f
  p=$(median <"$tmp/project.$2"); f=$(median <"$tmp/floor.$2")
  printf '%-34s %12s %12s %8s\n' "$1" "$p" "$f" "$(awk -v p="$p" -v f="$f" 'BEGIN { printf (f > 0 ? "%.2f" : "-"), p / f }')"
}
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
