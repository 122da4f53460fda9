#!/usr/bin/env bash
# Installs everything Kestrivalon needs to build, test and run on Debian 12.
# Idempotent: packages already present are left alone, and the package lists are
# refreshed only when something is missing.
set -euo pipefail

packages=(
    # toolchain
    g++ cmake ninja-build ccache pkg-config make
    # tests and benchmarks
    libgtest-dev libgmock-dev libbenchmark-dev
    # core libraries
    nlohmann-json3-dev libhowardhinnant-date-dev libicu-dev tzdata
    # application: Qt, translations, and the libraries of the platform layers
    qt6-base-dev qt6-svg-dev qt6-positioning-dev libqt6positioning6-plugins qt6-tools-dev
    qt6-l10n-tools qt6-translations-l10n qt6-qpa-plugins
    libpulse-dev libxcb1-dev libxcb-screensaver0-dev libxcb-xtest0-dev libxcb-shape0-dev
    libxcb-ewmh-dev libxcb-keysyms1-dev libxcb-randr0-dev libecal2.0-dev libsodium-dev
    # the place index, written at build time: libgeonames' English and translated place names
    # (the program itself no longer loads the library)
    libgeonames-dev
    # fonts and symbol images drawn by the windows
    fonts-noto-core fonts-noto-ui-core bootstrap-icons
    # tests of the application: a private session bus, X11 with a window manager and XTEST input,
    # a tray host, screenshots, a sound server, the calendar server, desktop-file and metadata checks
    dbus dbus-x11 xvfb xauth x11-xserver-utils openbox xdotool trayer imagemagick pulseaudio
    pulseaudio-utils evolution-data-server desktop-file-utils appstream
    # the program under a Wayland session: a headless compositor with XWayland, and Qt's Wayland
    # plugin, which the program must not pick there
    weston xwayland qt6-wayland
    # the Debian package and its checks
    dpkg-dev binutils lintian
    # content: the Quran font copied into the content folder at build time
    fonts-hosny-amiri
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if ((${#missing[@]} == 0)); then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if ((EUID != 0)); then
    sudo_cmd=(sudo)
fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
