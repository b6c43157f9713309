#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the program need, skipping those already present,
# then configures the build tree. Sourced by run.sh and test.sh.
set -euo pipefail

packages=(
    # build
    cmake ninja-build g++ pkg-config
    # GUI toolkit and database driver
    qt6-base-dev libqt6sql6-sqlite qt6-qpa-plugins libgl-dev libxkbcommon-dev
    # bringing the running copy's window forward on X11
    libxcb1-dev
    # speech: Qt TextToSpeech over speech-dispatcher with espeak-ng; Debian's Qt6TextToSpeech CMake config
    # asks for qt6-declarative-dev
    qt6-speech-dev qt6-speech-speechd-plugin speech-dispatcher espeak-ng qt6-declarative-dev
    # benchmarks
    libbenchmark-dev
    # tests: validators for the installed desktop entry and its metadata
    desktop-file-utils appstream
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
