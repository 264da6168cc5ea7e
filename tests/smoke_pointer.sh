#!/usr/bin/env bash
# End-to-end: what a window manager and a child's hands do to the pointer.
# Under Openbox: a drag whose window is minimised before the button is let
# go ends there, and a double click is one click, on the menu, on a level
# button, on a cell and along the whole random tour. Under IceWM: a dialog
# minimised from the task bar comes back with a click on the menu.
#   tests/smoke_pointer.sh path/to/viandoli
set -euo pipefail

program=$1
source "$(dirname "$0")/x11.sh"
start_xvfb

orange="255,192,128" # a blank cell

# Frog level 1's cell at column $1, row $2 (Left 480 + 600 c, Top 600 r,
# 615 twips square), as a point of the screen.
frog_cell() { at "$level_origin" $((480 + 600 * $1 + 307)) $((600 * $2 + 307)); }
# The two clicks a fifth of a second apart, well within the double-click time.
double_click_at() { xdotool mousemove --sync $1 click --repeat 2 --delay 200 1; }
# Shows the menu's "VIANDOLI RANOCCHIA" (Label1: Left 600, Top 6600, 2895 x 375)
# with a double click when $1 is "double"; sets $level and $level_origin.
open_frog_level_1() {
    local menu
    menu=$(window "$menu_caption")
    if [[ ${1:-} == double ]]; then
        double_click_at "$(at "$(origin "$menu")" $((600 + 1447)) $((6600 + 187)))"
    else
        click_at $(at "$(origin "$menu")" $((600 + 1447)) $((6600 + 187)))
    fi
    level=$(window "VIANDOLI: Rana1")
    level_origin=$(origin "$level")
    expect_pixel $(at "$level_origin" 30 30) "$light_green" || fail "frog level 1 is not drawn"
}

# --- under Openbox -------------------------------------------------------------

start_wm openbox
start_game

# A double click on "VIANDOLI RANOCCHIA" opens frog level 1 untouched: the
# second press, landing in the level, paints nothing.
open_frog_level_1 double
for cell in $(seq 0 17); do
    read -r x y < <(frog_cell "$cell" 11)
    [[ $(pixel "$x" "$y") != "$green" ]] || fail "a cell of row 11 turned green after the double click"
done
read -r x y < <(at "$(origin "$level")" $((600 + 1447)) $((6600 + 187)))
[[ $(pixel "$x" "$y") != "$green" ]] || fail "the second press of the double click painted a cell"

# A double click on a cell turns it green once.
read -r x y < <(frog_cell 5 4)
double_click_at "$x $y"
expect_pixel "$x" "$y" "$green" || fail "a double-clicked cell is not green: $(pixel "$x" "$y")"
click_at $(at "$level_origin" $((3120 + 1147)) $((6840 + 187))) # "PULISCI IL VIANDOLO"
expect_pixel "$x" "$y" "$orange" || fail "the clear button did not clear"

# A drag that the window loses: the frog picked up, two cells painted, the
# window minimised, the button let go over the desktop, the window restored.
read -r x y < <(at "$level_origin" $((360 + 300)) $((600 + 255))) # the frog
xdotool mousemove --sync "$x" "$y" mousedown 1
for c in 1 2; do xdotool mousemove --sync $(frog_cell $c 1) sleep 0.05; done
expect_pixel $(frog_cell 2 1) "$green" || fail "the drag did not paint"
xdotool windowminimize --sync "$level"
xdotool mousemove --sync 1000 740 mouseup 1
xdotool windowactivate --sync "$level" 2>/dev/null || xdotool windowmap --sync "$level"
level=$(window "VIANDOLI: Rana1")
level_origin=$(origin "$level")
expect_pixel $(frog_cell 2 1) "$green" || fail "the restored level lost its painted cells"
# The pointer with no button held over the next two cells paints nothing.
for cell in "3 1" "3 2"; do xdotool mousemove --sync $(frog_cell $cell) sleep 0.1; done
sleep 0.3
[[ $(pixel $(frog_cell 3 1)) == "$orange" && $(pixel $(frog_cell 3 2)) == "$orange" ]] ||
    fail "a move with no button held painted cells after the lost drag"
# One click on "PULISCI IL VIANDOLO" clears the path.
click_at $(at "$level_origin" $((3120 + 1147)) $((6840 + 187)))
expect_pixel $(frog_cell 1 1) "$orange" || fail "the first click on the clear button did not clear"
expect_pixel $(frog_cell 2 1) "$orange" || fail "the first click on the clear button did not clear"

