#!/usr/bin/env bash
# Start-up benchmark: time from launch to a painted menu, and resident memory
# once it is painted, for Viandoli and for an empty Qt window of the same size,
# side by side on one Xvfb server. Prints the medians and their ratios.
#   tools/benchmark.sh [build-dir] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-9}

workdir=$(mktemp -d)
exec 3> "$workdir/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset > /dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$workdir"' EXIT
for _ in $(seq 100); do [[ -s "$workdir/display" ]] && break; sleep 0.05; done
export DISPLAY=":$(cat "$workdir/display")"
unset QT_QPA_PLATFORM

# One run: prints "milliseconds kilobytes" for the program $1 whose window
# caption holds $2, timed until the window's corner shows light green.
run() {
    local start end pid id x y rss
    start=$(date +%s%N)
    "$1" > /dev/null 2>&1 &
    pid=$!
    until id=$(xdotool search --onlyvisible --name "$2" 2> /dev/null | head -n 1) && [[ -n $id ]]; do
        sleep 0.002
    done
    eval "$(xdotool getwindowgeometry --shell "$id")"
    x=$((X + 3)) y=$((Y + 3))
    until [[ $(import -window root -crop "1x1+$x+$y" -depth 8 txt:- 2> /dev/null |
                sed -n '2s/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p') == "192,255,192" ]]; do
        sleep 0.002
    done
    end=$(date +%s%N)
    rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2> /dev/null || true
    echo "$(((end - start) / 1000000)) $rss"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }

: > "$workdir/game"
: > "$workdir/empty"
for _ in $(seq "$runs"); do # interleaved, so that both see the same machine
    run "$build/tools/viandoli_empty_window" "empty window" >> "$workdir/empty"
    run "$build/viandoli" "VIANDOLI 2006-07" >> "$workdir/game"
done

game_ms=$(cut -d' ' -f1 "$workdir/game" | median)
empty_ms=$(cut -d' ' -f1 "$workdir/empty" | median)
game_kb=$(cut -d' ' -f2 "$workdir/game" | median)
empty_kb=$(cut -d' ' -f2 "$workdir/empty" | median)
echo "start-up to a painted window (median of $runs): viandoli ${game_ms} ms, empty window ${empty_ms} ms, ratio $(awk "BEGIN {printf \"%.2f\", $game_ms / $empty_ms}")"
echo "resident memory: viandoli $((game_kb / 1024)) MiB, empty window $((empty_kb / 1024)) MiB, difference $(((game_kb - empty_kb) / 1024)) MiB"
