#!/usr/bin/env bash
# Builds the JSON reader's libFuzzer target with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs it for a bounded time. Exits non-zero on a crash.
# FUZZ_SECONDS overrides the budget (default 40).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-40}
compiler=$(command -v clang++-14 || command -v clang++)
cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$compiler" >/dev/null
cmake --build build/fuzz
mkdir -p build/fuzz/corpus
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# New inputs go to build/fuzz/corpus; the seeds are the documented examples.
build/fuzz/json_fuzz -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 build/fuzz/corpus fuzz/corpus tests/fixtures/json
