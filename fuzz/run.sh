#!/usr/bin/env bash
# Builds the number text fuzzer (the fuzz preset: clang's libFuzzer, AddressSanitizer and UBSan)
# and runs it for the given number of seconds (default 60) from the committed seed corpus.
#   fuzz/run.sh            bounded run, as the gate's fuzz test does
#   fuzz/run.sh 3600       an hour
#   BUOYANCY_SOFT_EXTENDED=1 fuzz/run.sh   the same on the software extended type
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
build=build/fuzz
if [ "${BUOYANCY_SOFT_EXTENDED:-0}" = 1 ]; then
  # A tree of its own, so the gate's fuzz tree keeps the x87 type.
  build=build/fuzz-soft
  cmake --preset fuzz -B "$build" -DBUOYANCY_SOFT_EXTENDED=ON >/dev/null
else
  cmake --preset fuzz >/dev/null
fi
cmake --build "$build" -j 2 --target number_text_fuzz
out="$root/$build/fuzz"
# New inputs go to $build/fuzz/corpus; the committed seeds stay as they are.
"$out/number_text_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -max_len=8192 "$out/corpus" "$root/fuzz/corpus"
