#!/usr/bin/env bash
# Builds the library and every test with AddressSanitizer and UndefinedBehaviorSanitizer, runs
# the short bounded fuzz runs, then the whole test suite (its summary is the last output).
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cmake --preset ci
cmake --build --preset ci
if [ -x scripts/fuzz.sh ]; then scripts/fuzz.sh > build/fuzz.log 2>&1 || { tail -50 build/fuzz.log; exit 1; }; fi
ctest --preset ci
