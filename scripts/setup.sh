#!/usr/bin/env bash
# Installs what Viandoli needs on Debian 12 (only what is missing) and builds it.
#   scripts/setup.sh            the game
#   scripts/setup.sh --tests    the game and what its tests need
set -euo pipefail

cd "$(dirname "$0")/.."

packages=(build-essential cmake ninja-build qt6-base-dev qt6-svg-dev qt6-qpa-plugins
          fonts-wine fonts-dejavu-core libxcb1-dev)
if [[ "${1:-}" == "--tests" ]]; then
    packages+=(xvfb openbox icewm xfwm4 dbus-daemon xdotool wmctrl x11-utils python3 imagemagick
              clang-format desktop-file-utils libx11-dev libxfixes3)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo=""
    [[ $(id -u) -eq 0 ]] || sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${VIANDOLI_CMAKE_FLAGS:-}
cmake --build build
