#!/usr/bin/env bash
# How soon the main window is on screen and how much memory it holds then, beside a bare Qt window
# with one label, on a real X server (Xvfb). Prints the medians of RUNS starts each and the ratios.
#   scripts/bench-startup.sh [RUNS] [--where]
# With --where, one more start of each keeps its memory map, and a table shows where the two
# differ, mapping by mapping.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
where=${2:-}
scripts/setup.sh xvfb
scripts/build.sh > /dev/null

display=:77
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null' EXIT
sleep 1
settings=$(mktemp -d)
trap 'kill "$server" 2>/dev/null; rm -rf "$settings"' EXIT

measure() {
    local program=$1 out
    out=$(ORBILUNE_LAUNCHED_NS=$(date +%s%N) DISPLAY=$display XDG_CONFIG_HOME=$settings QT_QPA_PLATFORM=xcb "$program" 2>/dev/null)
    echo "$out"
}

: > "$settings/orbilune.txt"; : > "$settings/bare.txt"
# One start of each first, so that both find the libraries in the page cache.
measure build/tests/orbilune_startup > /dev/null; measure build/tests/orbilune_startup_bare > /dev/null
for _ in $(seq "$runs"); do
    measure build/tests/orbilune_startup >> "$settings/orbilune.txt"
    measure build/tests/orbilune_startup_bare >> "$settings/bare.txt"
done

median() { sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
o_ms=$(cut -d' ' -f1 "$settings/orbilune.txt" | median); b_ms=$(cut -d' ' -f1 "$settings/bare.txt" | median)
o_kb=$(cut -d' ' -f2 "$settings/orbilune.txt" | median); b_kb=$(cut -d' ' -f2 "$settings/bare.txt" | median)
awk -v om="$o_ms" -v bm="$b_ms" -v ok="$o_kb" -v bk="$b_kb" 'BEGIN {
    printf "main window on screen: %.1f ms, bare Qt window %.1f ms: ratio %.2f\n", om, bm, om / bm
    printf "resident memory then:  %.1f MiB, bare Qt window %.1f MiB: ratio %.2f\n", ok / 1024, bk / 1024, ok / bk
}'

if [ "$where" = --where ]; then
    ORBILUNE_STARTUP_SMAPS=$settings/orbilune.smaps measure build/tests/orbilune_startup > /dev/null
    ORBILUNE_STARTUP_SMAPS=$settings/bare.smaps measure build/tests/orbilune_startup_bare > /dev/null
    python3 scripts/startup-memory.py "$settings/orbilune.smaps" "$settings/bare.smaps" 20
fi
