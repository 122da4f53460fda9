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
    ./usr/share/kestrivalon/Content/sources.json \
    ./usr/share/kestrivalon/Content/quran-uthmani.txt \
    ./usr/share/kestrivalon/Content/Fonts/AmiriQuran.ttf \
    ./usr/share/kestrivalon/Content/Fonts/OFL.txt \
    "./usr/share/applications/$app_id.desktop" \
    "./usr/share/metainfo/$app_id.metainfo.xml" \
    "./usr/share/icons/hicolor/48x48/apps/$app_id.png" \
    "./usr/share/icons/hicolor/512x512/apps/$app_id.png" \
    ./usr/share/doc/kestrivalon/copyright \
    ./usr/share/doc/kestrivalon/changelog.gz; do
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
for package in libqt6widgets6 libqt6svg6 libqt6positioning6 libqt6dbus6 libqt6network6 libicu72 libpulse0 \
    libsodium23 libecal-2.0-2 libgeonames0 libxcb1 qt6-qpa-plugins libqt6positioning6-plugins tzdata; do
    if ! grep -qxF "$package" <<<"$depended"; then
        echo "the package does not depend on $package: $depends" >&2
        failed=1
    fi
done

# Running as root (a container) is fine for reading a package.
if ! lintian --fail-on error --allow-root --no-tag-display-limit "$deb" >"$work/lintian.log" 2>&1; then
    cat "$work/lintian.log" >&2
    echo "lintian found errors" >&2
    failed=1
fi
grep -E '^[EW]: ' "$work/lintian.log" || true
exit $failed
