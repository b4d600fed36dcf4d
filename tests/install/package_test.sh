#!/bin/sh
# Builds the Debian package, unpacks it into a temporary root (never into the
# system) and checks it: control fields, the files in their places, the
# systemd units left disabled, and the unpacked programs at work on a small
# plant database, each finding what it needs without environment variables.
#   package_test.sh BUILD_DIR BINDIR LIBDIR INCLUDEDIR DOCDIR MANDIR  (full install paths)
set -eu
BUILD=$1 BINDIR=$2 LIBDIR=$3 INCLUDEDIR=$4 DOCDIR=$5 MANDIR=$6
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
ROOT="$tmp/root"
fail() { echo "FAILED: $*" >&2; exit 1; }
step() {
  log="$tmp/$1.log"
  shift
  "$@" >"$log" 2>&1 || { cat "$log"; fail "$*"; }
}

step cpack cpack --config "$BUILD/CPackConfig.cmake" -B "$tmp/pkg"
set -- "$tmp"/pkg/r211_*.deb
[ -f "$1" ] || fail "no package written"
DEB=$1

# Control fields: name, version with the Debian revision, libraries found by
# dpkg-shlibdeps, the fonts named by hand, a description with a long part.
dpkg-deb -f "$DEB" Package Version Depends Description >"$tmp/control"
grep -qx "Package: r211" "$tmp/control" || fail "package name: $(cat "$tmp/control")"
grep -Eq "^Version: [0-9]+\.[0-9]+(\.[0-9]+)?-1$" "$tmp/control" || fail "version: $(cat "$tmp/control")"
for dep in libqt6widgets6 libqt6printsupport6 libsqlite3-0 libxlsxwriter4 libc6 fonts-liberation2; do
  grep "^Depends:" "$tmp/control" | grep -q "$dep" || fail "no dependency on $dep: $(cat "$tmp/control")"
done
[ "$(grep -c '^ ' "$tmp/control")" -ge 2 ] || fail "description without a long part: $(cat "$tmp/control")"
for kind in SQLite PostgreSQL; do
  grep -q "$kind" "$tmp/control" || fail "the description names no $kind database: $(cat "$tmp/control")"
done

dpkg-deb -x "$DEB" "$ROOT"
# The module is a plug-in without a version: in the package's own folder,
# never in the public library folder.
[ ! -e "$ROOT$LIBDIR/libr211.so" ] || fail "the module sits in the public library folder $LIBDIR"
for f in "$BINDIR/r211-host" "$BINDIR/r211-export" "$BINDIR/plantdb" "$LIBDIR/r211/libr211.so" \
  "$INCLUDEDIR/r211/r211_exports.h" "$LIBDIR/cmake/R211/R211Config.cmake" "$DOCDIR/copyright" \
  "$DOCDIR/README.md" "$MANDIR/man1/r211-host.1.gz" "$MANDIR/man1/r211-export.1.gz" "$MANDIR/man1/plantdb.1.gz" \
  "$DOCDIR/examples/r211-export.env" "$DOCDIR/examples/r211-export-publish.conf"; do
  [ -f "$ROOT$f" ] || fail "missing from the package: $f"
done
# Every file the installed documents name by its path (pictures, the other
# READMEs, the module's boundary) is installed at that path beside them.
for doc in README.md plantdb/README.md platform/db/postgres/README.md docs/module.md; do
  [ -f "$ROOT$DOCDIR/$doc" ] || fail "missing from the package: $DOCDIR/$doc"
  grep -o '[A-Za-z0-9_.-]*/[A-Za-z0-9_./-]*\.\(md\|png\)' "$ROOT$DOCDIR/$doc" | sort -u | while read -r named; do
    [ -f "$ROOT$DOCDIR/$named" ] || fail "$doc names $named, which the package does not ship at $DOCDIR/$named"
  done
done
for page in r211-host r211-export plantdb; do
  gzip -dc "$ROOT$MANDIR/man1/$page.1.gz" | grep -q "^\.TH" || fail "$page.1.gz is not a manual page"
done
# Units ship disabled: no .wants links, and the maintainer scripts (ldconfig
# for the module) touch no unit.
if find "$ROOT" -name '*.wants' | grep -q .; then fail "the package enables a unit"; fi
# Each service's program is one the package installs.
find "$ROOT" -name '*.service' | while read -r unit; do
  program=$(sed -n 's/^ExecStart=-\{0,1\}\([^ ]*\).*/\1/p' "$unit" | sort -u)
  [ -n "$program" ] && [ -x "$ROOT$program" ] || fail "$(basename "$unit") runs $program, which the package lacks"
