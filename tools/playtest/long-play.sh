#!/usr/bin/env bash
# Long autopilot play: run after run from the hub, until at least FRAMES frames of play have passed (30 minutes
# are 108000), on a complete save. build/playtest --watch-course fails the play, and this script with it, when a
# pool runs dry, the behaviour table is full, a course object appears or vanishes in view outside the island
# change, or the game logs any other error.
#
#   tools/playtest/long-play.sh [BUILD_DIR] [FRAMES] [SEED]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
frames=${2:-108000}
seed=${3:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/make-save" complete "$work/save" >/dev/null

# One launch plays one run from the hub and back; launches go on, on the same save, until the frames are in.
{
    cat "$here/into-run.txt"
    echo "mark"
    echo "autopilot on resume"
    # A long run changes island and catches dinosaurs many times: each passes these states once.
    for _ in $(seq 1 400); do
        echo "until run.state != Play $frames"
        echo "until run.state != ThemeChange 3000"
        echo "until run.state != SharePause 3000"
    done
    echo "stats"
    echo "autopilot off"
    echo "print record.CurDistance"
    echo "until run.state == Score 3000"
    echo "frames 120"
    echo "back"
    echo "until scene == EduScene 1200"
} >"$work/run.txt"

played=0
run=0
failed=0
while [ "$played" -lt "$frames" ]; do
    run=$((run + 1))
    status=ok
    out=$("$build/playtest" --watch-course --seed "$((seed + run))" --save-dir "$work/save" "$work/run.txt" 2>&1) ||
        status=failed
    n=$(sed -n 's/^{"frames": \([0-9]*\).*/\1/p' <<<"$out")
    d=$(sed -n 's/^record.CurDistance=//p' <<<"$out")
    played=$((played + ${n:-0}))
    echo "run $run: ${d:-?} m, ${n:-?} frames of play ($played in all): $status"
    grep -E '^(course watch|  error|playtest)' <<<"$out" | sort | uniq -c | sort -rn | head -n 12
    if [ "$status" = failed ]; then
        failed=$((failed + 1))
        # A run that never got into play would loop for ever.
        [ -n "$n" ] || exit 1
    fi
done
if [ "$failed" -eq 0 ]; then
    echo "$played frames of autopilot play: no pool ran dry, the behaviour table never filled, nothing appeared or vanished in view"
else
    echo "$played frames of autopilot play: $failed of $run runs failed"
    exit 1
fi
