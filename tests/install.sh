#!/usr/bin/env bash
# Installs the build into a private prefix, the way a school installs the game
# once, and checks that exactly the game, its desktop entry and its icon land
# where the desktop's menu looks for them.
#   tests/install.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=$1
build=$2

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" > /dev/null

fail() {
    echo "install: $*" >&2
    exit 1
}

expected="bin/viandoli
share/applications/viandoli.desktop
share/icons/hicolor/scalable/apps/viandoli.svg"
installed=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort)
[[ $installed == "$expected" ]] ||
    fail "the installed files are not the game, its entry and its icon:"$'\n'"$(diff <(echo "$expected") <(echo "$installed"))"

[[ -x $prefix/bin/viandoli ]] || fail "bin/viandoli is not executable"
entry=$prefix/share/applications/viandoli.desktop
grep -qx 'Exec=viandoli' "$entry" || fail "the desktop entry does not start bin/viandoli"
grep -qx 'Icon=viandoli' "$entry" || fail "the desktop entry does not show the installed icon"
echo "install: bin/viandoli, its desktop entry and its icon are in place"
