#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Tarvel needs.
# Safe to run again: it does nothing when everything is already present. Packages named as
# arguments are installed too (tools/fuzz.sh adds clang's).
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config clang-format
    libgtest-dev libgmock-dev googletest
    qt6-base-dev qt6-svg-dev libgl-dev libsqlite3-dev qt6-l10n-tools python3
    libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad
    gstreamer1.0-plugins-ugly gstreamer1.0-libav gstreamer1.0-tools
    qt6-translations-l10n xvfb xauth fonts-dejavu-core
    openbox xdotool x11-utils wmctrl imagemagick groff-base
    "$@"
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
fi
