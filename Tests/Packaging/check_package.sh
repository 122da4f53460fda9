#!/usr/bin/env bash
# Packs the build folder's installation into a Debian package and checks it: the files the program
# needs at run time, the packages it must depend on, and lintian's verdict (no errors).
set -euo pipefail

build=$1
app_id=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log" >&2
    echo "cpack failed" >&2
    exit 1
}
deb=$(find "$work" -maxdepth 1 -name 'kestrivalon_*.deb' -print -quit)
[[ -n "$deb" ]] || { echo "no package was made" >&2; exit 1; }

failed=0
contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
for path in \
    ./usr/bin/kestrivalon \
    ./usr/lib/kestrivalon/calendar.so \
    ./usr/lib/kestrivalon/sound.so \
    ./usr/lib/kestrivalon/network.so \
    ./usr/share/kestrivalon/Content/sources.json \
    ./usr/share/kestrivalon/Content/quran-uthmani.txt \
    ./usr/share/kestrivalon/Content/Fonts/AmiriQuran.ttf \
    ./usr/share/kestrivalon/Content/Fonts/OFL.txt \
    "./usr/share/applications/$app_id.desktop" \
    "./usr/share/metainfo/$app_id.metainfo.xml" \
    "./usr/share/icons/hicolor/48x48/apps/$app_id.png" \
    "./usr/share/icons/hicolor/512x512/apps/$app_id.png" \
    ./usr/share/doc/kestrivalon/copyright \
    ./usr/share/doc/kestrivalon/changelog.gz \
    ./usr/share/man/man1/kestrivalon.1.gz; do
    if ! grep -qxF "$path" <<<"$contents"; then
        echo "missing from the package: $path" >&2
        failed=1
    fi
done
if ! grep -q '^\./usr/share/kestrivalon/Sounds/.*\.wav$' <<<"$contents"; then
    echo "missing from the package: the alert tones" >&2
    failed=1
fi

depends=$(dpkg-deb --field "$deb" Depends)
depended=$(tr ',|' '\n\n' <<<"$depends" | awk '{print $1}')
requires() {
    if ! grep -qxF "$1" <<<"$depended"; then
        echo "the package does not depend on $1 ($2): $depends" >&2
        failed=1
    fi
}
# Every library the program and its modules load, by the package that carries it here...
while read -r soname; do
    # (awk stops reading early; ldconfig's broken pipe is no failure.)
    library=$(ldconfig -p | awk -v name="$soname" '$1 == name {print $NF; exit}') || true
    [[ -n "$library" ]] || { echo "cannot find $soname" >&2; failed=1; continue; }
    # Merged /usr: the package may list the file under /lib or /usr/lib.
    real=$(realpath "$library")
    owner=$(dpkg -S "*/$(basename "$(dirname "$real")")/$(basename "$real")" 2>/dev/null | head -1 | cut -d: -f1) || true
    if [[ -z "$owner" ]]; then
        echo "no package carries $soname" >&2
        failed=1
        continue
    fi
    requires "$owner" "$soname"
done < <(for elf in "$build/bin/kestrivalon" "$build"/lib/kestrivalon/*.so; do
    readelf -d "$elf" | awk -F'[][]' '/NEEDED/ {print $2}'
done | sort -u)
# ...and what it loads without linking it: the X11 platform plugin and, under a Wayland session,
# XWayland, the position plugin, the zones.
for package in qt6-qpa-plugins xwayland libqt6positioning6-plugins tzdata; do
    requires "$package" "loaded at run time"
done

# Running as root (a container) is fine for reading a package.
if ! lintian --fail-on error --allow-root --no-tag-display-limit "$deb" >"$work/lintian.log" 2>&1; then
    cat "$work/lintian.log" >&2
    echo "lintian found errors" >&2
    failed=1
fi
grep -E '^[EW]: ' "$work/lintian.log" || true
exit $failed
