#!/usr/bin/env bash
# Builds the number text fuzzer with clang's libFuzzer, AddressSanitizer and UBSan, and runs it
# for the given number of seconds (default 60) from the committed seed corpus.
#   fuzz/run.sh            bounded run, as in the test command
#   fuzz/run.sh 3600       an hour
#   BUOYANCY_SOFT_EXTENDED=1 fuzz/run.sh   the same on the software extended type
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/build/fuzz"
mkdir -p "$out/corpus"
soft=${BUOYANCY_SOFT_EXTENDED:-0}
sources=("$root/fuzz/number_text_fuzz.cpp" "$root/simulation/number_text.cpp"
  "$root/simulation/fpu_environment.cpp")
if [ "$soft" = 1 ]; then sources+=("$root/simulation/soft_extended.cpp"); fi
clang++ -std=c++17 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  -DBUOYANCY_SOFT_EXTENDED="$soft" -I "$root/simulation" "${sources[@]}" \
  -o "$out/number_text_fuzz"
cd "$out"
# New inputs go to build/fuzz/corpus; the committed seeds stay as they are.
./number_text_fuzz -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -max_len=8192 corpus "$root/fuzz/corpus"
