# Sourced (by sh): one case of a window program's command line, shared by the command-line
# tests of both windows. The sourcing script sets `name` (the program as the messages call
# it), `out` and `err` (two temporary files) and failed=0, and defines
#   run_program ARGUMENT...  runs the program with no display at all, with a time limit
# case_ STATUS STDOUT_PATTERN STDERR_LINES ARGUMENT...: runs the program with the arguments
# and checks its status, that standard output matches the pattern (empty: nothing written)
# and how many lines it wrote to standard error, which then begins "buoyancy: "; otherwise
# shows both outputs and sets failed=1.
case_() {
  status=$1 pattern=$2 lines=$3
  shift 3
  run_program "$@" >"$out" 2>"$err"
  rc=$?
  ok=1
  [ "$rc" -eq "$status" ] || ok=0
  if [ -z "$pattern" ]; then [ ! -s "$out" ] || ok=0; else grep -q -- "$pattern" "$out" || ok=0; fi
  [ "$(wc -l <"$err")" -eq "$lines" ] || ok=0
  if [ "$lines" -gt 0 ]; then grep -q '^buoyancy: ' "$err" || ok=0; fi
  if [ "$ok" -eq 0 ]; then
    echo "$name $*: status $rc (expected $status), standard output:"; cat "$out"
    echo "standard error:"; cat "$err"
    failed=1
  fi
}
