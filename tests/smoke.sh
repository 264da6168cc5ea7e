#!/usr/bin/env bash
# End-to-end: the real program on a real X server (Xvfb), driven with real X
# input. On the bare server it shows the menu, opens the instructions, then
# plays frog level 1 from the menu to the pond and bunny level 1 to the
# carrots. Then, under a real window manager (Openbox), it clicks the menu
# while the credits and the instructions are open over it, and drags the frog
# while the game is held off the CPU.
#   tests/smoke.sh path/to/viandoli
set -euo pipefail

program=$1
workdir=$(mktemp -d)
cleanup() {
    if [[ -n "${game_pid:-}" ]]; then kill -CONT "$game_pid" && kill "$game_pid"; fi 2>/dev/null || true
    if [[ -n "${wm_pid:-}" ]]; then kill "$wm_pid"; fi 2>/dev/null || true
    if [[ -n "${xvfb_pid:-}" ]]; then kill "$xvfb_pid"; fi 2>/dev/null || true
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
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset > "$workdir/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$workdir/display" ]] && break; sleep 0.05; done
[[ -s "$workdir/display" ]] || { echo "smoke: Xvfb did not start: $(cat "$workdir/xvfb.log")" >&2; exit 1; }
export DISPLAY=":$(cat "$workdir/display")"
unset QT_QPA_PLATFORM

start_game() {
    "$program" > "$workdir/game.log" 2>&1 &
    game_pid=$!
}
stop_game() {
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    game_pid=
}

# The ids of the shown windows whose caption holds $1.
shown() { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; }
# The id of a shown window whose caption holds $1 and that is none of the
# ids in $2 (the windows that were there before), once it is mapped.
window() {
    local id
    for _ in $(seq 100); do
        id=$(shown "$1" | grep -vxF -e "${2:-none}" | head -n 1) || true
        [[ -n "$id" ]] && echo "$id" && return 0
        sleep 0.1
    done
    fail "no window \"$1\" (game log: $(cat "$workdir/game.log"))"
}
# Waits up to 5 s for the window $2 (caption $1) to go.
gone() {
    for _ in $(seq 50); do shown "$1" | grep -qxF "$2" || return 0; sleep 0.1; done
    return 1
}
# The colour of a pixel of the screen, as "r,g,b".
pixel() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
        sed -n '2s/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}
