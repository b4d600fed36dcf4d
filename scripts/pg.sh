#!/bin/sh
# A throwaway PostgreSQL cluster for the tests, the benchmarks and the demo.
#
#   scripts/pg.sh start DIR   creates a fresh cluster in DIR (a previous one there is stopped
#                             and removed) and starts it
#   scripts/pg.sh stop DIR    stops it and removes DIR
#
# Only a folder that `start` made (it leaves a marker file there) is ever stopped or
# removed; any other existing DIR (the temporary folder, a home) is refused untouched.
#   scripts/pg.sh url DIR     prints the administrator's connection URL
#
# The server listens on a Unix socket in DIR only (no TCP). DIR is mode 0700 and
# belongs to the server's user, so only that user (and root) reach the socket:
# the administrator "postgres" is trusted on it; every other login needs its
# password (SCRAM). initdb refuses to run as root, so as root the cluster runs as
# the "postgres" system user Debian's package creates. DIR must be short (a socket
# path holds at most 107 bytes) and its parent reachable by that user; /tmp is.
set -eu

usage() { echo "usage: $0 start|stop|url DIR" >&2; exit 2; }
[ $# -eq 2 ] || usage
CMD=$1
DIR=$2
case "$DIR" in /*) ;; *) echo "pg.sh: DIR must be an absolute path" >&2; exit 2 ;; esac

PGBIN=${R211_PGBIN:-$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)}
[ -x "$PGBIN/pg_ctl" ] || { echo "pg.sh: PostgreSQL server binaries not found (scripts/install-deps.sh)" >&2; exit 1; }

if [ "$(id -u)" -eq 0 ]; then
  OWNER=postgres
  as_owner() { runuser -u postgres -- "$@"; }
else
  OWNER=$(id -un)
  as_owner() { "$@"; }
fi

MARKER=.r211-pg-cluster

# Succeeds when DIR is a folder this script made: a real folder, not a link, with the marker.
made_here() { [ -d "$DIR" ] && [ ! -L "$DIR" ] && [ -f "$DIR/$MARKER" ]; }

# Stops and removes a cluster folder this script made; refuses any other existing path.
remove_cluster_dir() {
  [ -e "$DIR" ] || [ -L "$DIR" ] || return 0
  if ! made_here; then
    echo "pg.sh: $DIR was not made by 'pg.sh start'; refusing to remove it" >&2
    exit 1
  fi
  stop_cluster
  rm -rf "$DIR"
}

stop_cluster() {
  if [ -f "$DIR/data/postmaster.pid" ]; then
    as_owner "$PGBIN/pg_ctl" -D "$DIR/data" -m immediate -w stop >/dev/null 2>&1 || true
  fi
}

case "$CMD" in
start)
  remove_cluster_dir
  mkdir -m 0700 "$DIR"
  : >"$DIR/$MARKER"
  chown "$OWNER" "$DIR"
  as_owner "$PGBIN/initdb" -D "$DIR/data" -U postgres -N -E UTF8 --locale=C.UTF-8 \
    --auth-local=scram-sha-256 --auth-host=reject >"$DIR/initdb.log" 2>&1 \
    || { cat "$DIR/initdb.log" >&2; exit 1; }
  # The administrator is trusted on the socket; everyone else shows a password.
  cat >"$DIR/data/pg_hba.conf" <<EOF
local all postgres trust
local all all scram-sha-256
EOF
  # A cluster that lives for one run: durability is not needed, speed is.
  cat >>"$DIR/data/postgresql.conf" <<EOF
listen_addresses = ''
unix_socket_directories = '$DIR'
unix_socket_permissions = 0700
password_encryption = scram-sha-256
fsync = off
synchronous_commit = off
full_page_writes = off
max_connections = 100
log_min_messages = warning
EOF
  chown "$OWNER" "$DIR/data/pg_hba.conf"
  as_owner "$PGBIN/pg_ctl" -D "$DIR/data" -l "$DIR/server.log" -w start >/dev/null \
    || { cat "$DIR/server.log" >&2; exit 1; }
  ;;
stop)
  remove_cluster_dir
  ;;
url)
  echo "postgresql://postgres@/postgres?host=$DIR"
  ;;
*)
  usage
  ;;
esac
