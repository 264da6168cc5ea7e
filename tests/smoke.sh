#!/usr/bin/env bash
# End-to-end: the real program on a real X server (Xvfb), driven with real X
# input. It shows the menu, opens the instructions, then plays frog level 1
# from the menu to the pond.
#   tests/smoke.sh path/to/viandoli
set -euo pipefail

program=$1
workdir=$(mktemp -d)
cleanup() {
    [[ -n "${game_pid:-}" ]] && kill "$game_pid" 2>/dev/null || true
    [[ -n "${xvfb_pid:-}" ]] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$workdir"
}
trap cleanup EXIT

fail() {
    [[ -n "${SMOKE_SHOT:-}" ]] && import -window root "$SMOKE_SHOT"
    echo "smoke: $*" >&2
    exit 1
}

# A private X server on a free display.
exec 3> "$workdir/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp > "$workdir/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$workdir/display" ]] && break; sleep 0.05; done
export DISPLAY=":$(cat "$workdir/display")"
unset QT_QPA_PLATFORM

"$program" > "$workdir/game.log" 2>&1 &
game_pid=$!

# The id of the window whose caption holds $1, once it is mapped.
window() {
    local id
    id=$(timeout 10 xdotool search --sync --onlyvisible --name "$1" | head -n 1) ||
        fail "no window \"$1\" (game log: $(cat "$workdir/game.log"))"
    echo "$id"
}
# The colour of a pixel of the screen, as "r,g,b".
pixel() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
        sed -n '2s/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}
