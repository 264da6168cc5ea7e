#!/usr/bin/env bash
# End-to-end: where the game's windows open on real screens under real
# window managers, and that they keep their design size.
#   - 800 x 600 under IceWM (a task bar below) and Openbox: the menu and a
#     level window lose no rows;
#   - the credits open centred on the menu after the menu was moved;
#   - a request to make a window full-screen leaves it at its design size;
#   - with the screen scaled (QT_SCALE_FACTOR 1.5 on 1024 x 768, 2 on
#     1280 x 1024) the windows are larger than the screen: their title bar
#     stays on it, and the game's own pointers grow as the screen's scale.
#   tests/smoke_windows.sh path/to/viandoli
set -euo pipefail

program=$1
source "$(dirname "$0")/x11.sh"

menu_size="792 566" # the menu and every level window: 11880 x 8490 twips

# A new X server of size $1 with the window manager $2 and the game on it at
# the screen scale $3 (1, 1.5 or 2); sets $menu and $tenths, the scale in
# tenths.
run() {
    [[ -n "${game_pid:-}" ]] && stop_game
    stop_wm
    stop_xvfb
    start_xvfb "$1"
    start_wm "$2"
    tenths=$(awk "BEGIN {print $3 * 10}")
    QT_SCALE_FACTOR=$3 start_game
    menu=$(window "$menu_caption")
}

# Fails unless the rectangle $2 ("x y width height") lies inside the
# rectangle $3; $1 names what is checked.
expect_inside() {
    local x y w h ax ay aw ah
    read -r x y w h <<< "$2"
    read -r ax ay aw ah <<< "$3"
    ((x >= ax && y >= ay && x + w <= ax + aw && y + h <= ay + ah)) ||
        fail "$1 ($w x $h at $x, $y) is not inside $aw x $ah at $ax, $ay"
}

# The screen point of the twips ($2, $3) of the window $1's client area.
screen_point() {
    local ox oy
    read -r ox oy < <(origin "$1")
    echo $((ox + $2 * tenths / 150)) $((oy + $3 * tenths / 150))
}

# --- 800 x 600 ----------------------------------------------------------------

for wm in icewm openbox; do
    run 800x600 "$wm" 1
    area=$(work_area)
    rect=$(client_rect "$menu")
    [[ $(cut -d' ' -f3- <<< "$rect") == "$menu_size" ]] || fail "$wm: the menu is $rect"
    expect_inside "$wm: the menu" "$rect" "$area"
    # Under Openbox the whole frame fits, title bar included; IceWM's does
    # not fit above its task bar, and the client area goes first.
    if [[ $wm == openbox ]]; then
        expect_inside "openbox: the menu's frame" "$(frame_rect "$menu")" "$area"
    fi
    click_at $(screen_point "$menu" $((600 + 1447)) $((6600 + 187))) # "VIANDOLI RANOCCHIA"
    level=$(window "VIANDOLI: Rana1")
    expect_inside "$wm: frog level 1" "$(client_rect "$level")" "$area"
done

# --- the credits on the menu, and full screen ---------------------------------

run 1024x768 icewm 1
xdotool windowmove "$menu" 20 40
read -r mx my mw mh < <(client_rect "$menu")
((mx + mw / 2 < 512 - 50)) || fail "the menu did not move: $mx, $my"
click_at $(screen_point "$menu" $((10440 + 615)) $((7440 + 480))) # the INFO sign
credits=$(window "$menu_caption" "$menu")
read -r cx cy cw ch < <(client_rect "$credits")
dx=$((cx + cw / 2 - mx - mw / 2)) dy=$((cy + ch / 2 - my - mh / 2))
((dx * dx + dy * dy <= 8)) ||
    fail "the credits are not centred on the menu: ($cx, $cy) $cw x $ch on ($mx, $my) $mw x $mh"
click_at $(screen_point "$credits" $((2400 + 487)) $((2400 + 247))) # "OK"
gone "$menu_caption" "$credits" || fail "the credits did not close"

# IceWM makes a window full-screen on request (Alt+F11, or as here a message
# to the window manager), fixed size or not: the game asks it back. Held off
# the CPU meanwhile, the game lets the full screen be seen first.
click_at $(screen_point "$menu" $((600 + 1447)) $((6600 + 187))) # "VIANDOLI RANOCCHIA"
level=$(window "VIANDOLI: Rana1")
placed=$(client_rect "$level")
kill -STOP "$game_pid"
wmctrl -i -r "$level" -b add,fullscreen
[[ $(client_rect "$level") == "0 0 1024 768" ]] ||
    fail "IceWM did not make the level full-screen: $(client_rect "$level")"
kill -CONT "$game_pid"
for _ in $(seq 20); do [[ $(client_rect "$level") == "$placed" ]] && break; done
[[ $(client_rect "$level") == "$placed" ]] ||
    fail "frog level 1 did not come back from full screen: $(client_rect "$level"), was $placed"
xprop -id "$level" _NET_WM_STATE | grep -q FULLSCREEN && fail "frog level 1 is still full-screen"

# --- larger than the screen -----------------------------------------------------

for setup in "1024x768 openbox 1.5" "1280x1024 icewm 2"; do
    run $setup
    read -r x y w h < <(frame_rect "$menu")
    ((x == 0 && y == 0)) || fail "$setup: the menu's frame starts at $x, $y"
    # "VIANDOLI RANOCCHIA" shows the pointing hand, 32 x 32 pixels drawn
    # with its tip at (12, 1), grown as the screen.
    xdotool mousemove --sync $(screen_point "$menu" $((600 + 1447)) $((6600 + 187)))
    want=$(for v in 32 32 12 1; do echo $(((v * tenths + 5) / 10)); done | xargs)
    for _ in $(seq 20); do [[ $(pointer_image) == "$want" ]] && break; sleep 0.1; done
    [[ $(pointer_image) == "$want" ]] || fail "$setup: the pointing hand is $(pointer_image), not $want"
done

kill -0 "$game_pid" || fail "the game stopped"
echo "smoke_windows: whole on 800 x 600 under IceWM and Openbox, the credits centred on the moved" \
    "menu, back from full screen, title bars on larger-than-screen windows, pointers at scale"
