#!/usr/bin/env bash
# Soak test: runs the program on a private Xvfb for a while, pressing Go!, Restart and Go! again
# at random intervals and opening and closing message boxes, and samples its resident memory;
# then presses Exit, as a user ends it. Fails if the program stops answering or does not end
# cleanly through Exit. Leaks are judged by LeakSanitizer when the program is built with
# AddressSanitizer (the asan preset), which reports them as the program exits; otherwise, over
# runs of five minutes or more, by its memory growing after the first minute.
#   scripts/soak.sh [--seconds N] [--program PATH]     (default 600 s, build/default/ui/buoyancy)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
seconds=600
program="$here/../build/default/ui/buoyancy"
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds=$2; shift 2 ;;
    --program) program=$2; shift 2 ;;
    *) echo "usage: $0 [--seconds N] [--program PATH]" >&2; exit 2 ;;
  esac
done
# Memory is judged after the first minute, or after the first third of a short run.
warmup=$(( seconds >= 180 ? 60 : seconds / 3 ))
# AddressSanitizer holds freed memory back in its quarantine, so resident memory says nothing of
# leaks there; LeakSanitizer does, at exit.
sanitized=0
if grep -qa __asan_init "$program"; then sanitized=1; fi

. "$here/xvfb.sh"
. "$here/window_driver.sh"
[ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1 || start_xvfb
runtime_dir
log=$(mktemp "${TMPDIR:-/tmp}/buoyancy-soak.XXXXXX")
"$program" >"$log" 2>&1 &
pid=$!
on_exit "kill $pid"
wait_for_window "$pid" || { echo "soak: the window did not appear" >&2; cat "$log" >&2; exit 1; }

samples=${SOAK_SAMPLES:-$(mktemp "${TMPDIR:-/tmp}/buoyancy-soak-rss.XXXXXX")}
start=$SECONDS
RANDOM=42
actions=0
while [ $(( SECONDS - start )) -lt "$seconds" ]; do
  kill -0 "$pid" 2>/dev/null || { echo "soak: the program ended after $(( SECONDS - start )) s" >&2; cat "$log" >&2; exit 1; }
  case $(( RANDOM % 6 )) in
    0|1) press_go ;;
    2) press_restart ;;
    3) # a range message: open it, let the run tick under it, close it
       set_field mass 0; press_go; sleep 0.$(( RANDOM % 9 + 1 ))
       close_box || { echo "soak: no message box after Go! with mass 0" >&2; exit 1; }
       set_field mass 5 ;;
    4) # a refused text: the error box
       set_field radius "0;15"; press_go
       close_box || { echo "soak: no error box after Go! with a refused radius" >&2; exit 1; }
       set_field radius "0.15" ;;
    5) sleep 1 ;;
  esac
  actions=$(( actions + 1 ))
  echo "$(( SECONDS - start )) $(rss_kb "$pid")" >>"$samples"
  sleep 0.$(( RANDOM % 9 + 1 ))
done

# Still answering: a fresh run must move the picture.
press_restart; press_go; sleep 0.3
a=$(import -window "$WID" -depth 8 rgb:- | md5sum)
sleep 0.5
b=$(import -window "$WID" -depth 8 rgb:- | md5sum)
[ "$a" != "$b" ] || { echo "soak: the picture stopped changing" >&2; exit 1; }

# Ended as a user ends it: Exit, then the program closes its window and returns. Under the
# sanitizer the exit takes the leak check, which may take a while.
press_exit
patience=$(( sanitized ? 600 : 50 ))
for _ in $(seq 1 "$patience"); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then echo "soak: Exit did not end the program" >&2; exit 1; fi
status=0
wait "$pid" || status=$?
if grep -q 'ERROR: LeakSanitizer' "$log"; then
  echo "soak: LeakSanitizer found leaks:" >&2; cat "$log" >&2; exit 1
fi
[ "$status" -eq 0 ] || { echo "soak: the program ended with status $status" >&2; cat "$log" >&2; exit 1; }

# Least-squares slope of RSS after the warm-up, in KiB per minute.
read -r slope first last < <(awk -v w="$warmup" '$1 >= w { n++; sx += $1; sy += $2; sxx += $1*$1; sxy += $1*$2;
    if (n == 1) f = $2; l = $2 }
  END { if (n < 2 || sxx*n == sx*sx) { print 0, f, l; exit }
        print (n*sxy - sx*sy) / (n*sxx - sx*sx) * 60, f, l }' "$samples")
echo "soak: ${seconds} s, $actions actions, RSS after warm-up ${first} -> ${last} KiB, slope ${slope} KiB/min"
if [ "$sanitized" -eq 1 ]; then
  echo "soak: ended through Exit; LeakSanitizer found no leak"
  exit 0
fi
# RSS moves by a few MiB as the allocator and the GL driver reuse memory, so a slope means
# something only over minutes: short runs report it, longer ones judge it. A leak of 100 bytes
# per frame would show as more than 1 MiB a minute.
if [ $(( seconds - warmup )) -ge 240 ]; then
  awk -v s="$slope" 'BEGIN { exit !(s < 1024) }' || { echo "soak: memory keeps growing" >&2; exit 1; }
fi
echo "soak: ended through Exit"
