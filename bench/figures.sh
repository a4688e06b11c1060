# Sourced (by bash): the measures and the table shared by the whole-program benchmarks, each
# figure of the program beside the same figure of its floor.
#   median        the median of the numbers on standard input, to 4 significant digits
#   ticks PID     the CPU time the process has used so far, user and system, in ticks of 1/$hz s
#   ratio P F     P / F to two decimals, or "-" when F is not above 0
#   row NAME KEY  a line of the table: NAME in a column $figure_width wide, the medians of
#                 $tmp/project.KEY and $tmp/floor.KEY, and their ratio

median() { sort -g | awk '{ a[NR] = $1 } END { m = (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2; printf "%.4g", m }'; }
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)

ratio() { awk -v p="$1" -v f="$2" 'BEGIN { printf (f > 0 ? "%.2f" : "-"), p / f }'; }

row() {
  local p f
  p=$(median <"$tmp/project.$2"); f=$(median <"$tmp/floor.$2")
  printf "%-${figure_width}s %12s %12s %8s\n" "$1" "$p" "$f" "$(ratio "$p" "$f")"
}
