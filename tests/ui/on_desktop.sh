#!/usr/bin/env bash
# Runs a test program on a desktop of its own: a private Xvfb (with a window manager, or none),
# or weston's headless Wayland compositor.
#   on_desktop.sh openbox|icewm|fluxbox|xfwm4|mutter|metacity|marco|awesome|i3|none|weston|
#                 weston-session [--screen WxH] [--dpi DPI] [--scale N] PROGRAM [ARGS...]
# --dpi gives the X display the resource Xft.dpi, as a desktop set to scale its screen does.
# weston runs the program with QT_QPA_PLATFORM=wayland; weston-session leaves Qt to choose, as
# in a Wayland session (XDG_SESSION_TYPE=wayland, and a DISPLAY that Qt must not use). The
# screen is WxH in pixels of the desktop (1280x1024 by default); --scale N (weston only) shows
# it on an output of N device pixels to each of them, as a high-density screen is.
# Reports the test skipped (status 77) when the desktop's programs are not installed, unless
# BUOYANCY_DESKTOPS_REQUIRED is set, as the test command sets it.
set -euo pipefail
desktop=$1
shift
screen=1280x1024
dpi=
scale=1
while true; do
  case "${1:-}" in
    --screen) screen=$2; shift 2 ;;
    --dpi) dpi=$2; shift 2 ;;
    --scale) scale=$2; shift 2 ;;
    *) break ;;
  esac
done

# Every program started here is stopped at exit (on_exit), and the runtime folder removed.
. "$(cd "$(dirname "$0")" && pwd)/../../scripts/xvfb.sh"
runtime_dir fresh
runtime=$XDG_RUNTIME_DIR

if [ "$desktop" = weston ] || [ "$desktop" = weston-session ]; then
  command -v weston >/dev/null || skip "weston is not installed"
  ls /usr/lib/*/qt6/plugins/platforms/libqwayland-egl.so >/dev/null 2>&1 ||
    skip "Qt's wayland platform (qt6-wayland) is not installed"
  # --debug lets weston-screenshooter take screenshots.
  weston --backend=headless-backend.so --use-gl --socket=buoyancy-test --debug \
    --width="${screen%x*}" --height="${screen#*x}" --scale="$scale" \
    --idle-time=0 \
    </dev/null >"$runtime/weston.log" 2>&1 &
  on_exit "kill $!"
  wait_until 10 test -S "$runtime/buoyancy-test" || { cat "$runtime/weston.log" >&2; exit 1; }
  export WAYLAND_DISPLAY=buoyancy-test
  if [ "$desktop" = weston ]; then
    export QT_QPA_PLATFORM=wayland
    unset DISPLAY
  else
    unset QT_QPA_PLATFORM XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP
    export XDG_SESSION_TYPE=wayland DISPLAY=:4999
  fi
  "$@"
  exit
fi

[ "$scale" = 1 ] || { echo "--scale is for weston; X11 scales with QT_SCALE_FACTOR" >&2; exit 2; }
command -v Xvfb >/dev/null || skip "Xvfb is not installed"
XVFB_SCREEN=${screen}x24 launch_xvfb "$runtime/xvfb.log" || { cat "$runtime/xvfb.log" >&2; exit 1; }
on_exit "kill $XVFB_PID"
export DISPLAY=$XVFB_DISPLAY QT_QPA_PLATFORM=xcb
if [ -n "$dpi" ]; then
  xprop -root -format RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$dpi"
fi

# session_bus: starts a session bus of our own and sets `bus` to its address, for the window
# managers that read their settings through one (xfconfd, GSettings); the test program is not
# given it.
session_bus() {
  command -v dbus-daemon >/dev/null || skip "dbus-daemon is not installed"
  dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$runtime/bus" \
    </dev/null >/dev/null 2>&1 &
  on_exit "kill $!"
  wait_until 10 grep -q . "$runtime/bus" || { echo "no session bus" >&2; exit 1; }
  bus=$(head -n 1 "$runtime/bus")
}

# Each window manager alone, with its own panel where it has one: no session programs, no
# start-up sounds, its settings in the runtime folder.
case "$desktop" in
  none) ;;
  openbox) command -v openbox >/dev/null || skip "openbox is not installed"
    XDG_CONFIG_HOME=$runtime openbox --sm-disable </dev/null >/dev/null 2>&1 & ;;
  icewm) command -v icewm >/dev/null || skip "icewm is not installed"
    HOME=$runtime icewm </dev/null >/dev/null 2>&1 & ;;
  fluxbox) command -v fluxbox >/dev/null || skip "fluxbox is not installed"
    HOME=$runtime fluxbox </dev/null >/dev/null 2>&1 & ;;
  xfwm4) command -v xfwm4 >/dev/null || skip "xfwm4 is not installed"
    session_bus
    DBUS_SESSION_BUS_ADDRESS=$bus NO_AT_BRIDGE=1 HOME=$runtime XDG_CONFIG_HOME=$runtime \
      xfwm4 --compositor=off </dev/null >/dev/null 2>&1 & ;;
  mutter|metacity|marco) command -v "$desktop" >/dev/null || skip "$desktop is not installed"
    session_bus
    # GNOME on Xorg (mutter), GNOME Flashback (metacity) and MATE (marco), each as its session
    # starts it on X11, with its default settings.
    wm=("$desktop" --replace)
    [ "$desktop" = mutter ] && wm=(mutter --x11 --replace --sm-disable)
    DBUS_SESSION_BUS_ADDRESS=$bus NO_AT_BRIDGE=1 HOME=$runtime XDG_CONFIG_HOME=$runtime \
      GSETTINGS_BACKEND=memory "${wm[@]}" </dev/null >/dev/null 2>&1 & ;;
  awesome) command -v awesome >/dev/null || skip "awesome is not installed"
    HOME=$runtime XDG_CONFIG_HOME=$runtime awesome </dev/null >/dev/null 2>&1 & ;;
  i3) command -v i3 >/dev/null || skip "i3 is not installed"
    # Its configuration alone: no bar, and no first-run dialog that would take the keyboard.
    printf '# i3 config file (v4)\nfont pango:DejaVu Sans 8\n' >"$runtime/i3.config"
    HOME=$runtime i3 -c "$runtime/i3.config" </dev/null >/dev/null 2>&1 & ;;
  *) echo "unknown desktop $desktop" >&2; exit 2 ;;
esac
if [ "$desktop" != none ]; then
  on_exit "kill $!"
  # The window manager is ready once it has announced itself on the root window.
  announced() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
  wait_until 10 announced || { echo "$desktop did not start" >&2; exit 1; }
fi
"$@"
