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
#   scripts/pg.sh standby PRIMARY DIR
#                             a streaming hot standby of the cluster in PRIMARY, in DIR
#                             (pg_basebackup -R), started and read-only; R211_HOT_STANDBY=off
#                             starts one that replays but takes no sessions
#   scripts/pg.sh check-pooler FILE
#                             refuses a pgbouncer configuration whose transaction pooling
#                             does not reset each server session after every transaction
#   scripts/pg.sh pooler PRIMARY DIR [session|transaction]
#                             pgbouncer in DIR in front of the cluster in PRIMARY (session
#                             pooling by default, DISCARD ALL between clients); its socket
#                             is in DIR, port 6432; it asks the server for each login's
#                             SCRAM verifier, so clients show their own password;
#                             in transaction mode the reset runs after every transaction
#                             (server_reset_query_always = 1);
#                             at most R211_POOL_SIZE (default 20) server sessions per
#                             database and login, handed out in turn
#
# The server listens on a Unix socket in DIR only (no TCP). DIR is mode 0700 and
# belongs to the server's user, so only that user (and root) reach the socket:
# the administrator "postgres" is trusted on it; every other login needs its
# password (SCRAM). initdb refuses to run as root, so as root the cluster runs as
# the "postgres" system user Debian's package creates. DIR must be short (a socket
# path holds at most 107 bytes) and its parent reachable by that user; /tmp is.
set -eu

