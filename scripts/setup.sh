#!/usr/bin/env bash
# Installs what Viandoli needs on Debian 12 (only what is missing) and builds
# it in build/.
#   scripts/setup.sh            the game
#   scripts/setup.sh --tests    the game and what its tests need
# VIANDOLI_CMAKE_FLAGS holds further arguments for CMake.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/packages.sh "$@"
# shellcheck disable=SC2086 # the flags are words of their own
scripts/build.sh build ${VIANDOLI_CMAKE_FLAGS:-}
