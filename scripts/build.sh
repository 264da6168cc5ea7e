#!/usr/bin/env bash
# Configures and builds Viandoli in a build folder, on every core.
#   scripts/build.sh FOLDER [CMAKE_ARGUMENTS...]
# A new folder is built with Ninja. A folder that is already configured keeps
# its generator: the README's plain CMake route and the scripts share build/,
# in whichever order they come.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=$1
shift

generator=()
[[ -f $folder/CMakeCache.txt ]] || generator=(-G Ninja)
cmake -S . -B "$folder" "${generator[@]}" "$@"
cmake --build "$folder" --parallel "$(nproc)"
