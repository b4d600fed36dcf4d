#!/bin/sh
# The module and the exporter read the plant database and never administer it:
# none of the administration library's code, nor its SQL (as a Qt resource or as
# text), may be linked into them.
# usage: no_admin_code.sh BINARY SENTINEL ADMIN_ARCHIVE [ADMIN_RESOURCE...]
#   SENTINEL        a symbol the binary surely defines (proves the symbol table is there)
#   ADMIN_ARCHIVE   the administration library (its own functions are what must be absent)
#   ADMIN_RESOURCE  the name of a Qt resource that holds administration SQL
set -eu
bin=$1 sentinel=$2 archive=$3
shift 3
symbols=$(nm -C --defined-only "$bin")
if ! printf '%s\n' "$symbols" | grep -q -- "$sentinel"; then
    echo "no $sentinel among the symbols of $bin: stripped, or not the expected binary" >&2
    exit 1
fi
# Every function the administration library itself defines (strong text
# symbols; inline and template code it shares with everyone is weak).
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
nm -C --defined-only "$archive" | sed -n 's/^[0-9a-f]* T //p' | sort -u >"$work/admin"
if [ ! -s "$work/admin" ]; then
    echo "no functions found in $archive" >&2
    exit 1
fi
printf '%s\n' "$symbols" | sed 's/^[0-9a-f]* [A-Za-z] //' | sort -u >"$work/binary"
found=$(comm -12 "$work/binary" "$work/admin")
if [ -n "$found" ]; then
    echo "administration code in $bin:" >&2
    printf '%s\n' "$found" >&2
    exit 1
fi
for resource in "$@"; do
    if printf '%s\n' "$symbols" | grep -q "qInitResources_$resource\b"; then
        echo "administration SQL resource $resource in $bin" >&2
        exit 1
    fi
done
# SQL that creates server objects, written into the code as text.
text=$(strings -n 12 "$bin" | grep -iE 'CREATE (OR REPLACE )?(FUNCTION|PROCEDURE|ROLE|DATABASE)|CREATE TABLE "SYS\.' || true)
if [ -n "$text" ]; then
    echo "administration SQL text in $bin:" >&2
    printf '%s\n' "$text" >&2
    exit 1
fi
echo "no administration code in $bin"
