#!/bin/sh
# The benchmark command: installs what is missing, builds the R211 benchmark
# and runs it. The year-sized plant database is generated once into
# build/bench-data/ (about a minute) and reused by later runs.
# Arguments go to the benchmark; without any, each figure is the median of
# five repetitions (the machine is shared: expect noise).
#   scripts/bench.sh --server postgres   the same report on a throwaway PostgreSQL
#                                        cluster (r211_bench_pg; loads its year each run)
#   scripts/bench.sh --server postgres --round-trips
#                                        the report through a delaying proxy, +0 to +50 ms
#                                        a round trip (r211_bench_roundtrips)
#   scripts/bench.sh --trend             a year's trend of one line against one statement
#                                        joining its halves with their records, paired,
#                                        and 30 and 90 days against theirs
#                                        (r211_bench_trend); with R211_BENCH_THREE_YEARS=1
#                                        also three years of every line of the company
#                                        (generated once into build/bench-data)
#   scripts/bench.sh --server postgres --trend   the same on the cluster
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${R211_BUILD_DIR:-"$ROOT/build"}
"$ROOT/scripts/install-deps.sh"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [ "${1:-}" = --server ] && [ "${2:-}" = postgres ]; then
  BENCH=r211_bench_pg
  [ "${3:-}" = --round-trips ] && BENCH=r211_bench_roundtrips
  [ "${3:-}" = --trend ] && BENCH=r211_bench_trend
  cmake --build "$BUILD" --target "$BENCH" -j "$(nproc)"
  PGDIR="/tmp/r211-bench-pg-$(id -u)"
  "$ROOT/scripts/pg.sh" start "$PGDIR"
  trap '"$ROOT/scripts/pg.sh" stop "$PGDIR"' EXIT
  trap 'exit 130' INT TERM
  QT_QPA_PLATFORM=offscreen R211_PG_URL=$("$ROOT/scripts/pg.sh" url "$PGDIR") "$BUILD/bench/$BENCH"
  exit
fi
if [ "${1:-}" = --trend ]; then
  cmake --build "$BUILD" --target r211_bench_trend -j "$(nproc)"
  QT_QPA_PLATFORM=offscreen R211_BENCH_DATA="$BUILD/bench-data" exec "$BUILD/bench/r211_bench_trend"
fi
cmake --build "$BUILD" --target r211_bench_report -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen
export R211_BENCH_DATA="$BUILD/bench-data"
if [ $# -eq 0 ]; then
  set -- --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
fi
exec "$BUILD/bench/r211_bench_report" "$@"
