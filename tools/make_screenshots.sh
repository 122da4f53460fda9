#!/bin/sh
# Makes the README's and the AppStream metadata's screenshots from the offscreen renders of the
# application's tests, so the pictures always show the views as the code draws them.
#
#   tools/make_screenshots.sh [build-folder]     (default: build; run `make build` first)
#
# The pictures go to docs/screenshots; their published address is the cache variable
# KESTRIVALON_SCREENSHOT_URL (see Packaging/Packaging.cmake).
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
tests="$build/bin/KestrivalonAppTests"
renders="$build/renders"
target=docs/screenshots

if [ ! -x "$tests" ]; then
    echo "make_screenshots: $tests not found; run 'make build' first" >&2
    exit 1
fi
QT_QPA_PLATFORM=offscreen "$tests" \
    --gtest_filter='NotchRenderTest.*:NotchCardRenderTest.*:PauseScreenViewTest.PicturesOf*:TodayRenderTest.*' >/dev/null

copy() {
    if [ ! -f "$renders/$1" ]; then
        echo "make_screenshots: the render $1 was not made" >&2
        exit 1
    fi
    cp "$renders/$1" "$target/$2"
    echo "$target/$2"
}

mkdir -p "$target"
copy root-alert-light-en.png notch.png
copy card-expanded-dark-en.png notch-expanded.png
copy pause-screen/ask-fajr-light-en.png pause-screen.png
copy today-window-en.png today.png
