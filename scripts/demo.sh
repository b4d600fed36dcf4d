#!/bin/sh
# The main job: installs what is missing, builds the module and the three
# programs (nothing else), makes a demo plant database whose data runs up to
# today, and opens the host with the R211 window. On a machine without a
# display it writes today's report as PDF and PNG instead and prints where
# they are.
#
#   scripts/demo.sh                     the plant database is an SQLite file (out/demo/plant.db)
#   scripts/demo.sh --server postgres   the plant database is on a throwaway PostgreSQL
#                                       cluster (scripts/pg.sh), stopped when the demo ends
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD="$ROOT/build"
SERVER=sqlite
case "${1:-}" in
  "") ;;
  --server=postgres) SERVER=postgres ;;
  --server) [ "${2:-}" = postgres ] || [ "${2:-}" = sqlite ] || { echo "usage: $0 [--server sqlite|postgres]" >&2; exit 2; }; SERVER=$2 ;;
  *) echo "usage: $0 [--server sqlite|postgres]" >&2; exit 2 ;;
esac
if [ "$SERVER" = postgres ]; then
  "$ROOT/scripts/install-deps.sh" server
else
  "$ROOT/scripts/install-deps.sh" main
fi
# The same build folder as the tests', configured once; later runs leave the
# configuring to the build tool, which repeats it when a CMake file changed.
[ -f "$BUILD/build.ninja" ] || cmake -S "$ROOT" -B "$BUILD" -G Ninja >/dev/null
cmake --build "$BUILD" -j "$(nproc)" --target r211 r211-host r211-export plantdb

OUT="$ROOT/out/demo"
DB="$OUT/plant.db"
TODAY=$(date +%F)
mkdir -p "$OUT"

if [ "$SERVER" = postgres ]; then
  # A cluster for this demo only: a socket in a short folder, no TCP; the
  # plant database "plant" is made fresh on it and goes with it.
  PGDIR="/tmp/r211-demo-pg-$(id -u)"
  "$ROOT/scripts/pg.sh" start "$PGDIR"
  trap '"$ROOT/scripts/pg.sh" stop "$PGDIR"' EXIT
  trap 'exit 130' INT TERM
  DB="postgresql://postgres@/plant?host=$PGDIR"
  CREDENTIALS="$OUT/plant.credentials"
  rm -f "$CREDENTIALS"
  # Passwords are generated into plant.credentials (mode 0600), never printed.
  (cd "$OUT" && env -u PLANTDB_PASSWORD -u R211_ROLE_PASSWORD \
    "$ROOT/build/plantdb/plantdb" demo "$DB" --days 30 --end "$TODAY")
else
  # A fresh demo database each day, so the window's defaults (today) show data.
  if [ ! -f "$DB" ] || [ "$(cat "$OUT/built-on" 2>/dev/null || true)" != "$TODAY" ]; then
    rm -f "$DB" "$DB.credentials"
    # Passwords are generated into plant.db.credentials (mode 0600), never printed.
    env -u PLANTDB_PASSWORD -u R211_ROLE_PASSWORD \
      "$ROOT/build/plantdb/plantdb" demo "$DB" --days 30 --end "$TODAY"
    echo "$TODAY" > "$OUT/built-on"
  fi
  CREDENTIALS="$DB.credentials"
fi
# shellcheck disable=SC1090,SC1091
. "$CREDENTIALS"
export R211_PASSWORD="$PLANTDB_PASSWORD" R211_ROLE_PASSWORD
USER_NAME=${PLANTDB_USER:-OPERADOR}
COMPANY=${R211_DEMO_COMPANY:-1}

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -x "$ROOT/build/host/app/r211-host" ]; then
  if [ "$SERVER" = postgres ]; then
    # The cluster must outlive the host: no exec; the trap stops it after.
    "$ROOT/build/host/app/r211-host" --server "$DB" --user "$USER_NAME" --company "$COMPANY" --open-report
    exit
  fi
  exec "$ROOT/build/host/app/r211-host" --server "$DB" --user "$USER_NAME" --company "$COMPANY" --open-report
fi

echo "No display: writing today's report R211 instead."
mkdir -p "$OUT/png"
rm -f "$OUT"/png/*.png
QT_QPA_PLATFORM=offscreen "$ROOT/build/host/export/r211-export" \
  --server "$DB" --user "$USER_NAME" --company "$COMPANY" --date "$TODAY" \
  --pdf "$OUT/R211-$TODAY.pdf" --png-dir "$OUT/png" --csv "$OUT/R211-$TODAY.csv"
