# Shared by the end-to-end tests of the dialogs (smoke_dialogs*.sh): the
# credits and the instructions opened from the menu, hidden away in the ways
# a window manager hides them, and brought back by a click on the menu.
#   source tests/dialogs.sh (after tests/x11.sh); play_under WM SIZE SCALE WAY...

# The screen's scale ($QT_SCALE_FACTOR, a whole number here): the point of
# the screen at twips ($2, $3) of the client area whose corner is $1.
scale=1
at() {
    local x y
    read -r x y <<< "$1"
    echo "$((x + $2 * scale / 15)) $((y + $3 * scale / 15))"
}

# The INFO sign (Left 10440, Top 7440, 1230 x 960) opens the credits, "OK" at
# Left 2400, Top 2400, 975 x 495; "ISTRUZIONI" (Left 4920, Top 3720, 2055 x 375)
# opens the instructions, "OK" at Left 2520, Top 4440, 1095 x 615. Each entry:
# the opener's point, the dialog's caption, its "OK"'s point (twips).
dialogs=("$((10440 + 615)) $((7440 + 480))|$menu_caption|$((2400 + 487)) $((2400 + 247))"
         "$((4920 + 1027)) $((3720 + 187))|Istruzioni|$((2520 + 547)) $((4440 + 307))")
# A point of the menu that the dialogs, where the child leaves them, do not
# cover: near its top-right corner.
menu_point="11400 600"

# The window manager's states of the window $1, one a line.
states() { xprop -id "$1" _NET_WM_STATE | sed -n 's/.*= //p' | tr -d ' ' | tr ',' '\n'; }
desktop() { xprop "$@" | sed -n 's/.* = \([0-9]*\)$/\1/p'; }
# Whether the window $1 is in sight: mapped, neither rolled up, minimised nor
# kept below, on the current workspace, and its whole frame on the screen's
# free area.
in_sight() {
    xwininfo -id "$1" | grep -q "Map State: IsViewable" || return 1
    ! states "$1" | grep -qxE '_NET_WM_STATE_(SHADED|HIDDEN|BELOW)' || return 1
    local on current x y w h ax ay aw ah
    on=$(desktop -id "$1" _NET_WM_DESKTOP)
    current=$(desktop -root _NET_CURRENT_DESKTOP)
    [[ $on == "$current" || $on == 4294967295 ]] || return 1
    read -r x y w h < <(frame_place "$1")
    read -r ax ay aw ah < <(work_area)
    ((x >= ax && y >= ay && x + w <= ax + aw && y + h <= ay + ah))
}

# The ways a window manager hides a dialog $1, the child's way where there is one.
hide_plain() { :; }
hide_below() { wmctrl -i -r "$1" -b add,below; }
hide_elsewhere() { wmctrl -i -r "$1" -t 1; }
# The wheel turned over the title bar rolls the window up.
hide_rolled_up() {
    local x y width top
    read -r x y width _ < <(client_rect "$1")
    read -r _ _ top _ < <(frame_extents "$1")
    xdotool mousemove --sync $((x + width / 2)) $((y - top / 2)) click 4
}
# Dragged by the title bar to near the screen's bottom-right corner (not
# into it: Fluxbox would take it to the next workspace).
hide_off_screen() {
    local x y width top sx sy
    read -r x y width _ < <(client_rect "$1")
    read -r _ _ top _ < <(frame_extents "$1")
    read -r sx sy < <(xdpyinfo | sed -n 's/.*dimensions: *\([0-9]*\)x\([0-9]*\) .*/\1 \2/p')
    ((x += width / 2, y -= top / 2))
    xdotool mousemove --sync "$x" "$y" mousedown 1
    for step in 1 2 3 4 5; do
        sleep 0.1
        xdotool mousemove --sync $((x + (sx - 20 - x) * step / 5)) $((y + (sy - 20 - y) * step / 5))
    done
    xdotool mouseup 1
}

# Off the screen and hidden as well: it comes back whole all the same.
hide_off_screen_and_below() { hide_off_screen "$1" && sleep 0.3 && hide_below "$1"; }
hide_off_screen_and_elsewhere() { hide_off_screen "$1" && sleep 0.3 && hide_elsewhere "$1"; }

# Opens each dialog from the menu, hides it with "hide_$1 ID", clicks the
# menu once, and expects the dialog back in sight within 5 s (in plain
# sight: never unmapped), where it was or moved the least onto the screen,
# and closed by its "OK".
hide_and_click_menu() {
    local how=$1 entry opener caption ok dialog place left back ax ay aw ah x y w h
    for entry in "${dialogs[@]}"; do
        IFS='|' read -r opener caption ok <<< "$entry"
        click_at $(at "$(origin "$menu")" $opener)
        dialog=$(window "$caption" "$menu")
        xdotool windowmove --sync "$dialog" 40 60 # where the child dragged it
        place=$(client_rect "$dialog")
        "hide_$how" "$dialog"
        if [[ $how != plain ]]; then
            for _ in $(seq 50); do in_sight "$dialog" || break; sleep 0.1; done
            ! in_sight "$dialog" || fail "\"$caption\" is still in sight after \"$how\""
        fi
        left=$(frame_place "$dialog")
        xev -id "$dialog" -event structure > "$workdir/events" 2>&1 &
        local xev_pid=$!
        sleep 0.3
        click_at $(at "$(origin "$menu")" $menu_point)
        for _ in $(seq 50); do in_sight "$dialog" && break; sleep 0.1; done
        in_sight "$dialog" || fail "one click on the menu did not bring back \"$caption\" ($how):" \
            "$(xwininfo -id "$dialog" | grep 'Map State') $(states "$dialog" | xargs)" \
            "frame $(frame_place "$dialog") in $(work_area)"
        sleep 0.3
        end_process xev_pid
        back=$(client_rect "$dialog")
        case $how in
        plain)
            ! grep -q UnmapNotify "$workdir/events" ||
                fail "\"$caption\", in plain sight, was withdrawn at a click on the menu"
            ;;
        off_screen*)
            # Moved the least: flush with each edge it went past, and not
            # moved along an edge it did not (give or take the rounding of a
            # scaled screen).
            read -r x y w h <<< "$left"
            read -r ax ay aw ah < <(work_area)
            local want_x=$((x + w > ax + aw ? ax + aw - w : x))
            local want_y=$((y + h > ay + ah ? ay + ah - h : y))
            read -r x y _ < <(frame_place "$dialog")
            (((x - want_x) ** 2 < scale ** 2 && (y - want_y) ** 2 < scale ** 2)) ||
                fail "\"$caption\", left at $left, came back at $(frame_place "$dialog"), not" \
                    "at $want_x $want_y, whole in $(work_area)"
            ;;
        esac
        [[ $how == off_screen* || $back == "$place" ]] ||
            fail "\"$caption\" came back at $back, not where it was: $place ($how)"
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

# The game under the window manager $1 on a screen $2 large at the scale $3,
# each way of hiding the dialogs in turn ($4 ...), and the menu back after.
play_under() {
    local wm=$1 size=$2 how
    scale=$3
    shift 3
    [[ -n "${game_pid:-}" ]] && stop_game
    stop_wm
    stop_xvfb
    start_xvfb "$size"
    start_wm "$wm"
    QT_SCALE_FACTOR=$scale start_game
    menu=$(window "$menu_caption")
    for how in "$@"; do hide_and_click_menu "$how"; done
    menu_is_back
    kill -0 "$game_pid" || fail "the game stopped under $wm"
}
