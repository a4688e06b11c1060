#!/usr/bin/env bash
# The X display of the window tests, as a CTest fixture: `start` starts a private Xvfb on a free
# display and writes its name (":N") to DISPLAY_FILE; `stop` ends it and removes the file.
#   xvfb_fixture.sh start|stop DISPLAY_FILE
# The display is started as every script starts one (scripts/xvfb.sh).
set -euo pipefail
action=$1 display_file=$2
. "$(cd "$(dirname "$0")" && pwd)/../scripts/xvfb.sh"
pid_file=$display_file.pid

stop() {
  if [ -f "$pid_file" ]; then
    local pid
    pid=$(cat "$pid_file")
    # Only our own Xvfb: the number may belong to another process after a reboot.
    if [ "$(ps -o comm= -p "$pid" 2>/dev/null || true)" = Xvfb ]; then
      kill "$pid"
      for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    fi
  fi
  rm -f "$display_file" "$pid_file"
}

case "$action" in
  start)
    stop  # one left over from an interrupted run
    if launch_xvfb "$display_file.log"; then
      echo "$XVFB_PID" >"$pid_file"
      echo "$XVFB_DISPLAY" >"$display_file"
      echo "Xvfb on $XVFB_DISPLAY"
      exit 0
    fi
    cat "$display_file.log" >&2
    exit 1
    ;;
  stop) stop ;;
  *) echo "usage: $0 start|stop DISPLAY_FILE" >&2; exit 2 ;;
esac