# A double click on the level button "5" (Left 7680, Top 4680, 255 x 255)
# opens frog level 5, and the second press, landing on level 5's "4", is nothing.
double_click_at "$(at "$level_origin" $((7680 + 127)) $((4680 + 127)))"
five=$(window "VIANDOLI: Rana5")
sleep 0.5
[[ -z $(shown "VIANDOLI: Rana4") ]] || fail "a double click on \"5\" went on to level 4"
[[ $(shown "VIANDOLI: Rana5") == "$five" ]] || fail "level 5 did not stay"

# A double click on the tour button is one step: from level 5, ten double
# clicks visit ten levels and the eleventh brings back the menu.
# tour_button: where the current window ($1 its caption) has "VIANDOLO CASUALE".
tour_button() {
    case $1 in
    *Rana11*) echo $((5040 + 1207)) $((7320 + 187)) ;;
    *Rana*) echo $((2640 + 607)) $((5280 + 307)) ;;
    *Coniglietto[1-4]) echo $((2520 + 1087)) $((5400 + 187)) ;;
    *Coniglietto*) echo $((7080 + 1087)) $((7200 + 187)) ;;
    esac
}
current=$five
# The menu opened from a level draws a new order; from here on the tour
# starts at 0 only once the menu has been shown. Open it, then level 1 again.
click_at $(at "$(origin "$current")" $((4680 + 427)) $((7320 + 187))) # frog level 5's "MENU"
open_frog_level_1
current=$level
for step in $(seq 11); do
    caption=$(xdotool getwindowname "$current")
    read -r tx ty < <(tour_button "$caption")
    double_click_at "$(at "$(origin "$current")" "$tx" "$ty")"
    next=$(window "VIANDOLI" "$current")
    gone "VIANDOLI" "$current" || fail "tour step $step: \"$caption\" stayed"
    name=$(xdotool getwindowname "$next")
    if ((step < 11)); then
        [[ $name != *"$menu_caption"* ]] || fail "the tour ended after $step double clicks, not 11"
    else
        [[ $name == *"$menu_caption"* ]] || fail "11 double clicks on the tour did not end it: $name"
    fi
    current=$next
done
stop_game
stop_wm

# --- under IceWM -----------------------------------------------------------------

start_wm icewm
start_game
menu=$(window "$menu_caption")
# A dialog minimised from the task bar comes back with a click on the menu,
# and its "OK" then gives the menu back.
#   $1 the menu's opener (x y in twips), $2 the dialog's caption, $3 its "OK" (x y in twips)
minimise_and_click_menu() {
    local dialog
    click_at $(at "$(origin "$menu")" $1)
    dialog=$(window "$2" "$menu")
    # Its button on the task bar, the second of the bar's three equal parts
    # (IceWM does not let a program minimise a dialog, but its task bar does).
    # A click there minimises the dialog once the task bar shows it as the
    # active window, a moment after IceWM has made it so.
    for _ in $(seq 50); do [[ $(xdotool getactivewindow 2>/dev/null) == "$dialog" ]] && break; sleep 0.1; done
    local width height minimised=false
    read -r width height < <(xdotool getdisplaygeometry)
    for _ in 1 2 3; do
        sleep 0.5
        click_at $((width / 2)) $((height - 10))
        for _ in $(seq 20); do shown "$2" | grep -qxF "$dialog" || { minimised=true; break; }; sleep 0.1; done
        $minimised && break
    done
    $minimised || fail "\"$2\" did not minimise from the task bar"
    click_at $(at "$(origin "$menu")" 300 300)
    dialog=$(window "$2" "$menu")
    read -r ox oy <<< "$3"
    click_at $(at "$(origin "$dialog")" "$ox" "$oy")
    gone "$2" "$dialog" || fail "\"$2\" did not close with its \"OK\""
}
# The INFO sign (Left 10440, Top 7440, 1230 x 960) opens the credits, "OK"
# at Left 2400, Top 2400, 975 x 495.
minimise_and_click_menu "$((10440 + 615)) $((7440 + 480))" "$menu_caption" \
    "$((2400 + 487)) $((2400 + 247))"
# "ISTRUZIONI" (Left 4920, Top 3720, 2055 x 375) opens the instructions,
# "OK" at Left 2520, Top 4440, 1095 x 615.
minimise_and_click_menu "$((4920 + 1027)) $((3720 + 187))" "Istruzioni" \
    "$((2520 + 547)) $((4440 + 307))"
open_frog_level_1 # the menu is usable again

kill -0 "$game_pid" || fail "the game stopped"
echo "smoke_pointer: under Openbox a lost drag ends and double clicks are single clicks;" \
    "under IceWM the minimised credits and instructions come back"
