#!/bin/sh
# The benchmark command: installs what is missing, builds the R211 benchmark
# and runs it. The year-sized plant database is generated once into
# build/bench-data/ (about a minute) and reused by later runs.
# Extra arguments go to the benchmark (e.g. --benchmark_repetitions=3).
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${R211_BUILD_DIR:-"$ROOT/build"}
"$ROOT/scripts/install-deps.sh"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" --target r211_bench_report -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen
export R211_BENCH_DATA="$BUILD/bench-data"
exec "$BUILD/bench/r211_bench_report" "$@"
