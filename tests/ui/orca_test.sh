#!/usr/bin/env bash
# The window as Orca, the screen reader, presents it, driven as its users drive it: Tab through
# every control, Go!, then Restart. What Orca says is read from its debug log (its SPEECH
# OUTPUT lines), word for word; it needs no sound. Run on a display of its own with a window
# manager, on a session bus of its own:
#   on_desktop.sh openbox orca_test.sh PROGRAM
# Reports the test skipped (status 77) when Orca or the tools driving it are missing, unless
# BUOYANCY_DESKTOPS_REQUIRED is set, as on_desktop.sh does.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
layout=$here/../../form/designed_layout.json

. "$here/../../scripts/xvfb.sh"
for tool in orca dbus-daemon xdotool jq; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done
# The accessibility bus the session bus starts for the program and Orca.
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "at-spi2-core is not installed"
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
  skip "python3-gi with Atspi (Orca's own) is not installed"

runtime_dir fresh
run=$XDG_RUNTIME_DIR
export HOME=$run/home XDG_CONFIG_HOME=$run/home/.config XDG_DATA_HOME=$run/home/.local/share \
  XDG_CACHE_HOME=$run/home/.cache
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$run/orca"

dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$run/bus" \
  </dev/null >/dev/null 2>&1 &
on_exit "kill $!"
wait_until 10 grep -q . "$run/bus" || { echo "no session bus" >&2; exit 1; }
export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$run/bus")

# Orca writes its log in blocks: line by line, the test reads each line as it is spoken.
cat >"$run/orca/orca-customizations.py" <<'EOF'
import orca.debug
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
EOF
# Orca refuses to start beside any other Orca of the same user, which it asks `pgrep -u UID -x
# orca` about: a user's own screen reader, or this test run twice at once. This one has a
# display and buses of its own and need not mind them: the pgrep it finds first knows no Orca.
mkdir -p "$run/bin"
cat >"$run/bin/pgrep" <<'EOF'
#!/bin/sh
case " $* " in *" -x orca "*) exit 1 ;; esac
exec /usr/bin/pgrep "$@"
EOF
chmod +x "$run/bin/pgrep"
log=$run/orca.log
# No speech server: Orca logs each utterance before it would hand it on, and nothing is spoken
# aloud (its speech-dispatcher client cannot start one).
PATH=$run/bin:$PATH SPEECHD_CMD=/bin/false \
  orca -u "$run/orca" --debug-file "$log" </dev/null >"$run/orca.out" 2>&1 &
on_exit "kill $!"

# Everything Orca has said so far, one utterance a line, as "HH:MM:SS.ffffff<TAB>TEXT".
spoken() {
  grep -a ' - SPEECH OUTPUT: ' "$log" 2>/dev/null |
    sed -E "s/^([0-9:.]+) - SPEECH OUTPUT: '(.*)' ?\{'established.*$/\1\t\2/" || true
}
said_since() { spoken | tail -n "+$(($1 + 1))" | cut -f 2-; }
count() { spoken | wc -l; }
# hears FROM SECONDS LINE: waits up to SECONDS for Orca to say LINE, a whole utterance, after
# its utterance number FROM.
hears() {
  for _ in $(seq 1 $(($2 * 10))); do
    said_since "$1" | grep -qxF -- "$3" && return 0
    sleep 0.1
  done
  return 1
}
fail() {
  echo "FAIL: $1" >&2
  echo "Orca said:" >&2
  spoken | sed 's/^/  /' >&2
  exit 1
}
wait_until 20 grep -qa "SPEECH OUTPUT: 'Screen reader on.'" "$log" ||
  { cat "$run/orca.out" >&2; fail "Orca did not start"; }

# The defaults as the C locale writes them.
declare -A value=([Edit1]=1000 [Edit2]=0.15 [Edit3]=5)
LANG=C.UTF-8 LC_ALL= QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" </dev/null >"$run/program.out" 2>&1 &
on_exit "kill $!"
caption() { jq -r --arg n "$1" '.controls[] | select(.name == $n) | .caption' "$layout"; }
go=$(caption BitBtn1)
hears 0 20 "$go push button." || fail "the window's first focus, $go, unsaid"

