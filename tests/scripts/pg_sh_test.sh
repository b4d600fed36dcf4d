#!/bin/sh
# Guards against `scripts/pg.sh stop DIR` (and `start DIR`, which clears a
# previous cluster) running rm -rf on any absolute path: only a folder the
# script made itself is stopped or removed; any other is refused untouched.
# usage: pg_sh_test.sh SCRIPTS_PG_SH
set -u
PG=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Folders that are not the script's: each refused, its file kept.
mkdir "$WORK/home" "$WORK/target"
echo keep >"$WORK/home/file"
echo keep >"$WORK/target/file"
ln -s "$WORK/target" "$WORK/link"
for cmd in stop start; do
  for dir in "$WORK/home" "$WORK/link"; do
    if "$PG" "$cmd" "$dir" 2>"$WORK/err"; then
      fail "$cmd $dir succeeded"
    fi
    grep -q "not made by 'pg.sh start'" "$WORK/err" || fail "$cmd $dir: no reason given: $(cat "$WORK/err")"
  done
  [ -f "$WORK/home/file" ] || fail "$cmd removed a folder it did not make"
  [ -f "$WORK/target/file" ] && [ -L "$WORK/link" ] || fail "$cmd removed through a link"
done
# A marker inside a foreign folder's subfolder does not make its parent the script's.
mkdir "$WORK/home/sub" && : >"$WORK/home/sub/.r211-pg-cluster"
"$PG" stop "$WORK/home" 2>/dev/null && fail "stop of a folder without its own marker succeeded"
[ -f "$WORK/home/file" ] || fail "the folder was removed"

# A folder the script made (its marker, no server running) is removed; a
# missing one is nothing to do.
mkdir "$WORK/ours" && : >"$WORK/ours/.r211-pg-cluster" && echo x >"$WORK/ours/server.log"
"$PG" stop "$WORK/ours" || fail "stop of the script's own folder failed"
[ -e "$WORK/ours" ] && fail "the script's own folder was kept"
"$PG" stop "$WORK/missing" || fail "stop of a missing folder failed"

# Transaction pooling must reset each server session after every transaction
# (else the next client inherits the last one's enabled role): a configuration
# without server_reset_query_always = 1 is refused, session pooling is not
# concerned, and one with it passes.
printf '[pgbouncer]\npool_mode = transaction\nserver_reset_query = DISCARD ALL\n' >"$WORK/tx.ini"
"$PG" check-pooler "$WORK/tx.ini" 2>"$WORK/err" && fail "transaction pooling without a reset after every transaction passed"
grep -q "server_reset_query_always = 1" "$WORK/err" || fail "no reason given: $(cat "$WORK/err")"
printf '[pgbouncer]\npool_mode = transaction\nserver_reset_query_always = 0\n' >"$WORK/tx0.ini"
"$PG" check-pooler "$WORK/tx0.ini" 2>/dev/null && fail "server_reset_query_always = 0 passed"
printf '[pgbouncer]\npool_mode = transaction\nserver_reset_query_always = 1\n' >"$WORK/tx1.ini"
"$PG" check-pooler "$WORK/tx1.ini" || fail "transaction pooling with a reset after every transaction was refused"
printf '[pgbouncer]\npool_mode = session\n' >"$WORK/session.ini"
"$PG" check-pooler "$WORK/session.ini" || fail "session pooling was refused"

if [ "$failures" -ne 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "pg.sh removes only its own folders and refuses a pooler that keeps sessions unreset"
