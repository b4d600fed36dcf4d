#!/bin/sh
# Builds the whole test suite with AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan/) and runs it. -O1 with line tables keeps the build short and the
# reports readable; suppressions cover third-party libraries only (see the
# files in scripts/sanitizers/).
#   scripts/sanitize.sh [ctest arguments...]
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${R211_ASAN_BUILD:-"$ROOT/build-asan"}
JOBS=${R211_JOBS:-$(nproc)}
SUPP="$ROOT/scripts/sanitizers"

cmake -S "$ROOT" -B "$BUILD" -G Ninja -DR211_SANITIZE=ON -DR211_BUILD_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DCMAKE_C_FLAGS_DEBUG="-O1 -g1" >/dev/null
cmake --build "$BUILD" -j "$JOBS"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$SUPP/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="suppressions=$SUPP/ubsan.supp:print_stacktrace=1:halt_on_error=1"
cd "$BUILD"
ctest --output-on-failure -j "$JOBS" "$@"
