#!/usr/bin/env bash
# The program's start maps only what its first window needs: the calendar, sound server and network
# libraries come with modules loaded on first use, so the program itself must not need them, and
# each module must be there beside it.
set -euo pipefail

build=$1
program="$build/bin/kestrivalon"
failed=0
needed=$(readelf -d "$program" | awk -F'[][]' '/NEEDED/ {print $2}')
for pattern in '^libecal' '^libedataserver' '^libical' '^libpulse' '^libQt6Network' '^libgio-'; do
    if grep -E "$pattern" <<<"$needed"; then
        echo "the program needs the library above directly; it belongs to a module loaded on first use" >&2
        failed=1
    fi
done
for module in calendar sound network; do
    file="$build/lib/kestrivalon/$module.so"
    if [[ ! -f "$file" ]]; then
        echo "missing module: $file" >&2
        failed=1
    fi
done
exit $failed
