#!/usr/bin/env bash
# End-to-end: the credits and the instructions under Fluxbox, as
# smoke_dialogs.sh under Xfwm and IceWM: at the first click on the menu a
# dialog in plain sight is only raised; one kept below (Fluxbox keeps that
# across a withdrawal unless asked out of it) or moved to another workspace
# comes back where it was; one dragged past the screen's bottom-right corner
# (and kept below as well) comes back whole, moved the least. At scale 1, and
# on a screen scaled twice.
#   tests/smoke_dialogs_fluxbox.sh path/to/viandoli
set -euo pipefail

program=$1
source "$(dirname "$0")/x11.sh"
source "$(dirname "$0")/dialogs.sh"

play_under fluxbox 1024x768 1 plain below elsewhere off_screen off_screen_and_below
play_under fluxbox 2560x1440 2 below off_screen

echo "smoke_dialogs_fluxbox: the credits and the instructions come back at one click on the" \
    "menu under Fluxbox: raised in plain sight, kept below, on another workspace, dragged off" \
    "the screen, at scale 1 and 2"
