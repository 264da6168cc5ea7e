#!/usr/bin/env bash
# End-to-end: the credits and the instructions, hidden away by the window
# manager while the menu waits for them, come back whole at the first click
# on the menu: shown where they were, not rolled up, not kept below, on the
# current workspace; and their "OK" then gives the menu back. Under Xfwm: rolled up
# with the mouse wheel over the title bar, and kept below the other windows.
# Under IceWM: moved alone to another workspace.
#   tests/smoke_dialogs.sh path/to/viandoli
set -euo pipefail

program=$1
source "$(dirname "$0")/x11.sh"
start_xvfb

# The INFO sign (Left 10440, Top 7440, 1230 x 960) opens the credits, "OK" at
# Left 2400, Top 2400, 975 x 495; "ISTRUZIONI" (Left 4920, Top 3720, 2055 x 375)
# opens the instructions, "OK" at Left 2520, Top 4440, 1095 x 615. Each entry:
# the opener's point, the dialog's caption, its "OK"'s point (twips).
dialogs=("$((10440 + 615)) $((7440 + 480))|$menu_caption|$((2400 + 487)) $((2400 + 247))"
         "$((4920 + 1027)) $((3720 + 187))|Istruzioni|$((2520 + 547)) $((4440 + 307))")

# The window manager's states of the window $1, one a line.
states() { xprop -id "$1" _NET_WM_STATE | sed -n 's/.*= //p' | tr -d ' ' | tr ',' '\n'; }
desktop() { xprop "$@" | sed -n 's/.* = \([0-9]*\)$/\1/p'; }
# Whether the window $1 is in sight: mapped, neither rolled up, minimised nor
# kept below, and on the current workspace.
in_sight() {
    xwininfo -id "$1" | grep -q "Map State: IsViewable" || return 1
    ! states "$1" | grep -qxE '_NET_WM_STATE_(SHADED|HIDDEN|BELOW)' || return 1
    local on current
    on=$(desktop -id "$1" _NET_WM_DESKTOP)
    current=$(desktop -root _NET_CURRENT_DESKTOP)
    [[ $on == "$current" || $on == 4294967295 ]]
}

# Opens each dialog from the menu, has the window manager hide it with
# "hide_$1 ID", clicks the menu once, and expects the dialog back in sight
# within 5 s, where it was, and closed by its "OK".
hide_and_click_menu() {
    local how=$1 entry opener caption ok dialog place
    for entry in "${dialogs[@]}"; do
        IFS='|' read -r opener caption ok <<< "$entry"
        click_at $(at "$(origin "$menu")" $opener)
        dialog=$(window "$caption" "$menu")
        xdotool windowmove --sync "$dialog" 500 350 # where the child dragged it
        place=$(client_rect "$dialog")
        "hide_$how" "$dialog"
        for _ in $(seq 50); do in_sight "$dialog" || break; sleep 0.1; done
        ! in_sight "$dialog" || fail "\"$caption\" is still in sight after \"$how\""
        click_at $(at "$(origin "$menu")" 300 300)
        for _ in $(seq 50); do in_sight "$dialog" && break; sleep 0.1; done
        in_sight "$dialog" || fail "one click on the menu did not bring back \"$caption\" ($how):" \
            "$(xwininfo -id "$dialog" | grep 'Map State') $(states "$dialog" | xargs)"
        [[ $(client_rect "$dialog") == "$place" ]] ||
            fail "\"$caption\" came back at $(client_rect "$dialog"), not where it was: $place"
        click_at $(at "$(origin "$dialog")" $ok)
        gone "$caption" "$dialog" || fail "\"$caption\" did not close with its \"OK\" after \"$how\""
    done
}
# The menu takes clicks again: "VIANDOLI RANOCCHIA" (Left 600, Top 6600,
# 2895 x 375) opens frog level 1.
menu_is_back() {
    click_at $(at "$(origin "$menu")" $((600 + 1447)) $((6600 + 187)))
    window "VIANDOLI: Rana1" > /dev/null
}

# --- under Xfwm ------------------------------------------------------------------

start_wm xfwm4
start_game
menu=$(window "$menu_caption")
# The wheel turned over the title bar rolls the window up.
hide_rolled_up() {
    local x y width top
    read -r x y width _ < <(client_rect "$1")
    read -r _ _ top _ < <(frame_extents "$1")
    xdotool mousemove --sync $((x + width / 2)) $((y - top / 2)) click 4
}
hide_below() { wmctrl -i -r "$1" -b add,below; }
hide_and_click_menu rolled_up
hide_and_click_menu below
menu_is_back
stop_game
stop_wm

# --- under IceWM -----------------------------------------------------------------

start_wm icewm
start_game
menu=$(window "$menu_caption")
hide_elsewhere() { wmctrl -i -r "$1" -t 1; }
hide_and_click_menu elsewhere
menu_is_back

kill -0 "$game_pid" || fail "the game stopped"
echo "smoke_dialogs: the credits and the instructions come back at one click on the menu," \
    "rolled up or kept below under Xfwm, on another workspace under IceWM"