# Tab from Go! through every other control, in the designed tab order, and back to Go!.
mapfile -t order < <(jq -r '[.controls[] | select(.kind != "label")] | sort_by(.tab)
  | (map(.name) | index("BitBtn1")) as $go | .[$go + 1:] + .[:$go + 1] | .[] | .name' "$layout")
for name in "${order[@]}"; do
  from=$(count)
  xdotool key Tab
  label=$(jq -r --arg n "$name" '.controls[] | select(.field == $n) | .caption' "$layout")
  if [ -n "$label" ]; then
    hears "$from" 5 "$label text." || fail "$name not named by its label \"$label\""
    hears "$from" 2 "${value[$name]} selected." || fail "$name's text ${value[$name]} unsaid"
  else
    hears "$from" 5 "$(caption "$name") push button." || fail "$name unsaid"
  fi
done

# The state the window opens in is the picture's description, not news.
said_since 0 | grep -q '^notification' && fail "a notification before Go!"

# Go!: the ball's state as it changes, a notification at most once a second.
from=$(count)
xdotool key space
rising="notification The ball is rising through the liquid."
hears "$from" 3 "$rising" || fail "Go!: the rising ball unsaid"
sleep 3.5
mapfile -t notices < <(spoken | tail -n "+$((from + 1))" | grep -P '\tnotification ')
[ "${#notices[@]}" -ge 2 ] || fail "Go!: no change of state said after the rising ball"
[ "${notices[0]#*$'\t'}" = "$rising" ] || fail "Go!: the first notification is not the rise"
# The notifications as they reached Orca (its own speaking may lag behind under load): each
# at least a second after the one before, less what the buses shift them by, and none the same
# as the one before.
gaps=$(grep -a ' - EVENT MANAGER: object:state-changed:showing for \[notification | ' "$log" |
  grep -aF '(1, 0, ' | sed -E 's/^([0-9:.]+) .*\[notification \| (.*)\] in \[application.*$/\1\t\2/' |
  awk -F '\t' '{
    split($1, t, ":"); at = t[1] * 3600 + t[2] * 60 + t[3]
    if (NR > 1) { printf "%.3f %s\n", at - last, ($2 == text ? "same" : "new") }
    last = at; text = $2 }')
[ -n "$gaps" ] || fail "Go!: no notification reached Orca after the first"
while read -r gap kind; do
  awk -v g="$gap" 'BEGIN { exit !(g > 0.8) }' || fail "two notifications $gap s apart"
  [ "$kind" = new ] || fail "a notification said twice in a row"
done <<<"$gaps"

# Restart, two steps back in the tab order: the ball back at the bottom.
xdotool key shift+Tab
from=$(count)
xdotool key shift+Tab
hears "$from" 5 "$(caption BitBtn2) push button." || fail "Shift+Tab: Restart unsaid"
from=$(count)
xdotool key space
hears "$from" 3 "notification The ball rests at the bottom of the vessel." ||
  fail "Restart: the ball at the bottom unsaid"

# The labels' language, where Orca reads it: each label's text attribute "language".
/usr/bin/python3 - "$layout" <<'EOF' || fail "the labels do not carry their language"
import json, sys
import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi

captions = {c["caption"] for c in json.load(open(sys.argv[1]))["controls"] if c["kind"] == "label"}
desktop = Atspi.get_desktop(0)
apps = [desktop.get_child_at_index(i) for i in range(desktop.get_child_count())]
app = next(a for a in apps if a is not None and a.get_name() == "buoyancy")
found = {}
def walk(node):
    if node.get_role() == Atspi.Role.LABEL:
        count = Atspi.Text.get_character_count(node)
        attributes, start, end = Atspi.Text.get_attribute_run(node, 0, False)
        found[Atspi.Text.get_text(node, 0, count)] = (attributes.get("language"), start,
                                                      end == count)
    for i in range(node.get_child_count()):
        walk(node.get_child_at_index(i))
walk(app)
wanted = {caption: ("ru", 0, True) for caption in captions}
if {k: found.get(k) for k in captions} != wanted:
    print("labels:", found, file=sys.stderr)
    sys.exit(1)
EOF
echo "Orca named every control by its label and said the ball's state:"
spoken | sed 's/^/  /'
