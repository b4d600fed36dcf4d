#!/bin/sh
# Every server error the programs raise takes its code and text from one
# table (platform/db/ServerErrors): no source outside it constructs a DbError
# itself, so the same failure reads the same on every driver.
# usage: errors_only_from_table.sh SOURCE_ROOT
set -eu
root=$1
construction='(^|[^A-Za-z_])DbError[[:space:]]*[({]'
# The table builds its errors, and the class defines its constructor: if the
# pattern no longer finds those, it would find nothing anywhere.
for own in platform/db/ServerErrors.cpp platform/db/DbError.h; do
    if ! grep -qE "$construction" "$root/$own"; then
        echo "no DbError construction found in $own: the pattern no longer matches" >&2
        exit 1
    fi
done
found=$(cd "$root" && grep -rnE --include='*.cpp' --include='*.h' "$construction" \
            bench data framework fuzz host integration module plantdb plantsession platform reports search \
        | grep -vE '^platform/db/(ServerErrors\.cpp|DbError\.(h|cpp)):' || true)
if [ -n "$found" ]; then
    echo "errors written outside platform/db/ServerErrors (add them to its table):" >&2
    printf '%s\n' "$found" >&2
    exit 1
fi
echo "every server error comes from the table"
