#!/bin/sh
# Installs the Debian packages the project needs, only those missing.
#   scripts/install-deps.sh        everything: build, tests, sanitizers, fuzzing, package
#   scripts/install-deps.sh main   only what the main job needs to build and run the programs
#   scripts/install-deps.sh server the main job's set and a PostgreSQL server (demo.sh --server postgres)
# Runs as root (or through sudo when available).
set -eu

# To configure the project and build and run the module and its programs.
# The test and benchmark libraries are here because the one build folder is
# configured with them; they are small. Qt SVG writes the trend's chart as
# SVG. Qt's own translations put its dialogs (print, buttons) in the windows' language.
MAIN="
cmake ninja-build g++
qt6-base-dev qt6-base-dev-tools libgl-dev qt6-svg-dev qt6-translations-l10n
libsqlite3-dev libxlsxwriter-dev pkgconf libsodium-dev
libpq-dev
googletest libgtest-dev libbenchmark-dev
fonts-liberation fonts-liberation2 fonts-dejavu-core fonts-wine fontconfig
"
# The PostgreSQL server and its Oracle-style functions: the throwaway cluster
# of scripts/pg.sh, for the tests, the benchmarks and demo.sh --server postgres.
SERVER="
postgresql-15 postgresql-15-orafce
"
# Tests (PDF text, workbook parts, a display server, the workbook opened in a
# spreadsheet program, the trend's web pages in a headless browser, its SVG
# read by an XML parser (xmllint),
# systemd-analyze and systemd-tmpfiles for the units and the retention rule,
# a web server serving the daily folder as a plant publishes it, the
# connection pooler), fuzzing
# (clang, libFuzzer), and the Debian package (dpkg-shlibdeps, and file, which CPack uses
# to find programs).
MORE="
sqlite3 unzip clang libclang-rt-14-dev
poppler-utils xvfb xauth libreoffice-calc-nogui chromium systemd nginx pgbouncer libxml2-utils
dpkg-dev file
"

case "${1:-all}" in
  main) PACKAGES="$MAIN" ;;
  server) PACKAGES="$MAIN $SERVER" ;;
  *) PACKAGES="$MAIN $SERVER $MORE" ;;
esac

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done

if [ -n "$missing" ]; then
  echo "installing:$missing"
  SUDO=""
  if [ "$(id -u)" -ne 0 ] && command -v sudo >/dev/null 2>&1; then SUDO=sudo; fi
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -q
  # shellcheck disable=SC2086
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
fi
