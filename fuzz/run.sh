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
cmake --preset fuzz -DBUOYANCY_SOFT_EXTENDED="${BUOYANCY_SOFT_EXTENDED:-0}" >/dev/null
cmake --build --preset fuzz
out="$root/build/fuzz/fuzz"
# New inputs go to build/fuzz/fuzz/corpus; the committed seeds stay as they are.
"$out/number_text_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -max_len=8192 "$out/corpus" "$root/fuzz/corpus"
