#!/bin/sh
# The test command: installs what is missing, builds, runs every test on the
# offscreen Qt platform.
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
"$ROOT/scripts/install-deps.sh"
"$ROOT/scripts/build.sh" "$ROOT/build"
export QT_QPA_PLATFORM=offscreen
cd "$ROOT/build"
ctest --output-on-failure -j "$(nproc)"

# The same suite under AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan/), then a short fixed-time run of each fuzz target
# (build-fuzz/, clang + libFuzzer). R211_FUZZ_SECONDS sets the time per target.
start=$(date +%s)
"$ROOT/scripts/sanitize.sh"
echo "sanitizers: $(( $(date +%s) - start ))s"
start=$(date +%s)
"$ROOT/scripts/fuzz.sh" "${R211_FUZZ_SECONDS:-20}"
echo "fuzzing: $(( $(date +%s) - start ))s"
