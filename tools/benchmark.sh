#!/usr/bin/env bash
# Start-up benchmark: time from launch to the menu's first full frame on the
# X server, and resident memory and processor time used once it is shown (the
# processor time is the steadier figure while other work loads the machine),
# for Viandoli and for two
# Qt windows of the menu's size: one that shows one line of text (the floor
# the menu is held to) and an empty one. All run side by side on one Xvfb
# server, interleaved. Prints the medians, their ratios and differences.
#   tools/benchmark.sh [build-dir] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-21}

workdir=$(mktemp -d)
exec 3> "$workdir/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset > /dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$workdir"' EXIT
for _ in $(seq 100); do [[ -s "$workdir/display" ]] && break; sleep 0.05; done
export DISPLAY=":$(cat "$workdir/display")"
unset QT_QPA_PLATFORM

# A window counts as shown once it has painted its first frame whole: its
# corner is light green and, where it shows more, the blue of the title
# "VIANDOLI" crosses pixel row 208 and the menu's faded field has a cell at
# (40, 300).
corner=3,3,1,1=c0ffc0
title=0,208,792,1=0000ff
field=40,300,1,1=dae5a6

# One run: "NAME CAPTION CHECK... -- PROGRAM [ARGS...]" runs the program
# until its window, the one whose caption holds CAPTION, passes the checks,
# and appends "milliseconds kilobytes processor-milliseconds" to the file NAME.
run() {
    local name=$1
    shift
    "$build/tools/viandoli_paint_timer" "$@" >> "$workdir/$name"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }

for _ in $(seq "$runs"); do # interleaved, so that all see the same machine
    run empty "empty window" "$corner" -- "$build/tools/viandoli_yardstick_window"
    run text "text window" "$corner" "$title" -- "$build/tools/viandoli_yardstick_window" VIANDOLI
    run game "VIANDOLI 2006-07" "$corner" "$title" "$field" -- "$build/viandoli"
done

ms() { cut -d' ' -f1 "$workdir/$1" | median; }
kb() { cut -d' ' -f2 "$workdir/$1" | median; }
cpu() { cut -d' ' -f3 "$workdir/$1" | median; }
awk -v runs="$runs" \
    -v g="$(ms game)" -v t="$(ms text)" -v e="$(ms empty)" \
    -v gk="$(kb game)" -v tk="$(kb text)" -v ek="$(kb empty)" \
    -v gc="$(cpu game)" -v tc="$(cpu text)" -v ec="$(cpu empty)" 'BEGIN {
    printf "start-up to the first full frame (median of %d): viandoli %.1f ms, text window %.1f ms, empty window %.1f ms\n", runs, g, t, e
    printf "ratios: viandoli / text window %.2f, viandoli / empty window %.2f\n", g / t, g / e
    printf "processor time until then: viandoli %.1f ms, text window %.1f ms, empty window %.1f ms, ratios %.2f and %.2f\n", gc, tc, ec, gc / tc, gc / ec
    printf "resident memory: viandoli %.1f MiB, text window %.1f MiB, empty window %.1f MiB\n", gk / 1024, tk / 1024, ek / 1024
    printf "memory differences: viandoli - text window %.1f MiB, viandoli - empty window %.1f MiB\n", (gk - tk) / 1024, (gk - ek) / 1024
}'
