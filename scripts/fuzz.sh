#!/bin/sh
# Builds the libFuzzer targets with clang (build-fuzz/) and runs each for a
# short fixed time on its seed corpus in fuzz/corpus/<target>/.
#   scripts/fuzz.sh [seconds per target, default 20] [seed, default 1]
# The run is reproducible: a fixed seed, an empty scratch folder, Qt's hash
# seed pinned and no comparison-guided mutation (it feeds on pointer values,
# which differ from run to run) make every run walk the same inputs in the
# same order, so a shorter run on a slower machine tries a prefix of what a
# longer one tried. Only the widget target, driven through an event loop, may
# stray a little. Seed 0 explores at random with every mutation on.
# New inputs go to the scratch folder, so the repository's corpus stays as
# committed; a crash leaves its input in build-fuzz/findings/.
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${R211_FUZZ_BUILD:-"$ROOT/build-fuzz"}
SECONDS_EACH=${1:-20}
SEED=${2:-1}
REPEATABLE="-use_cmp=0"
[ "$SEED" = 0 ] && REPEATABLE=""
JOBS=${R211_JOBS:-$(nproc)}
TARGETS="fuzz_sql_translate fuzz_num_edit_text fuzz_num_edit_keys fuzz_script_loader fuzz_parameter_block"

# Coverage and the sanitizers on every library the targets link; the fuzzer's
# main only on the targets themselves (fuzz/CMakeLists.txt).
FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -G Ninja -DR211_FUZZ=ON -DR211_BUILD_TESTS=OFF \
  -DR211_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS="$FLAGS" -DCMAKE_CXX_FLAGS="$FLAGS" >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target $TARGETS

export QT_QPA_PLATFORM=offscreen
export QT_HASH_SEED=0
export ASAN_OPTIONS="detect_leaks=1:${ASAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$ROOT/scripts/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p "$BUILD/findings"
for t in $TARGETS; do
  name=${t#fuzz_}
  scratch="$BUILD/corpus/$name"
  rm -rf "$scratch"
  mkdir -p "$scratch"
  echo "fuzz: $t for ${SECONDS_EACH}s, seed $SEED"
  "$BUILD/fuzz/$t" -seed="$SEED" $REPEATABLE -max_total_time="$SECONDS_EACH" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$BUILD/findings/$name-" \
    "$scratch" "$ROOT/fuzz/corpus/$name" 2>"$BUILD/$name.log" || {
    tail -n 60 "$BUILD/$name.log"
    echo "fuzz: $t found a fault; the input is in $BUILD/findings/" >&2
    exit 1
  }
  grep -E '^stat::number_of_executed_units|^stat::new_units_added' "$BUILD/$name.log" | tr '\n' ' '
  echo
done