done
# The reports folder's retention, where systemd-tmpfiles reads it, for the
# folder the service writes.
RULE=$(find "$ROOT" -path '*/lib/tmpfiles.d/r211.conf')
[ -n "$RULE" ] || fail "the package has no lib/tmpfiles.d/r211.conf"
grep -q '^e /var/lib/r211/reports ' "$RULE" || fail "the retention rule is not for the reports folder: $(cat "$RULE")"
# The units as systemd reads them (systemd-analyze, from Debian's package
# systemd; no running systemd needed): no remark at all, the service pointed
# at the unpacked program, with the publishing drop-in beside it, and its
# exposure within bounds.
UNITS=$(dirname "$(find "$ROOT" -name r211-export.service)")
if command -v systemd-analyze >/dev/null 2>&1; then
  mkdir "$tmp/units"
  sed "s|$BINDIR/r211-export|$ROOT$BINDIR/r211-export|" "$UNITS/r211-export.service" >"$tmp/units/r211-export.service"
  cp "$UNITS/r211-export.timer" "$tmp/units/"
  mkdir "$tmp/units/r211-export.service.d"
  cp "$ROOT$DOCDIR/examples/r211-export-publish.conf" "$tmp/units/r211-export.service.d/publish.conf"
  systemd-analyze verify "$tmp/units/r211-export.service" "$tmp/units/r211-export.timer" >"$tmp/verify.log" 2>&1 \
    || { cat "$tmp/verify.log"; fail "systemd-analyze verify"; }
  [ ! -s "$tmp/verify.log" ] || { cat "$tmp/verify.log"; fail "systemd-analyze verify has remarks on the units"; }
  # A oneshot service waits without end by default: the daily run has a limit.
  start_limit=$(sed -n 's/^TimeoutStartSec=\(.*\)/\1/p' "$tmp/units/r211-export.service")
  case "$start_limit" in
    '' | 0 | infinity) fail "r211-export.service has no TimeoutStartSec (a stalled run would never end)" ;;
  esac
  systemd-analyze security --offline=true "$tmp/units/r211-export.service" >"$tmp/security.log" 2>&1 || true
  exposure=$(sed -n 's/.*Overall exposure level for r211-export.service: \([0-9.]*\).*/\1/p' "$tmp/security.log")
  [ -n "$exposure" ] || { cat "$tmp/security.log"; fail "no exposure level from systemd-analyze security"; }
  awk -v e="$exposure" 'BEGIN { exit !(e <= 2.0) }' || fail "the service's exposure is $exposure (above 2.0)"
  echo "units verified; service exposure $exposure"
else
  echo "SKIPPED the units' check: systemd-analyze not found (Debian's package systemd provides it)"
fi
dpkg-deb -e "$DEB" "$tmp/control.d"
if grep -Eq "systemctl|deb-systemd" "$tmp/control.d"/*; then fail "a maintainer script handles a unit"; fi

# The unpacked programs, with a clean environment: nothing points them at the
# build tree or at the unpacked root.
run() {
  env -i PATH=/usr/bin:/bin HOME="$tmp" QT_QPA_PLATFORM=offscreen PLANTDB_PASSWORD=Senha_demo1 \
    R211_PASSWORD=Senha_demo1 R211_ROLE_PASSWORD=Papel_demo_1 "$@"
}
DB="$tmp/plant.db"
step plantdb run "$ROOT$BINDIR/plantdb" demo "$DB" --days 1 --end 2026-06-30
step check run "$ROOT$BINDIR/plantdb" check "$DB"
grep -q "2026-06-30" "$tmp/check.log" || { cat "$tmp/check.log"; fail "plantdb check shows no slaughter date"; }
step export run "$ROOT$BINDIR/r211-export" --server "$DB" --user OPERADOR --company 1 --date 2026-06-30 \
  --pdf "$tmp/r211.pdf" --csv "$tmp/r211.csv" --xlsx "$tmp/r211.xlsx"
[ "$(head -c 5 "$tmp/r211.pdf")" = "%PDF-" ] || fail "r211-export wrote no PDF"
[ "$(wc -l <"$tmp/r211.csv")" -ge 2 ] || fail "r211-export wrote no CSV rows"
[ "$(head -c 2 "$tmp/r211.xlsx")" = "PK" ] || fail "r211-export wrote no workbook"

# r211-host finds the unpacked module through its RUNPATH; without that
# module it finds none.
step host run "$ROOT$BINDIR/r211-host" --smoke --server "$DB" --user OPERADOR --company 1
rm "$ROOT$LIBDIR/r211/libr211.so"
if run "$ROOT$BINDIR/r211-host" --smoke --server "$DB" --user OPERADOR --company 1 >"$tmp/nohost.log" 2>&1; then
  fail "r211-host ran without the unpacked module"
fi
echo "package $(basename "$DEB") unpacked and run"
