#!/bin/sh
# The benchmark command: installs what is missing, builds the R211 benchmark
# and runs it. The year-sized plant database is generated once into
# build/bench-data/ (about a minute) and reused by later runs.
# Arguments go to the benchmark; without any, each figure is the median of
# five repetitions (the machine is shared: expect noise).
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${R211_BUILD_DIR:-"$ROOT/build"}
"$ROOT/scripts/install-deps.sh"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" --target r211_bench_report -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen
export R211_BENCH_DATA="$BUILD/bench-data"
if [ $# -eq 0 ]; then
  set -- --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
fi
exec "$BUILD/bench/r211_bench_report" "$@"
