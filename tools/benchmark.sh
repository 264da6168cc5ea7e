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
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp > /dev/null 2>&1 &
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

# One run of the program $1 whose caption holds $2, shown once checks $3...
# hold: appends "milliseconds kilobytes processor-milliseconds" to the file $workdir/$1's name.
run() {
    local program=$1 caption=$2
    shift 2
    "$build/tools/viandoli_paint_timer" "$caption" "$@" -- "$build/$program" \
        >> "$workdir/$(basename "$program")"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }

for _ in $(seq "$runs"); do # interleaved, so that all see the same machine
    run tools/viandoli_empty_window "empty window" "$corner"
    run tools/viandoli_text_window "text window" "$corner" "$title"
    run viandoli "VIANDOLI 2006-07" "$corner" "$title" "$field"
done

ms() { cut -d' ' -f1 "$workdir/$1" | median; }
kb() { cut -d' ' -f2 "$workdir/$1" | median; }
cpu() { cut -d' ' -f3 "$workdir/$1" | median; }
awk -v runs="$runs" \
    -v g="$(ms viandoli)" -v t="$(ms viandoli_text_window)" -v e="$(ms viandoli_empty_window)" \
    -v gk="$(kb viandoli)" -v tk="$(kb viandoli_text_window)" -v ek="$(kb viandoli_empty_window)" \
    -v gc="$(cpu viandoli)" -v tc="$(cpu viandoli_text_window)" -v ec="$(cpu viandoli_empty_window)" 'BEGIN {
    printf "start-up to the first full frame (median of %d): viandoli %.1f ms, text window %.1f ms, empty window %.1f ms\n", runs, g, t, e
    printf "ratios: viandoli / text window %.2f, viandoli / empty window %.2f\n", g / t, g / e
    printf "processor time until then: viandoli %.1f ms, text window %.1f ms, empty window %.1f ms, ratios %.2f and %.2f\n", gc, tc, ec, gc / tc, gc / ec
    printf "resident memory: viandoli %.1f MiB, text window %.1f MiB, empty window %.1f MiB\n", gk / 1024, tk / 1024, ek / 1024
    printf "memory differences: viandoli - text window %.1f MiB, viandoli - empty window %.1f MiB\n", (gk - tk) / 1024, (gk - ek) / 1024
}'
