#!/usr/bin/env bash
# Tries the Debian package on this machine (a Debian 12 machine or container, as root or with sudo):
# installs it with its dependencies, starts the installed program under Xvfb in Arabic, checks that it
# loaded its content folder and Qt's Arabic translations and that it says the package's version as
# the About pane shows it, quits it, removes the package and checks that
# nothing of it is left. Never run by CI: it changes the system.
#
#   tools/try_package.sh build/package/kestrivalon_0.1.0+412_amd64.deb
#
# Make the package first with `cpack --config build/CPackConfig.cmake -B build/package`.
set -euo pipefail

deb=$(realpath "${1:?usage: tools/try_package.sh <package.deb>}")
sudo_cmd=()
((EUID == 0)) || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive

for tool in xvfb-run strace; do
    command -v "$tool" >/dev/null || "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
        "$([[ $tool == xvfb-run ]] && echo xvfb xauth || echo strace)"
done

echo "== installing $deb"
"${sudo_cmd[@]}" apt-get install -y -qq "$deb"
[[ -x /usr/bin/kestrivalon ]] || { echo "FAIL: /usr/bin/kestrivalon is missing"; exit 1; }

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config/Kestrivalon/Kestrivalon"
# The language choice as the application keeps it; onboarding is left to run as on a first start.
cat >"$home/config/Kestrivalon/Kestrivalon/defaults.json" <<'JSON'
{"version":1,"values":{
"AppleLanguages":{"value":["ar"]}
}}
JSON

echo "== starting the installed program under Xvfb"
set +e
HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home \
    QT_LOGGING_RULES="kestrivalon.*=true" \
    timeout --signal=TERM --kill-after=10 8 \
    xvfb-run -a -s "-screen 0 1920x1080x24" \
    strace -f -qq -e trace=openat -o "$home/openat.log" /usr/bin/kestrivalon >"$home/run.log" 2>&1
status=$?
set -e
cat "$home/run.log"
failed=0
# Ended by the timeout (124) means it ran until asked to stop; anything else is a crash or an early exit.
if ((status != 124 && status != 0)); then
    echo "FAIL: the program ended with status $status before it was asked to quit"
    failed=1
fi
if ! grep -q '"/usr/share/kestrivalon/Content/sources.json"' "$home/openat.log"; then
    echo "FAIL: the program did not open its content folder in /usr/share/kestrivalon/Content"
    failed=1
fi
if grep -q "Content failed to load" "$home/run.log"; then
    echo "FAIL: the content did not load"
    failed=1
fi
if ! grep -qE '"/usr/share/qt6/translations/qt(base)?_ar\.qm"' "$home/openat.log"; then
    echo "FAIL: the program did not load Qt's Arabic translations"
    failed=1
fi
# The About pane's version (logged at start as the pane writes it) is the package's: 0.1.0+42 reads 0.1.0 (42).
package_version=$(dpkg-query -W -f='${Version}' kestrivalon)
about_version=$package_version
[[ $package_version == *+* ]] && about_version="${package_version%%+*} (${package_version#*+})"
if grep -qF "Version $about_version" "$home/run.log"; then
    echo "== About shows version $about_version, the package is $package_version"
else
    echo "FAIL: the program does not say the package's version $package_version as \"$about_version\""
    failed=1
fi

echo "== removing the package"
"${sudo_cmd[@]}" apt-get purge -y -qq kestrivalon
for path in /usr/bin/kestrivalon /usr/share/kestrivalon /usr/share/applications/org.kestrivalon.Kestrivalon.desktop \
    /usr/share/metainfo/org.kestrivalon.Kestrivalon.metainfo.xml /usr/share/doc/kestrivalon; do
    if [[ -e $path ]]; then
        echo "FAIL: $path is left after removal"
        failed=1
    fi
done
if find /usr/share/icons/hicolor -name 'org.kestrivalon.Kestrivalon.png' | grep -q .; then
    echo "FAIL: icons are left after removal"
    failed=1
fi

((failed == 0)) && echo "PASS: installed, ran with its content and translations, removed cleanly"
exit $failed
