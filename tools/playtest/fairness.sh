#!/usr/bin/env bash
# How fair the course is: runs build/playtest over seeds and islands, once with the autopilot and once with no
# steering at all, and prints the distance of every run (in metres) and the median per island.
#
#   tools/playtest/fairness.sh [BUILD_DIR] [SEEDS] [ISLANDS] [JOBS]
#
# BUILD_DIR defaults to build, SEEDS to 20, ISLANDS to "0 1 2 3 4 5 6 7 8" (the ThemeType numbers of the run
# islands), JOBS (runs at once) to half the cores. Each run starts from a complete save (every island open, every dinosaur found) whose start island
# is set to the one measured, goes from the hub's play button to the run, starts play from the mission screen
# and lasts until the queue is gone; a relive is never taken. The course is fair when the autopilot's median passes 600 m on
# every island and not trivial when the median without steering ends before 300 m.
#
#   tools/playtest/fairness.sh build 20 "0 1 2" 4 | tee fairness.txt
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
seeds=${2:-20}
islands=${3:-"0 1 2 3 4 5 6 7 8"}
jobs=${4:-$(($(nproc) / 2))}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/make-save" complete "$work/base" >/dev/null

# One run: the hub, its play button, the opening show, the mission screen (its back key starts play as its
# button does), then play until the run is over. A run may change island and catch dinosaurs on the way, so
# the wait for its end passes over those states a number of times.
script() {
    cat "$here/into-run.txt"
    echo "$1"
    # A long run changes island and catches dinosaurs many times: each passes these states once.
    for _ in $(seq 1 400); do
        echo "until run.state != Play 108000"
        echo "until run.state != ThemeChange 3000"
        echo "until run.state != SharePause 3000"
    done
    echo "print record.CurDistance"
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One run: island, player, seed -> "island player seed metres" (or "failed"), on a copy of the base save.
one() {
    local island=$1 player=$2 seed=$3
    local save="$work/run-$island-$player-$seed"
    cp -r "$work/base" "$save"
    sqlite3 "$save/prefs.db" "INSERT OR REPLACE INTO prefs(key, value) VALUES ('StartTheme', $island), ('SelectTheme', $island);"
    local steer="# no steering"
    [ "$player" = autopilot ] && steer="autopilot on resume"
    local out d
    out=$(script "$steer" | "$build/playtest" --seed "$seed" --save-dir "$save" - 2>/dev/null || true)
    d=$(sed -n 's/^record.CurDistance=//p' <<<"$out" | tail -n 1)
    if [ -z "$d" ]; then
        echo "island $island, $player, seed $seed: the run did not end as expected:" >&2
        grep -E '^(playtest|  )' <<<"$out" | head -n 6 >&2 || true
        d=failed
    fi
    rm -rf "$save"
    echo "$island $player $seed $d"
}
export -f one script
export build work here

for island in $islands; do
    for player in autopilot none; do
        for seed in $(seq 1 "$seeds"); do echo "$island $player $seed"; done
    done
done | xargs -P "$jobs" -L 1 bash -c 'one "$@"' _ >"$work/results"

printf '%-8s %-10s %-8s %s\n' island player median runs
for island in $islands; do
    for player in autopilot none; do
        runs=$(awk -v i="$island" -v p="$player" '$1 == i && $2 == p { print $3, $4 }' "$work/results" | sort -n | cut -d' ' -f2)
        m=$(grep -v failed <<<"$runs" | median)
        printf '%-8s %-10s %-8s %s\n' "$island" "$player" "$m" "$(tr '\n' ' ' <<<"$runs")"
    done
done
