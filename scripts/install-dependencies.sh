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
    # application
    qt6-base-dev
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