usage() { echo "usage: $0 start|stop|url DIR | standby PRIMARY DIR | pooler PRIMARY DIR [session|transaction] | check-pooler FILE" >&2; exit 2; }
[ $# -ge 2 ] || usage
CMD=$1
PRIMARY=""
MODE=session
case "$CMD" in
  standby) [ $# -eq 3 ] || usage; PRIMARY=$2; DIR=$3 ;;
  pooler) [ $# -eq 3 ] || [ $# -eq 4 ] || usage; PRIMARY=$2; DIR=$3; MODE=${4:-session} ;;
  *) [ $# -eq 2 ] || usage; DIR=$2 ;;
esac
for d in "$DIR" ${PRIMARY:+"$PRIMARY"}; do
  case "$d" in /*) ;; *) echo "pg.sh: folders must be absolute paths" >&2; exit 2 ;; esac
done
case "$MODE" in session|transaction) ;; *) usage ;; esac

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
  if [ -f "$DIR/pgbouncer.pid" ]; then
    kill "$(cat "$DIR/pgbouncer.pid")" 2>/dev/null || true
    n=0
    while [ -f "$DIR/pgbouncer.pid" ] && [ $n -lt 50 ]; do sleep 0.1; n=$((n + 1)); done
  fi
}

fresh_dir() {
  remove_cluster_dir
  mkdir -m 0700 "$DIR"
  : >"$DIR/$MARKER"
  chown "$OWNER" "$DIR"
}

start_server() {
  as_owner "$PGBIN/pg_ctl" -D "$DIR/data" -l "$DIR/server.log" -w start >/dev/null \
    || { cat "$DIR/server.log" >&2; exit 1; }
}

# A pooler in transaction mode hands a server session to the next client after
# each transaction: unless it resets the session every time, that client
# inherits the enabled role of the last one.
check_pooler_config() {
  if grep -Eq '^[[:space:]]*pool_mode[[:space:]]*=[[:space:]]*transaction' "$1" \
     && ! grep -Eq '^[[:space:]]*server_reset_query_always[[:space:]]*=[[:space:]]*1[[:space:]]*$' "$1"; then
    echo "pg.sh: $1: transaction pooling without server_reset_query_always = 1 is refused" >&2
    exit 1
  fi
}

case "$CMD" in
check-pooler)
  check_pooler_config "$DIR"
  ;;
start)
  fresh_dir
  as_owner "$PGBIN/initdb" -D "$DIR/data" -U postgres -N -E UTF8 --locale=C.UTF-8 \
    --auth-local=scram-sha-256 --auth-host=reject >"$DIR/initdb.log" 2>&1 \
    || { cat "$DIR/initdb.log" >&2; exit 1; }
  # The administrator is trusted on the socket (and may stream to a standby);
  # every other login shows a password, and only for a plant database whose
  # same-named role it is a member of (PgLogins::allowLogin): never postgres,
  # template1 or another plant's database.
  cat >"$DIR/data/pg_hba.conf" <<EOF
local all postgres trust
local replication postgres trust
local samerole all scram-sha-256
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
  # R211_PG_PRELOAD: server libraries to load at start (e.g. pg_stat_statements).
  if [ -n "${R211_PG_PRELOAD:-}" ]; then
    echo "shared_preload_libraries = '$R211_PG_PRELOAD'" >>"$DIR/data/postgresql.conf"
  fi
  chown "$OWNER" "$DIR/data/pg_hba.conf"
  start_server
  ;;
standby)
  [ -f "$PRIMARY/data/postmaster.pid" ] || { echo "pg.sh: no cluster runs in $PRIMARY" >&2; exit 1; }
  fresh_dir
  # A copy of the primary that keeps streaming from it (-R writes the
  # connection and standby.signal); it answers reads while it replays.
  as_owner "$PGBIN/pg_basebackup" -D "$DIR/data" -R -X stream -c fast -h "$PRIMARY" -U postgres \
    >"$DIR/basebackup.log" 2>&1 || { cat "$DIR/basebackup.log" >&2; exit 1; }
  cat >>"$DIR/data/postgresql.conf" <<EOF
unix_socket_directories = '$DIR'
hot_standby = ${R211_HOT_STANDBY:-on}
EOF
  start_server
  ;;
pooler)
  [ -f "$PRIMARY/data/postmaster.pid" ] || { echo "pg.sh: no cluster runs in $PRIMARY" >&2; exit 1; }
  command -v pgbouncer >/dev/null || { echo "pg.sh: pgbouncer not found (scripts/install-deps.sh)" >&2; exit 1; }
  fresh_dir
  # Clients authenticate with SCRAM against the verifier the server keeps
  # (auth_query, run as the administrator, who is trusted on the socket), and
  # pgbouncer logs in to the server with the client's own SCRAM keys.
  cat >"$DIR/pgbouncer.ini" <<EOF
[databases]
* = host=$PRIMARY
[pgbouncer]
listen_addr =
listen_port = 6432
unix_socket_dir = $DIR
unix_socket_mode = 0700
auth_type = scram-sha-256
auth_file = $DIR/userlist.txt
auth_user = postgres
auth_query = SELECT rolname, CASE WHEN rolvaliduntil < now() THEN NULL ELSE rolpassword END FROM pg_authid WHERE rolname = \$1 AND rolcanlogin
pool_mode = $MODE
server_reset_query = DISCARD ALL
server_reset_query_always = $([ "$MODE" = transaction ] && echo 1 || echo 0)
max_client_conn = 200
default_pool_size = ${R211_POOL_SIZE:-20}
server_round_robin = 1
logfile = $DIR/pgbouncer.log
pidfile = $DIR/pgbouncer.pid
admin_users = postgres
EOF
  check_pooler_config "$DIR/pgbouncer.ini"
  echo '"postgres" ""' >"$DIR/userlist.txt"
  chown "$OWNER" "$DIR/pgbouncer.ini" "$DIR/userlist.txt"
  as_owner pgbouncer -d -q "$DIR/pgbouncer.ini" || { cat "$DIR/pgbouncer.log" >&2 2>/dev/null; exit 1; }
  n=0
  while [ ! -S "$DIR/.s.PGSQL.6432" ] && [ $n -lt 50 ]; do sleep 0.1; n=$((n + 1)); done
  [ -S "$DIR/.s.PGSQL.6432" ] || { echo "pg.sh: pgbouncer did not start" >&2; cat "$DIR/pgbouncer.log" >&2; exit 1; }
  ;;
stop)
  remove_cluster_dir
  ;;
url)
  if [ -f "$DIR/pgbouncer.ini" ]; then
    echo "postgresql://postgres@/postgres?host=$DIR&port=6432"
  else
    echo "postgresql://postgres@/postgres?host=$DIR"
  fi
  ;;
*)
  usage
  ;;
esac
