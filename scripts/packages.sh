#!/usr/bin/env bash
# Installs the Debian 12 packages that Viandoli needs, only those missing.
#   scripts/packages.sh            to build and play the game
#   scripts/packages.sh --tests    and to run its tests
set -euo pipefail

packages=(build-essential cmake ninja-build qt6-base-dev qt6-svg-dev qt6-qpa-plugins
          fonts-wine fonts-dejavu-core libxcb1-dev)
if [[ "${1:-}" == "--tests" ]]; then
    packages+=(xvfb xauth openbox icewm fluxbox xfwm4 dbus-daemon dbus-x11 xdotool wmctrl x11-utils
              python3 imagemagick clang-format desktop-file-utils libx11-dev libxfixes3)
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
