#!/usr/bin/env bash
# The game's speed and memory on a complete save at 540x960 on the software rasteriser, each figure the median
# of several runs (each island's run, the hub, the launches), printed beside its target and beside the time of
# an empty frame measured in the same way just before it.
#
#   tools/bench/bench.sh [BUILD_DIR] [REPEATS]
#
# Drawn frames: build/playtest --draw, which waits for every frame to be drawn; a frame is the clear, the
# game's whole frame and that wait. Updates and undrawn speed: build/playtest without drawing, whole runs on
# the autopilot from the play button to the end, island changes included, each in wall time and in the CPU time
# of the game's thread (the difference is the machine's load). Launches: the real build/varrolin in
# a window, with a small preloaded probe that notes when the first picture is presented and that clicks the
# hub's play button until a click is answered (its button sound starts). Memory: the peak resident size of
# trips between hub and run, drawn, after 10 and after 100 trips.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
repeats=${2:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/make-save" complete "$work/base" >/dev/null
mkdir -p "$work/empty"

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
field() { sed -n "s/.*\"$1\": \([0-9.]*\).*/\1/p"; }
# A copy of the complete save whose start island is $1.
save() {
    local dir="$work/save-$RANDOM-$RANDOM"
    cp -r "$work/base" "$dir"
    sqlite3 "$dir/prefs.db" "INSERT OR REPLACE INTO prefs(key, value) VALUES ('StartTheme', $1), ('SelectTheme', $1);"
    echo "$dir"
}

# The hub's play button, the opening show, the mission screen (its back key starts play), then play.
to_run() {
    cat tools/playtest/into-run.txt
}

# An empty frame: the same driver drawing a world with nothing in it.
empty_frame() {
    printf 'frames 60\nmark\nframes 600\nstats\n' |
        "$build/playtest" --draw --assets "$work/empty" - 2>/dev/null | field frame_ms_p50
}
empty_line() {
    local e=()
    for _ in $(seq "$repeats"); do e+=("$(empty_frame)"); done
    printf '%s\n' "${e[@]}" | median
}

row() { printf '  %-34s %10s   target %-10s %s\n' "$1" "$2" "$3" "$4"; }
verdict() { awk -v v="$1" -v t="$2" -v op="$3" 'BEGIN { ok = (op == "<=" ? v <= t : v >= t); print ok ? "ok" : "OVER" }'; }

echo "Varrolin bench: $(date -u +%F' '%H:%M) UTC, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "empty frame (clear, empty world, wait): median p50 $(empty_line) ms"

# --- Memory: trips between hub and run, drawn, in the background while the timings run (memory does not
# depend on the machine's load).
trips() {  # count -> peak MB
    local s rss="$work/rss-$1"
    s=$(save 6)
    {
        echo "until scene == EduScene 1200"
        for _ in $(seq "$1"); do
            echo "tap PlayButton"
            echo "until scene == RunScene 1200"
            echo "until run.rate == 0 1800"
            echo "back"
            echo "until run.state == Play 600"
            echo "frames 60"
            echo "tap PauseButton"
            echo "tap QuitButton"
            echo "until scene == EduScene 1200"
            echo "frames 30"
        done
    } >"$work/trips-$1.txt"
    /usr/bin/time -f '%M' -o "$rss" "$build/playtest" --draw --save-dir "$s" "$work/trips-$1.txt" >/dev/null 2>&1 || true
    rm -rf "$s"
    awk '{ printf "%.0f", $1 / 1024 }' "$rss"
}
memory() {
    local empty_rss m1 m10 m100
    printf 'frames 60\n' >"$work/e.txt"
    /usr/bin/time -f '%M' -o "$work/rss-empty" "$build/playtest" --draw --assets "$work/empty" "$work/e.txt" >/dev/null 2>&1 || true
    empty_rss=$(awk '{ printf "%.0f", $1 / 1024 }' "$work/rss-empty")
    m1=$(trips 1)
    m10=$(trips 10)
    m100=$(trips 100)
    {
        echo "Peak memory of trips between hub and run, drawn (MB; measured alongside the timings above):"
        row "peak, 1 trip" "$m1 MB" "< 200" "$(verdict "$m1" 199.999 '<=') (an empty window: $empty_rss MB)"
        row "peak, 10 trips" "$m10 MB" "< 200" "$(verdict "$m10" 199.999 '<=')"
        row "peak, 100 trips" "$m100 MB" "no growth" "$(awk -v a="$m10" -v b="$m100" 'BEGIN { printf "%+d MB from 10 to 100 trips", b - a }')"
    } >"$work/memory.txt"
}
memory &
memory_job=$!

# --- Drawn frames: 10 s of autopilot play on each run island (the ThemeType members 0 to 8, those of the
# island tables), and 10 s of the hub with a few pans.
echo "Drawn frames (ms; median over $repeats runs of each run's p50 and p99):"
drawn() {  # place -> lines of "p50 p99 triangles_max draw_calls_max"
    local place=$1 s out
    for seed in $(seq "$repeats"); do
        if [ "$place" = hub ]; then
            s=$(save 6)
            out=$({
                echo "until scene == EduScene 1200"
                echo "frames 240"
                echo "mark"
                echo "frames 150"
                echo "drag 0.3 0.5 0.7 0.5 30"
                echo "frames 150"
                echo "drag 0.7 0.5 0.3 0.5 30"
                echo "frames 240"
                echo "stats"
            } | "$build/playtest" --draw --seed "$seed" --save-dir "$s" - 2>/dev/null || true)
        else
            s=$(save "$place")
            out=$({
                to_run
                echo "autopilot on resume"
                echo "frames 60"
                echo "mark"
                echo "frames 600"
                echo "stats"
            } | "$build/playtest" --draw --seed "$seed" --save-dir "$s" - 2>/dev/null || true)
        fi
        rm -rf "$s"
        out=$(grep '^{' <<<"$out" | tail -n 1)
        echo "$(field frame_ms_p50 <<<"$out") $(field frame_ms_p99 <<<"$out") $(field triangles_max <<<"$out") $(field draw_calls_max <<<"$out")"
    done
}
worst50=0
worst99=0
for place in 0 1 2 3 4 5 6 7 8 hub; do
    lines=$(drawn "$place")
    p50=$(cut -d' ' -f1 <<<"$lines" | median)
    p99=$(cut -d' ' -f2 <<<"$lines" | median)
    tri=$(cut -d' ' -f3 <<<"$lines" | median)
    calls=$(cut -d' ' -f4 <<<"$lines" | median)
    name=$([ "$place" = hub ] && echo hub || echo "run, island $place")
    printf '  %-16s p50 %7s (<= 9: %-4s)  p99 %7s (<= 16: %-4s)  triangles %6s  draw calls %4s\n' "$name" "$p50" \
        "$(verdict "$p50" 9 '<=')" "$p99" "$(verdict "$p99" 16 '<=')" "$tri" "$calls"
done
echo "empty frame after the drawn frames: median p50 $(empty_line) ms"

# --- Updates and undrawn speed: whole runs, undrawn, on each island, island changes included.
echo "Undrawn whole runs on the autopilot (update ms of every frame from play to the end of the run):"
whole() {  # island seed -> "max_update p50 frames wall_s max_update_cpu cpu_s update_cpu_s"
    local s out
    s=$(save "$1")
    out=$({
        to_run
        echo "autopilot on resume"
        echo "mark"
        for _ in $(seq 1 40); do
            echo "until run.state != Play 108000"
            echo "until run.state != ThemeChange 3000"
            echo "until run.state != SharePause 3000"
        done
        echo "stats"
    } | "$build/playtest" --seed "$2" --save-dir "$s" - 2>/dev/null || true)
    rm -rf "$s"
    out=$(grep '^{' <<<"$out" | tail -n 1)
    echo "$(field update_ms_max <<<"$out") $(field update_ms_p50 <<<"$out") $(field frames <<<"$out") $(field wall_s <<<"$out")" \
        "$(field update_cpu_ms_max <<<"$out") $(field cpu_s <<<"$out") $(field update_cpu_s <<<"$out")"
    # The update that took the most CPU time, and where: kept for the summary below.
    echo "$1 $2 $(sed -n 's/.*"update_worst_cpu": \({[^}]*}\).*/\1/p' <<<"$out")" >>"$work/worst-cpu.txt"
}
worst_cpu_frame() {
    awk 'match($0, /"cpu_ms": [0-9.]+/) { v = substr($0, RSTART + 10, RLENGTH - 10) + 0; if (v >= m) { m = v; l = $0 } }
         END { print l }' "$work/worst-cpu.txt" | tr -d '{}"'
}
all=""
for island in 0 1 2 3 4 5 6 7 8; do
    for seed in $(seq "$repeats"); do all+="$(whole "$island" "$seed")"$'\n'; done
done
all=$(grep -v '^ *$' <<<"$all")
maxes=$(cut -d' ' -f1 <<<"$all")
worst=$(sort -g <<<"$maxes" | tail -n 1)
row "update, worst frame of any run" "$worst ms" "<= 8" "$(verdict "$worst" 8 '<=') (median of the runs' worst $(median <<<"$maxes") ms, median p50 $(cut -d' ' -f2 <<<"$all" | median) ms, $(wc -l <<<"$all") runs)"
# The same in the CPU time of the game's thread: a frame long in wall time but short in CPU time waited for the
# machine (preempted under load); the game's own work is the CPU time.
cpu_maxes=$(cut -d' ' -f5 <<<"$all")
cpu_worst=$(sort -g <<<"$cpu_maxes" | tail -n 1)
row "update CPU time, worst frame" "$cpu_worst ms" "<= 8" "$(verdict "$cpu_worst" 8 '<=') (median of the runs' worst $(median <<<"$cpu_maxes") ms; island, seed and that frame: $(worst_cpu_frame))"
speed=$(awk '{ f += $3; w += $4 } END { printf "%.0f", f / 60 / w }' <<<"$all")
row "undrawn play, times real time" "$speed x" ">= 100" "$(verdict "$speed" 100 '>=') ($(awk '{ f += $3 } END { print f }' <<<"$all") frames, wall time, the playtest's bot included)"
cpu_speed=$(awk '{ f += $3; c += $6 } END { printf "%.0f", f / 60 / c }' <<<"$all")
row "  the same in CPU time" "$cpu_speed x" ">= 100" "$(verdict "$cpu_speed" 100 '>=') (what the machine's load takes away is the difference)"
game_speed=$(awk '{ f += $3; c += $7 } END { printf "%.0f", f / 60 / c }' <<<"$all")
row "  the game's updates alone, CPU" "$game_speed x" ">= 100" "$(verdict "$game_speed" 100 '>=') (without the bot and the driver)"

# --- Launches of the real game.
echo "Launches of build/varrolin (seconds from the start of the process; median over $repeats launches):"
probe="$build/libvarrolin_launch_probe.so"
if [ -f "$probe" ]; then
    xvfb=""
    if [ -z "${DISPLAY:-}" ]; then
        export DISPLAY=":$((90 + RANDOM % 100))"
        Xvfb "$DISPLAY" -screen 0 720x1100x24 -nolisten tcp >/dev/null 2>&1 &
        xvfb=$!
        for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    fi
    launches=""
    for _ in $(seq "$repeats"); do
        s=$(save 6)
        log="$work/launch.txt"
        rm -f "$log"
        VARROLIN_LAUNCH_PROBE="$log" VARROLIN_LAUNCH_T0=$(date +%s%N) SDL_AUDIODRIVER=dummy \
            LD_PRELOAD="$(realpath "$probe")" timeout 60 "$build/varrolin" --save-dir "$s" --size 540x960 \
            >/dev/null 2>&1 || true
        rm -rf "$s"
        [ -f "$log" ] && launches+="$(cat "$log")"$'\n'
    done
    [ -n "$xvfb" ] && kill "$xvfb"
    first=$(sed -n 's/.*first_picture \([0-9.]*\).*/\1/p' <<<"$launches" | median)
    touch=$(sed -n 's/.*touch_answered \([0-9.]*\).*/\1/p' <<<"$launches" | median)
    row "first picture" "$first s" "<= 0.5" "$(verdict "${first/-/99}" 0.5 '<=')"
    row "hub answers a touch" "$touch s" "<= 7" "$(verdict "${touch/-/99}" 7 '<=')"
else
    echo "  (no launch probe in $build)"
fi

wait "$memory_job"
cat "$work/memory.txt"
