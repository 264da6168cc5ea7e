#!/usr/bin/env bash
# End-to-end: the credits and the instructions, while the menu waits for
# them, at the first click on the menu:
# - in plain sight, are only raised: never withdrawn for a moment;
# - hidden away by the window manager, come back whole: shown where they were,
#   not rolled up, not kept below, on the current workspace;
# - dragged partly off the screen, come back whole on its free area, moved
#   the least;
# and their "OK" then gives the menu back. Under Xfwm: rolled up with the
# mouse wheel over the title bar, and kept below the other windows. Under
# IceWM: moved alone to another workspace, and dragged by the title bar past
# the screen's bottom-right corner, and both, on an 800 x 600 screen. (Under Fluxbox:
# smoke_dialogs_fluxbox.sh.)
#   tests/smoke_dialogs.sh path/to/viandoli
set -euo pipefail

program=$1
source "$(dirname "$0")/x11.sh"
source "$(dirname "$0")/dialogs.sh"

play_under xfwm4 1024x768 1 plain rolled_up below
play_under icewm 800x600 1 plain elsewhere off_screen off_screen_and_elsewhere

echo "smoke_dialogs: the credits and the instructions come back at one click on the menu:" \
    "raised in plain sight, rolled up or kept below under Xfwm, on another workspace or" \
    "dragged off the screen under IceWM"
