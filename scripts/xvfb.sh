# Sourced: the one way the scripts and tests start a private X display. Xvfb picks a free display
# itself (-displayfd) and says which once it accepts clients, so parallel runs never share one;
# -noreset keeps it up past its last client.
#   launch_xvfb [LOG]   starts Xvfb detached (every descriptor closed or redirected, its output
#                       to LOG or nowhere): sets XVFB_PID and XVFB_DISPLAY (":N"), or fails;
#                       the screen is XVFB_SCREEN (WIDTHxHEIGHTxDEPTH, 1280x1024x24 by default)
#   start_xvfb          launch_xvfb, exports DISPLAY, and stops Xvfb when the shell exits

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
  trap 'kill "$XVFB_PID" 2>/dev/null || true' EXIT
}
