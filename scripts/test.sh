#!/usr/bin/env bash
# Builds the library and the example host with clang as well, so that a construct only g++
# accepts fails here; then builds the library and every test with AddressSanitizer and
# UndefinedBehaviorSanitizer (g++), runs the short bounded fuzz runs, then the whole test suite
# once (its summary is the last output).
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
# Paths relative to the checkout, so that another clone of the same sources finds the cached objects.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cmake --preset clang
cmake --build --preset clang
cmake --preset ci
cmake --build --preset ci
if [ -x scripts/fuzz.sh ]; then scripts/fuzz.sh > build/fuzz.log 2>&1 || { tail -50 build/fuzz.log; exit 1; }; fi
ctest --preset ci
