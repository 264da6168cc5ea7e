#!/usr/bin/env bash
# Installs the build into a private prefix, the way a school installs the game
# once, and checks:
# - exactly the game, its desktop entry and its icon land where the desktop's
#   menu looks for them, the game without its debugging information;
# - the installed game starts from there, wherever the build folder is, and
#   shows its menu on a real X server (Xvfb), and says so in one line on
#   standard error when the font files it wants are missing;
# - started without a session (no XDG_RUNTIME_DIR, no session bus), it leaves
#   no process behind;
# - without a desktop, or with one it cannot reach, it says so in one line
#   and ends;
# - the README's uninstall command then leaves nothing of the game behind.
#   tests/install.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=$1
build=$(cd "$2" && pwd)
source "$(dirname "$0")/x11.sh"

prefix=$workdir/prefix
program=$prefix/bin/viandoli
# The install records what it put in for the uninstall to remove. As one
# component (all of the game), it keeps that record in a file of its own, and
# leaves install_manifest.txt, the record of a real install, as it was.
record=$build/install_manifest_Unspecified.txt
"$cmake" --install "$build" --prefix "$prefix" --strip --component Unspecified > /dev/null
the_game="bin/viandoli
share/applications/viandoli.desktop
share/icons/hicolor/scalable/apps/viandoli.svg"
installed() { (cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort); }
[[ $(installed) == "$the_game" ]] ||
    fail "the installed files are not the game, its entry and its icon:"$'\n'"$(diff <(echo "$the_game") <(installed))"

[[ -x $program ]] || fail "bin/viandoli is not executable"
sections=$(readelf --section-headers --wide "$program")
grep -qE ' \.(symtab|debug_[a-z]+) ' <<< "$sections" &&
    fail "bin/viandoli keeps its symbols or debugging information: $(grep -oE ' \.(symtab|debug_[a-z]+) ' <<< "$sections" | tr -d '\n')"
entry=$prefix/share/applications/viandoli.desktop
grep -qx 'Exec=viandoli' "$entry" || fail "the desktop entry does not start bin/viandoli"
grep -qx 'Icon=viandoli' "$entry" || fail "the desktop entry does not show the installed icon"

start_xvfb
cd "$workdir"
menu_shows() {
    local menu
    menu=$(window "$menu_caption")
    expect_window_pixel "$menu" 2 2 "$light_green" ||
        fail "$1: the menu's corner is not light green: $(window_pixel "$menu" 2 2)"
}

# Started as from `su` or `runuser`, with no XDG_RUNTIME_DIR and no session
# bus, the first game on this X server starts no bus of its own (dbus-launch's
# would outlive it, and serve the games after it): once it has ended, no
# process is left with its environment. Qt says that it makes a runtime
# folder, in the temporary folder, and nothing else is said.
run_mark=VIANDOLI_INSTALL_CHECK=$workdir
env -u XDG_RUNTIME_DIR -u DBUS_SESSION_BUS_ADDRESS TMPDIR="$workdir" "$run_mark" "$program" \
    > "$workdir/game.log" 2>&1 &
game_pid=$!
menu_shows "the game without a session"
stop_game
left=$(grep -lzxF "$run_mark" /proc/[0-9]*/environ 2> /dev/null | cut -d/ -f3) || true
if [[ -n $left ]]; then
    processes=$(ps -o args= -p "${left//$'\n'/,}")
    # shellcheck disable=SC2086 # one id a word
    kill $left
    fail "the game without a session left running: $processes"
fi
grep -v "^QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '$workdir/runtime-" \
    "$workdir/game.log" && fail "the game without a session said more than Qt's runtime folder"

# Started from a folder of its own, the installed game shows its menu.
mkdir -m 700 "$workdir/runtime"
export XDG_RUNTIME_DIR=$workdir/runtime
start_game
menu_shows "the installed game"
stop_game
said() { grep '^viandoli:' "$workdir/$1" || true; }
[[ -z $(said game.log) ]] || fail "the installed game complained: $(said game.log)"

# With the wine fonts out of its sight, it names them, and the package, once.
wine_fonts=/usr/share/wine/fonts
namespace=(unshare --mount)
[[ $(id -u) -eq 0 ]] || namespace=(unshare --map-root-user --mount)
# shellcheck disable=SC2016 # expanded by the inner shell
"${namespace[@]}" sh -c 'mount -t tmpfs none "$1" && exec "$2"' sh "$wine_fonts" "$program" \
    > "$workdir/game.log" 2>&1 &
game_pid=$!
menu_shows "the game without its fonts"
stop_game
[[ $(said game.log | wc -l) -eq 1 ]] &&
    grep -q "$wine_fonts/tahoma.ttf" "$workdir/game.log" && grep -q "fonts-wine" "$workdir/game.log" ||
    fail "without its fonts the game did not say which, in one line: $(cat "$workdir/game.log")"

# Without a desktop it can reach, one line that says so and names the display,
# and exit 1: none named, an X server that is not there, a name that is no
# display's, an X server that wants a key the game does not hold (here one
# that takes every key of its file, whose key lets the test in), and a Wayland
# display with no compositor.
stop_xvfb
key=$workdir/xvfb.key
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
: > "$key"
xauth -q -f "$key" add :0 . "$cookie"
start_xvfb 1024x768 -auth "$key"
xauth -q -f "$key" add "$DISPLAY" . "$cookie"
XAUTHORITY=$key xdpyinfo > /dev/null || fail "the X server with a key does not let the key in"
: > "$workdir/no.key"
while IFS='|' read -r environment says; do
    status=0
    # shellcheck disable=SC2086 # the environment's words
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $environment "$program" \
        > "$workdir/nodesktop.log" 2>&1 || status=$?
    [[ $status -eq 1 && $(wc -l < "$workdir/nodesktop.log") -eq 1 ]] &&
        grep -qF "$says" "$workdir/nodesktop.log" ||
        fail "with ${environment:-no display} the game ended with $status and said: $(cat "$workdir/nodesktop.log")"
done << EOF
|needs a graphical desktop to show its windows (neither DISPLAY nor WAYLAND_DISPLAY is set)
DISPLAY=:149|cannot reach the graphical desktop on display :149
DISPLAY=garbage|cannot reach the graphical desktop on display garbage
DISPLAY=$DISPLAY XAUTHORITY=$workdir/no.key|cannot reach the graphical desktop on display $DISPLAY
WAYLAND_DISPLAY=viandoli-nowhere|cannot reach the graphical desktop on Wayland display viandoli-nowhere
EOF

# The README's uninstall, on this install's record.
"$cmake" -DMANIFEST="$record" -P "$build/uninstall.cmake" > /dev/null
rm -f "$record"
[[ -z $(installed) ]] || fail "the uninstall left: $(installed)"
echo "install: the lean game, its entry and its icon installed, started, and removed again"
