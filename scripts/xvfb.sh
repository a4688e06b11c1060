# Sourced (by sh or bash): the one way the scripts and tests start a private X display, and the
# session around a window program. Xvfb picks a free display itself (-displayfd) and says which
# once it accepts clients, so parallel runs never share one; -noreset keeps it up past its last
# client.
#   on_exit CODE        runs the shell code CODE when the shell exits, before the code given
#                       earlier (each may fail); use it instead of `trap ... EXIT`, which would
#                       drop the others
#   runtime_dir [fresh] exports XDG_RUNTIME_DIR, which Qt (and weston) want: the session's, or
#                       with `fresh` or without one, a new one of mode 0700 removed at exit
#   launch_xvfb [LOG]   starts Xvfb detached (every descriptor closed or redirected, its output
#                       to LOG or nowhere): sets XVFB_PID and XVFB_DISPLAY (":N"), or fails;
#                       the screen is XVFB_SCREEN (WIDTHxHEIGHTxDEPTH, 1280x1024x24 by default)
#   start_xvfb          launch_xvfb, exports DISPLAY, and stops Xvfb when the shell exits
#   wait_until SECONDS COMMAND...
#                       polls COMMAND every 0.1 s until it succeeds (0) or SECONDS pass (1)
#   skip REASON         ends a test that lacks a program it needs: status 77 (skipped), or
#                       1 when BUOYANCY_DESKTOPS_REQUIRED is set, as the gate sets it

on_exit() {
  _buoyancy_on_exit="{ $1; } 2>/dev/null || true${_buoyancy_on_exit:+; $_buoyancy_on_exit}"
  trap "$_buoyancy_on_exit" EXIT
}

runtime_dir() {
  if [ "${1:-}" = fresh ] || [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d) || return 1
    on_exit "rm -rf '$XDG_RUNTIME_DIR'"
  fi
  chmod 700 "$XDG_RUNTIME_DIR"
  export XDG_RUNTIME_DIR
}

launch_xvfb() {
  local log=${1:-/dev/null} number_file _
  number_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp -noreset \
    3>"$number_file" </dev/null >"$log" 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 1 100); do
    if grep -q '^[0-9][0-9]*$' "$number_file"; then
      XVFB_DISPLAY=":$(cat "$number_file")"
      rm -f "$number_file"
      return 0
    fi
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  rm -f "$number_file"
  kill "$XVFB_PID" 2>/dev/null || true
  echo "could not start Xvfb" >&2
  return 1
}

start_xvfb() {
  launch_xvfb || return 1
  export DISPLAY=$XVFB_DISPLAY
  on_exit "kill $XVFB_PID"
}

wait_until() {
  local tries=$(($1 * 10)) _
  shift
  for _ in $(seq 1 "$tries"); do
    "$@" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}

skip() {
  if [ -n "${BUOYANCY_DESKTOPS_REQUIRED:-}" ]; then
    echo "$1" >&2
    exit 1
  fi
  echo "skipped: $1" >&2
  exit 77
}
