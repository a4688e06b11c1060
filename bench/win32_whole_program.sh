#!/usr/bin/env bash
# Figures of the Windows window under wine, each beside the same figure of a floor: a bare
# Win32 window of the same size with one WGL context that only clears on the same 5 ms timer
# (bench/win32/floor_main.cpp). Everything runs on a private Xvfb in the build tree's wine
# prefix, whose server is kept running for the whole run. Each figure is the median of N runs.
#   bench/win32_whole_program.sh [--runs N] [--build DIR]     (default 5 runs, build/windows)
# Start-up to the first frame: from starting the program until its first frame, read back
# inside the program (--test-picture), is written out; wine's GL child windows need not show in
# a screen grab. CPU: the program's process, and the wine server beside it, per wall second.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root="$here/.."
runs=5
build="$root/build/windows"
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    *) echo "usage: $0 [--runs N] [--build DIR]" >&2; exit 2 ;;
  esac
done
wine_run="$build/wine-run"
project="$build/win32/buoyancy.exe"
floor="$build/bench/win32/buoyancy_win32_floor.exe"
press="$build/bench/win32/buoyancy_win32_press.exe"
for file in "$wine_run" "$project" "$floor" "$press"; do
  [ -e "$file" ] || { echo "$0: $file is missing: build the windows preset first" >&2; exit 1; }
done

# shellcheck source=SCRIPTDIR/../scripts/xvfb.sh
. "$root/scripts/xvfb.sh"
# shellcheck source=SCRIPTDIR/figures.sh
. "$here/figures.sh"
figure_width=40
start_xvfb
export WINEPREFIX="$build/wineprefix"
wineserver -p
sleep 0.5
on_exit "WINEPREFIX='$WINEPREFIX' wineserver -k"

# The server of this prefix (other prefixes may have theirs): it works in a folder named by the
# prefix's device and inode.
read -r prefix_device prefix_inode < <(stat -c '%d %i' "$WINEPREFIX")
server_folder=$(printf 'server-%x-%x' "$prefix_device" "$prefix_inode")
server_pid() {
  local process
  for process in /proc/[0-9]*; do
    case "$(cat "$process/comm" 2>/dev/null)" in wineserver*) ;; *) continue ;; esac
    case "$(readlink "$process/cwd")" in */"$server_folder") echo "${process#/proc/}"; return ;; esac
  done
  echo "$0: no wine server for $WINEPREFIX" >&2
  return 1
}
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

# cpu_per_second PID SECONDS: CPU seconds the program and the server use per wall second.
cpu_per_second() {
  local server before after server_before server_after
  server=$(server_pid)
  before=$(ticks "$1"); server_before=$(ticks "$server")
  sleep "$2"
  after=$(ticks "$1"); server_after=$(ticks "$server")
  awk -v b="$before" -v a="$after" -v s="$2" -v hz="$hz" 'BEGIN { printf "%.4f\n", (a - b) / hz / s }' >>"$3"
  awk -v b="$server_before" -v a="$server_after" -v s="$2" -v hz="$hz" 'BEGIN { printf "%.4f\n", (a - b) / hz / s }' >>"$4"
}

# One run: start-up to the first frame, then CPU while the ball moves (3 s after Go!) and once
# it floats. The floor has no Go!, so its figures are the same state at the same moments.
measure() {
  local program=$1 kind=$2 pid frames start_ns
  frames=$(mktemp -d)
  start_ns=$(date +%s%N)
  "$wine_run" "$program" --test-picture "$(windows_path "$frames")" >/dev/null 2>&1 &
  pid=$!
  while [ ! -e "$frames/first.ppm" ]; do
    kill -0 "$pid" 2>/dev/null || { echo "$0: $program ended before its first frame" >&2; exit 1; }
    sleep 0.001
  done
  awk -v ns=$(( $(date +%s%N) - start_ns )) 'BEGIN { printf "%.1f\n", ns / 1e6 }' >>"$tmp/$kind.startup"
  sleep 1
  [ "$kind" = project ] && "$wine_run" "$press" BitBtn1
  cpu_per_second "$pid" 3 "$tmp/$kind.moving" "$tmp/$kind.server_moving"
  sleep 12
  cpu_per_second "$pid" 5 "$tmp/$kind.floating" "$tmp/$kind.server_floating"
  awk '/^VmHWM:/ { print $2 / 1024 }' "/proc/$pid/status" >>"$tmp/$kind.peak"
  kill "$pid"; wait "$pid" 2>/dev/null || true
  rm -rf "$frames"
}

tmp=$(mktemp -d)
on_exit "rm -rf '$tmp'"
# One start of each first, so that the figures are those of a warm prefix and server.
measure "$floor" warm
measure "$project" warm
for i in $(seq 1 "$runs"); do
  echo "run $i of $runs" >&2
  measure "$project" project
  measure "$floor" floor
done

printf "%-${figure_width}s %12s %12s %8s\n" figure buoyancy.exe floor ratio
row "start-up to first frame (ms)" startup
row "CPU s per s, ball moving" moving
row "  wine server meanwhile" server_moving
row "CPU s per s, ball floating" floating
row "  wine server meanwhile" server_floating
row "peak resident memory (MiB)" peak
for exe in "$project" "$build/tools/buoyancy-trace/buoyancy-trace.exe"; do
  [ -e "$exe" ] && printf '%-40s %12s\n' "size of $(basename "$exe") (bytes)" "$(stat -c %s "$exe")"
done
