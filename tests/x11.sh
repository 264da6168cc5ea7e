# Shared by the end-to-end tests: a private Xvfb server, a window manager on
# it, the game started and stopped, and looking at the screen with real X
# input (xdotool) and real pixels (ImageMagick's import).
#   source tests/x11.sh; start_xvfb [WIDTHxHEIGHT]; start_wm openbox|icewm|fluxbox|xfwm4|mutter
# The sourcing script sets $program, the game to start.

workdir=$(mktemp -d)
cleanup() {
    if [[ -n "${game_pid:-}" ]]; then kill -CONT "$game_pid" && kill "$game_pid"; fi 2>/dev/null || true
    stop_wm
    stop_xvfb
    rm -rf "$workdir"
}
trap cleanup EXIT

fail() {
    [[ -n "${SMOKE_SHOT:-}" ]] && import -window root "$SMOKE_SHOT"
    echo "${0##*/}: $*" >&2
    exit 1
}

# A private X server on a free display, $1 pixels large (1024x768 by default),
# with the further arguments of Xvfb that follow, if any. It must not reset
# when its last client leaves: the tests' own short-lived xdotool calls are
# such clients, and a game connecting during a reset aborts.
start_xvfb() {
    exec 3> "$workdir/display"
    Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp -noreset "${@:2}" \
        > "$workdir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do [[ -s "$workdir/display" ]] && break; sleep 0.05; done
    [[ -s "$workdir/display" ]] || fail "Xvfb did not start: $(cat "$workdir/xvfb.log")"
    exec 3>&-
    export DISPLAY=":$(cat "$workdir/display")"
    unset QT_QPA_PLATFORM
}

# Ends the process whose id the variable $1 holds, if any, and empties it.
end_process() {
    local pid=${!1:-}
    if [[ -n $pid ]]; then
        kill "$pid" 2>/dev/null || true
        # Until it is gone, or only a zombie; killed outright after 5 s
        # (Fluxbox can hang as it ends).
        local tries
        for tries in $(seq 100) kill; do
            [[ $(ps -o stat= -p "$pid" 2> /dev/null) == [^Z]* ]] || break
            [[ $tries == kill ]] && { disown "$pid" 2>/dev/null; kill -KILL "$pid" 2>/dev/null; }
            sleep 0.05
        done
        wait "$pid" 2>/dev/null || true
    fi
    printf -v "$1" '%s' ''
}
stop_xvfb() { end_process xvfb_pid; }

# A session bus of the test's own, for a window manager that wants one.
start_bus() {
    HOME=$workdir XDG_CONFIG_HOME=$workdir XDG_CACHE_HOME=$workdir \
        dbus-daemon --session --fork --print-address=3 --print-pid=4 \
        3> "$workdir/bus" 4> "$workdir/bus.pid" || fail "no session bus for the window manager"
    bus_pid=$(cat "$workdir/bus.pid")
}

