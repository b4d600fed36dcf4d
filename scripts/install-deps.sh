#!/bin/sh
# Installs every Debian package the project needs, only those missing.
# Runs as root (or through sudo when available).
set -eu

PACKAGES="
cmake ninja-build g++ clang libclang-rt-14-dev
qt6-base-dev qt6-base-dev-tools libgl-dev
libsqlite3-dev sqlite3 libxlsxwriter-dev pkgconf unzip
postgresql-15 postgresql-15-orafce libpq-dev
googletest libgtest-dev libbenchmark-dev
fonts-liberation fonts-liberation2 fonts-dejavu-core fonts-wine fontconfig
poppler-utils xvfb xauth
"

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