# A digest of the screen's rectangle $3 x $4 at ($1, $2).
picture_of() { import -window root -crop "$3x$4+$1+$2" -depth 8 rgb:- 2>/dev/null | md5sum; }
# The client area's top-left corner on the screen. The pointer goes there: a
# window manager's frame shifts what the window's own geometry reports.
origin() {
    xdotool mousemove --sync --window "$1" 0 0
    xdotool getmouselocation | sed 's/^x:\([0-9]*\) y:\([0-9]*\) .*/\1 \2/'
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

menu_caption="VIANDOLI 2006-07"
green="128,255,128"

# --- on the bare X server ---------------------------------------------------

start_game
menu=$(window "$menu_caption")
read -r mx my < <(origin "$menu")
expect_pixel $((mx + 2)) $((my + 2)) "192,255,192" ||
    fail "the menu's corner is not light green: $(pixel $((mx + 2)) $((my + 2)))"

# "ISTRUZIONI" (Label9: Left 4920, Top 3720, 2055 x 375 twips; 15 twips a pixel).
click_at $((mx + (4920 + 1027) / 15)) $((my + (3720 + 187) / 15))
help=$(window "Istruzioni")
read -r hx hy < <(origin "$help")
click_at $((hx + (2520 + 547) / 15)) $((hy + (4440 + 307) / 15)) # "OK"
gone "Istruzioni" "$help" || fail "the instructions did not close"

# "VIANDOLI RANOCCHIA" (Label1: Left 600, Top 6600, 2895 x 375).
click_at $((mx + (600 + 1447) / 15)) $((my + (6600 + 187) / 15))
level=$(window "VIANDOLI: Rana1")
read -r lx ly < <(origin "$level")
expect_pixel $((lx + 2)) $((ly + 2)) "192,255,192" || fail "frog level 1 is not drawn"

# Frog level 1's path, as (column, row) of the field: column c is at Left
# 480 + 600 c, row r at Top 600 r; each cell is 615 twips square.
# frog_cell c r sets (cx, cy) to the middle of that cell on the screen.
frog_cell() { cx=$((lx + (480 + 600 * $1 + 307) / 15)) cy=$((ly + (600 * $2 + 307) / 15)); }
path="1,1 2,1 3,1 3,2 3,3 3,4 4,4 5,4 6,4 7,4 8,4 9,4 10,4 10,3 10,2 10,1 11,1 12,1 13,1 14,1
      15,1 16,1 17,1 17,2 17,3 17,4 17,5 17,6 17,7 17,8 17,9 17,10 17,11 17,12 17,13 16,13
      15,13 14,13 13,13 12,13 11,13 11,12 11,11"
in_pond_x=$((lx + (8040 + 300) / 15)) in_pond_y=$((ly + (6240 + 255) / 15))
water=$(pixel "$in_pond_x" "$in_pond_y")

# The frog stands at Left 360, Top 600 (600 x 510).
xdotool mousemove --sync $((lx + (360 + 300) / 15)) $((ly + (600 + 255) / 15)) mousedown 1
for cell in $path; do
    frog_cell "${cell%,*}" "${cell#*,}"
    xdotool mousemove --sync "$cx" "$cy" sleep 0.02
done
xdotool mousemove --sync $((lx + 9000 / 15)) $((ly + 7000 / 15)) mouseup 1 # the open pond

frog_cell 14 1
expect_pixel "$cx" "$cy" "$green" || fail "the path is not green"
expect_pixel "$in_pond_x" "$in_pond_y" "!$water" || fail "the frog is not in the pond"

# Back to the menu ("MENU": Left 3840, Top 7320, 855 x 375), then
# "VIANDOLI CONIGLIETTO" (Label2: Left 8160, Top 7080, 3495 x 375).
click_at $((lx + (3840 + 427) / 15)) $((ly + (7320 + 187) / 15))
menu=$(window "$menu_caption")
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

expect_pixel $((lx + (240 + 600 * 12 + 307) / 15)) $((ly + (480 + 600 * 4 + 307) / 15)) "$green" ||
    fail "the bunny's path is not green"
expect_pixel "$on_carrots_x" "$on_carrots_y" "!$carrots" || fail "the bunny did not reach the carrots"
kill -0 "$game_pid" || fail "the game stopped"
stop_game

# --- under Openbox ------------------------------------------------------------

HOME=$workdir XDG_CONFIG_HOME=$workdir XDG_CACHE_HOME=$workdir \
    openbox --sm-disable > "$workdir/openbox.log" 2>&1 &
wm_pid=$!
# Openbox counts its desktops once it manages the screen.
for _ in $(seq 100); do xdotool get_num_desktops > /dev/null 2>&1 && break; sleep 0.05; done
xdotool get_num_desktops > /dev/null 2>&1 || fail "Openbox did not start: $(cat "$workdir/openbox.log")"

start_game
menu=$(window "$menu_caption")
# Framed by Openbox, the menu is no longer a window of the screen's own.
for _ in $(seq 50); do [[ -z $(xdotool search --maxdepth 1 --name "$menu_caption") ]] && break; sleep 0.1; done
[[ -z $(xdotool search --maxdepth 1 --name "$menu_caption") ]] || fail "Openbox did not frame the menu"
read -r mx my < <(origin "$menu")

# While a dialog is open, a click on the menu must not bring the menu over
# it: the dialog stays as it was, and its "OK" still closes it.
#   $1 caption, $2 the dialog's client size in pixels "w h", $3 its "OK"
#   (x y in pixels of its client area)
click_menu_behind() {
    local caption=$1 dialog dx dy w h before
    dialog=$(window "$caption" "$menu")
    read -r dx dy < <(origin "$dialog")
    read -r w h <<< "$2"
    expect_pixel $((dx + w / 2)) $((dy + h / 2)) "!0,0,0" || fail "\"$caption\" is not drawn"
    before=$(picture_of "$dx" "$dy" "$w" "$h")
    # Near a corner of the menu (792 x 566) that the dialog and its frame leave free.
    local corner px py
    for corner in "20 20" "772 20" "20 546" "772 546" ""; do
        [[ -n $corner ]] || fail "\"$caption\" covers every corner of the menu"
        read -r px py <<< "$corner"
        ((px += mx, py += my))
        ((px < dx - 10 || px > dx + w + 10 || py < dy - 40 || py > dy + h + 10)) && break
    done
    click_at "$px" "$py"
    sleep 0.5
    [[ $(picture_of "$dx" "$dy" "$w" "$h") == "$before" ]] ||
        fail "a click on the menu hid \"$caption\""
    read -r ox oy <<< "$3"
    click_at $((dx + ox)) $((dy + oy))
    gone "$caption" "$dialog" || fail "\"$caption\" did not close with its \"OK\""
}

# The INFO sign (Image10: Left 10440, Top 7440, 1230 x 960) opens the credits
# (5820 x 3090, "OK" at Left 2400, Top 2400, 975 x 495).
click_at $((mx + (10440 + 615) / 15)) $((my + (7440 + 480) / 15))
click_menu_behind "$menu_caption" "388 206" "$(((2400 + 487) / 15)) $(((2400 + 247) / 15))"
# "ISTRUZIONI" opens the instructions (5985 x 5055, "OK" at Left 2520, Top 4440, 1095 x 615).
click_at $((mx + (4920 + 1027) / 15)) $((my + (3720 + 187) / 15))
click_menu_behind "Istruzioni" "399 337" "$(((2520 + 547) / 15)) $(((4440 + 307) / 15))"

# Every pointer move reaches the game, even those that queue up while it is
# held off the CPU: the three cells the frog was dragged over all turn green.
click_at $((mx + (600 + 1447) / 15)) $((my + (6600 + 187) / 15)) # "VIANDOLI RANOCCHIA"
level=$(window "VIANDOLI: Rana1")
read -r lx ly < <(origin "$level")
frog_x=$((lx + (360 + 300) / 15)) frog_y=$((ly + (600 + 255) / 15))
frog=$(pixel "$frog_x" "$frog_y")
xdotool mousemove --sync "$frog_x" "$frog_y" mousedown 1
expect_pixel "$frog_x" "$frog_y" "!$frog" || fail "the frog was not picked up"
kill -STOP "$game_pid"
for c in 1 2 3; do
    frog_cell $c 1
    xdotool mousemove --sync "$cx" "$cy"
done
kill -CONT "$game_pid"
expect_pixel "$cx" "$cy" "$green" || fail "the last cell of the drag is not green"
for c in 1 2; do
    frog_cell $c 1
    [[ $(pixel "$cx" "$cy") == "$green" ]] || fail "cell $c,1 was skipped: $(pixel "$cx" "$cy")"
done
xdotool mouseup 1

[[ -n "${SMOKE_SHOT:-}" ]] && import -window root "$SMOKE_SHOT"
kill -0 "$game_pid" || fail "the game stopped"
echo "smoke: menu, instructions, frog level 1 to the pond, bunny level 1 to the carrots;" \
    "under Openbox the credits and instructions stay over the menu, a held-up drag paints every cell"
