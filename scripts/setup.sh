#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need (the same names on Debian 12 and 13),
# skipping those already present, then configures the build tree. Sourced by run.sh and test.sh.
set -euo pipefail

packages=(
    # build
    cmake ninja-build g++ pkg-config
    # GUI toolkit and database driver
    qt6-base-dev libqt6sql6-sqlite qt6-qpa-plugins libgl-dev libxkbcommon-dev
    # the SQLite library that Qt's driver is built on, for reading a long list straight from it
    libsqlite3-dev
    # bringing the running copy's window forward on X11
    libxcb1-dev
    # speech: speech-dispatcher's client library, the service and its espeak-ng voices
    libspeechd-dev speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
    # desktop quiet (screen saver, do-not-disturb) over the session bus: Qt D-Bus is in qt6-base-dev; the
    # tests start a private bus of their own
    dbus-daemon
    # translations: lupdate and lrelease, CMake's LinguistTools package, and Qt's own catalogues (qtbase_*.qm), which
    # translate Qt's Yes, No, OK and Cancel and a text field's context menu
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    # a font with Japanese and Chinese glyphs, so that the layout tests measure those texts as a desktop draws them
    # (DejaVu, which Qt's packages bring, has the Arabic ones)
    fonts-wqy-microhei
    # benchmarks; scripts/benchmarks measures the whole program against a bare window on an X display of its own
    libbenchmark-dev libxcb-damage0-dev xvfb openbox xdotool strace
    # tests: validators for the installed desktop entry and its metadata
    desktop-file-utils appstream
    # tests: the Orca screen reader against the program, on a virtual X display with a window manager and the
    # accessibility bus; keys pressed through XTEST
    orca python3-pyatspi at-spi2-core xvfb openbox xdotool
    # the Debian package: dpkg-shlibdeps finds the libraries it depends on; lintian checks it in the tests
    dpkg-dev lintian
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo_cmd=(sudo)
    fi
    "${sudo_cmd[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

cd "$(dirname "${BASH_SOURCE[0]}")/.."
cmake --preset default
