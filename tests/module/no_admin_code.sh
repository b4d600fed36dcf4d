#!/bin/sh
# The module reads the plant database and never administers it: no code that
# creates databases, adds logins or changes passwords may be linked into it.
# usage: no_admin_code.sh LIBRARY
set -eu
lib=$1
symbols=$(nm -C --defined-only "$lib")
# The symbol table must be there at all, or the check below proves nothing.
if ! printf '%s\n' "$symbols" | grep -q 'DBSyncXE'; then
    echo "no DBSyncXE among the symbols of $lib: stripped, or not the module" >&2
    exit 1
fi
admin=$(printf '%s\n' "$symbols" | grep -iE 'SqliteAdmin|PgAdmin|catalog::create\(|catalog::hashPassword' || true)
if [ -n "$admin" ]; then
    echo "administration code in $lib:" >&2
    printf '%s\n' "$admin" >&2
    exit 1
fi
echo "no administration code in $lib"