origin() { # the client area's top-left corner on the screen
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$X $Y"
}
click_at() { xdotool mousemove --sync "$1" "$2" click 1; }
# Waits up to 5 s for the pixel at ($1, $2) to be (or, with "!", not to be) $3.
expect_pixel() {
    local x=$1 y=$2 want=$3 not=false
    [[ $want == !* ]] && not=true want=${want#!}
    for _ in $(seq 50); do
        local got
        got=$(pixel "$x" "$y")
        if $not; then [[ $got != "$want" ]] && return 0; else [[ $got == "$want" ]] && return 0; fi
        sleep 0.1
    done
    return 1
}

# The menu.
menu=$(window "VIANDOLI 2006-07")
read -r mx my < <(origin "$menu")
expect_pixel $((mx + 2)) $((my + 2)) "192,255,192" ||
    fail "the menu's corner is not light green: $(pixel $((mx + 2)) $((my + 2)))"

# "ISTRUZIONI" (Label9: Left 4920, Top 3720, 2055 x 375 twips; 15 twips a pixel).
click_at $((mx + (4920 + 1027) / 15)) $((my + (3720 + 187) / 15))
help=$(window "Istruzioni")
read -r hx hy < <(origin "$help")
click_at $((hx + (2520 + 547) / 15)) $((hy + (4440 + 307) / 15)) # "OK"
for _ in $(seq 50); do xdotool search --onlyvisible --name "Istruzioni" > /dev/null || break; sleep 0.1; done
xdotool search --onlyvisible --name "Istruzioni" > /dev/null && fail "the instructions did not close"

# "VIANDOLI RANOCCHIA" (Label1: Left 600, Top 6600, 2895 x 375).
click_at $((mx + (600 + 1447) / 15)) $((my + (6600 + 187) / 15))
level=$(window "VIANDOLI: Rana1")
read -r lx ly < <(origin "$level")
expect_pixel $((lx + 2)) $((ly + 2)) "192,255,192" || fail "frog level 1 is not drawn"

# Frog level 1's path, as (column, row) of the field: column c is at Left
# 480 + 600 c, row r at Top 600 r; each cell is 615 twips square.
path="1,1 2,1 3,1 3,2 3,3 3,4 4,4 5,4 6,4 7,4 8,4 9,4 10,4 10,3 10,2 10,1 11,1 12,1 13,1 14,1
      15,1 16,1 17,1 17,2 17,3 17,4 17,5 17,6 17,7 17,8 17,9 17,10 17,11 17,12 17,13 16,13
      15,13 14,13 13,13 12,13 11,13 11,12 11,11"
in_pond_x=$((lx + (8040 + 300) / 15)) in_pond_y=$((ly + (6240 + 255) / 15))
water=$(pixel "$in_pond_x" "$in_pond_y")

xdotool mousemove --sync $((lx + (360 + 300) / 15)) $((ly + (600 + 255) / 15)) mousedown 1
for cell in $path; do
    c=${cell%,*} r=${cell#*,}
    xdotool mousemove --sync $((lx + (480 + 600 * c + 307) / 15)) $((ly + (600 * r + 307) / 15)) \
        sleep 0.02
done
xdotool mousemove --sync $((lx + 9000 / 15)) $((ly + 7000 / 15)) mouseup 1 # the open pond

expect_pixel $((lx + (480 + 600 * 14 + 307) / 15)) $((ly + (600 + 307) / 15)) "128,255,128" ||
    fail "the path is not green"
expect_pixel "$in_pond_x" "$in_pond_y" "!$water" || fail "the frog is not in the pond"

# Back to the menu ("MENU": Left 3840, Top 7320, 855 x 375), then
# "VIANDOLI CONIGLIETTO" (Label2: Left 8160, Top 7080, 3495 x 375).
click_at $((lx + (3840 + 427) / 15)) $((ly + (7320 + 187) / 15))
menu=$(window "VIANDOLI 2006-07")
read -r mx my < <(origin "$menu")
click_at $((mx + (8160 + 1747) / 15)) $((my + (7080 + 187) / 15))
level=$(window "VIANDOLI: Coniglietto1")
read -r lx ly < <(origin "$level")
expect_pixel $((lx + 2)) $((ly + 2)) "192,255,192" || fail "bunny level 1 is not drawn"

# Bunny level 1's path: column c at Left 240 + 600 c, row r at Top 480 + 600 r.
path="17,6 16,6 16,5 16,4 16,3 17,3 18,3 18,2 18,1 17,1 16,1 15,1 14,1 14,2 14,3 14,4 14,5
      13,5 12,5 12,4 12,3 11,3 10,3 10,2 10,1 9,1 8,1 7,1 7,2 7,3 7,4 7,5 6,5 5,5 5,4 5,3
      5,2 5,1 4,1 3,1 3,2 2,2 1,2 0,2"
# The bunny's middle once it stands on the carrots (Left 840, Top 240, 945 x 1500).
on_carrots_x=$((lx + (840 + 472) / 15)) on_carrots_y=$((ly + (240 + 750) / 15))
carrots=$(pixel "$on_carrots_x" "$on_carrots_y")

xdotool mousemove --sync $((lx + (10800 + 472) / 15)) $((ly + (3120 + 750) / 15)) mousedown 1
for cell in $path; do
    c=${cell%,*} r=${cell#*,}
    xdotool mousemove --sync $((lx + (240 + 600 * c + 307) / 15)) $((ly + (480 + 600 * r + 307) / 15)) \
        sleep 0.02
done
xdotool mousemove --sync $((lx + 1000 / 15)) $((ly + 1300 / 15)) mouseup 1 # the carrots

expect_pixel $((lx + (240 + 600 * 12 + 307) / 15)) $((ly + (480 + 600 * 4 + 307) / 15)) "128,255,128" ||
    fail "the bunny's path is not green"
expect_pixel "$on_carrots_x" "$on_carrots_y" "!$carrots" || fail "the bunny did not reach the carrots"

[[ -n "${SMOKE_SHOT:-}" ]] && import -window root "$SMOKE_SHOT"
kill -0 "$game_pid" || fail "the game stopped"
echo "smoke: menu, instructions, frog level 1 to the pond and bunny level 1 to the carrots"
