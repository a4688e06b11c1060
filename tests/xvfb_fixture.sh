#!/usr/bin/env bash
# The X display of the window tests, as a CTest fixture: `start` starts a private Xvfb on a free
# display and writes its name (":N") to DISPLAY_FILE; `stop` ends it and removes the file.
#   xvfb_fixture.sh start|stop DISPLAY_FILE
# Xvfb picks the display itself (-displayfd), so parallel runs in other trees never share one.
set -euo pipefail
action=$1 display_file=$2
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
    number_file=$(mktemp)
    trap 'rm -f "$number_file"' EXIT
    # Every descriptor of ours closed or redirected: CTest waits for the test's output to end.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
      3>"$number_file" </dev/null >"$display_file.log" 2>&1 &
    echo $! >"$pid_file"
    for _ in $(seq 1 100); do
      if grep -q '^[0-9][0-9]*$' "$number_file"; then
        echo ":$(cat "$number_file")" >"$display_file"
        echo "Xvfb on :$(cat "$number_file")"
        exit 0
      fi
      kill -0 "$(cat "$pid_file")" 2>/dev/null || break
      sleep 0.1
    done
    echo "could not start Xvfb:" >&2
    cat "$display_file.log" >&2
    stop
    exit 1
    ;;
  stop) stop ;;
  *) echo "usage: $0 start|stop DISPLAY_FILE" >&2; exit 2 ;;
esac