# A window manager, with a home of its own so that no user's settings count.
start_wm() {
    local wm=$1
    case $wm in
    openbox) set -- openbox --sm-disable ;;
    icewm)
        # A task bar with the windows' buttons alone, so that a test finds them:
        # they share its width, in the order the windows opened.
        mkdir -p "$workdir/.icewm"
        printf '%s=0\n' TaskBarShowStartMenu TaskBarShowWindowListMenu TaskBarShowWorkspaces \
            TaskBarShowClock TaskBarShowTray TaskBarEnableSystemTray TaskBarShowShowDesktopButton \
            TaskBarShowCPUStatus TaskBarShowMEMStatus TaskBarShowNetStatus TaskBarShowMailboxStatus \
            TaskBarShowAPMStatus TaskBarShowCollapseButton > "$workdir/.icewm/preferences"
        : > "$workdir/.icewm/toolbar"
        set -- icewm
        ;;
    fluxbox) set -- fluxbox ;;
    xfwm4)
        # Xfwm reads its settings through Xfconf, which it reaches over a
        # session bus: one of its own, ended with it (and the Xfconf daemon
        # that the bus starts goes with the bus).
        start_bus
        set -- env DBUS_SESSION_BUS_ADDRESS="$(cat "$workdir/bus")" NO_AT_BRIDGE=1 \
            xfwm4 --compositor=off --sm-client-disable
        ;;
    mutter)
        start_bus
        set -- env DBUS_SESSION_BUS_ADDRESS="$(cat "$workdir/bus")" NO_AT_BRIDGE=1 \
            mutter --x11 --replace --sm-disable
        ;;
    *) fail "no window manager \"$wm\"" ;;
    esac
    HOME=$workdir XDG_CONFIG_HOME=$workdir XDG_CACHE_HOME=$workdir "$@" > "$workdir/$wm.log" 2>&1 &
    wm_pid=$!
    # A window manager counts its desktops once it manages the screen.
    for _ in $(seq 100); do xdotool get_num_desktops > /dev/null 2>&1 && break; sleep 0.05; done
    xdotool get_num_desktops > /dev/null 2>&1 || fail "$wm did not start: $(cat "$workdir/$wm.log")"
}
stop_wm() {
    # The Xfconf daemon writes Xfwm's settings into the test's folder as it
    # ends: it must have ended before the folder goes.
    local xfconf_pid=
    if [[ -n ${bus_pid:-} ]]; then
        xfconf_pid=$(DBUS_SESSION_BUS_ADDRESS=$(cat "$workdir/bus") dbus-send --session --print-reply \
            --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetConnectionUnixProcessID \
            string:org.xfce.Xfconf 2> /dev/null | awk '/uint32/ {print $2}') || true
    fi
    end_process wm_pid
    end_process xfconf_pid
    end_process bus_pid
}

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
# The point of the screen at twips ($2, $3) of the client area whose corner
# is the origin $1 ("x y").
at() {
    local x y
    read -r x y <<< "$1"
    echo "$((x + $2 / 15)) $((y + $3 / 15))"
}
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
light_green="192,255,192"

# A window's client area on the screen as it is now, "x y width height".
client_place() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
                             /^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print x, y, w, h}'
}
# The same, once the window has stopped moving (a window manager frames it,
# the game may place it once more) or after 5 s.
client_rect() {
    local rect before=
    for _ in $(seq 20); do
        rect=$(client_place "$1")
        [[ $rect == "$before" ]] && break
        before=$rect
        sleep 0.25
    done
    echo "$rect"
}
# The colour of the pixel at ($2, $3) of the client area of window $1, where
# the window is now.
window_pixel() {
    local x y
    read -r x y _ < <(client_place "$1")
    pixel $((x + $2)) $((y + $3))
}
# Waits up to 30 s for the pixel at ($2, $3) of window $1's client area to be
# $4, looking each time where the window is: on a busy computer a window may
# be placed, and painted, late.
expect_window_pixel() {
    for _ in $(seq 150); do
        [[ $(window_pixel "$1" "$2" "$3") == "$4" ]] && return 0
        sleep 0.2
    done
    return 1
}
# The frame a window manager put around a window: "left right top bottom".
frame_extents() {
    xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)$/\1 \2 \3 \4/p'
}
# The frame of the window $1 on the screen, "x y width height", around its
# client area at $2 ("x y width height").
frame_around() {
    local x y w h left right top bottom
    read -r x y w h <<< "$2"
    read -r left right top bottom < <(frame_extents "$1")
    echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}
# The frame of the window $1 as it is now; and once the window has stopped moving.
frame_place() { frame_around "$1" "$(client_place "$1")"; }
frame_rect() { frame_around "$1" "$(client_rect "$1")"; }
# What panels and task bars leave free of the screen: "x y width height".
work_area() {
    xprop -root _NET_WORKAREA | sed -n 's/.* = \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\).*/\1 \2 \3 \4/p'
}
# The pointer's picture as the X server shows it: "width height hot-x hot-y".
pointer_image() { python3 "$(dirname "${BASH_SOURCE[0]}")/pointer_image.py"; }
