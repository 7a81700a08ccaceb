#!/usr/bin/env bash
# build/varrolin in a real window under a bare X server, on an empty save, played with a real mouse: the
# loading screen shows, the tutorial's run begins with its panels, a drag to the right and one to the left
# steer the dinosaur, the pause button pauses and the resume button resumes, and when the queue has been
# steered off the island (past the lesson's first stretch) the free relive brings it back. Every step waits
# for what the picture shows, and a step that does not come fails naming what it awaited and what it found.
# Pictures go to $OUT (default build/window/play-tutorial).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD:-build}
# shellcheck source=tests/window/lib.sh
source tests/window/lib.sh

# What the pictures hold. Each check echoes its finding and succeeds when it holds for the picture $shot.
# The loading screen: sky above, sea in the middle.
is_loading() {
    local top mid
    top=$(rgb "$shot" 0 0 540 200)
    mid=$(rgb "$shot" 100 400 340 200)
    echo "top $top, middle $mid"
    is_drawn >/dev/null && is_rgb "$top" 'b > r + 60' && is_rgb "$mid" 'b > r + 20'
}
# The run with its panels: sand in the middle, the coin and distance panels and the pause button over it (the
# distance panel comes once the opening's UFO has set the dinosaur down).
is_run() {
    local mid coin distance pause
    mid=$(rgb "$shot" 100 400 340 200)
    coin=$(rgb "$shot" 60 40 100 20)
    distance=$(rgb "$shot" 370 45 20 15)
    pause=$(rgb "$shot" 478 38 24 24)
    echo "middle $mid, coin panel $coin, distance panel $distance, pause button $pause"
    is_rgb "$mid" 'r > 200 && r > b + 50' && is_rgb "$coin" 'r > 200 && r > b + 40' &&
        is_rgb "$distance" 'r > 240 && b > 190 && r > b + 30' && is_rgb "$pause" 'r > b + 10' && ! is_panel >/dev/null
}
# A panel over the run: its cream inside the left edge, where neither the pause nor the relive screen has a
# button.
is_panel() {
    local box
    box=$(rgb "$shot" 64 570 28 100)
    echo "panel $box"
    is_rgb "$box" 'r > 235 && g > 220 && b > 190'
}
# The row of the panel's yellow main button (resume, relive), found down a column clear of its text.
yellow_button_y() {
    convert "$1" -crop "$((WIDTH * 10 / 540))x$((HEIGHT * 800 / 960))+$((WIDTH * 380 / 540))+$((HEIGHT * 100 / 960))" \
        +repage -scale '1x800!' -depth 16 txt:- |
        awk -F'[,:() ]+' 'NR > 1 { r = $3 / 65535; g = $4 / 65535; b = $5 / 65535
                if (r > 0.9 && g > 0.6 && g < 0.85 && b < 0.3) { n++; s += $2 } }
            END { if (n < 10) exit 1; printf "%d\n", 100 + s / n }'
}
# The free relive: the panel with its red heart.
is_relive() {
    local side heart
    side=$(rgb "$shot" 70 300 120 100)
    heart=$(rgb "$shot" 240 320 60 60)
    echo "panel $side, heart $heart"
    is_rgb "$side" 'r > 235 && g > 220 && b > 190' && is_rgb "$heart" 'r > g + 80'
}
# "R G B" against an awk condition on r, g and b.
is_rgb() {
    # shellcheck disable=SC2086
    set -- $1 "$2"
    awk -v r="$1" -v g="$2" -v b="$3" "BEGIN { exit !($4) }"
}

# Where the dinosaur stands: the mean column of its bright green in the band of the course where the queue
# runs, in picture pixels, and how many pixels of it there are.
dino_x() {
    convert "$1" -crop "$((WIDTH * 340 / 540))x$((HEIGHT * 280 / 960))+$((WIDTH * 100 / 540))+$((HEIGHT * 420 / 960))" \
        +repage -resize '170x140!' -fx '(g > r + 0.12 && g > b + 0.4 && g > 0.66) ? 1 : 0' -scale '170x1!' \
        -depth 16 txt:- |
        awk -F'[,:() ]+' 'NR > 1 { v = $3 / 65535; m += v; s += v * $1 }
            END { if (m < 0.3) { print "none 0"; exit 1 } printf "%d %.1f\n", 100 + 2 * s / m, m }'
}
# Succeeds once the dinosaur stands at least 25 pixels to the given side (left or right) of column FROM.
dino_moved() {
    local side=$1 from=$2 now
    now=$(dino_x "$shot") || { echo "no dinosaur in view"; return 1; }
    echo "the dinosaur at column ${now% *}, from $from"
    if [ "$side" = right ]; then [ "${now% *}" -ge $((from + 25)) ]; else [ "${now% *}" -le $((from - 25)) ]; fi
}

start_display
start_game "$build/varrolin" --save-dir "$save" --size 540x960
echo "window ${WIDTH}x${HEIGHT} at $X,$Y on $DISPLAY"

wait_until "the loading screen" 60 is_loading
cp "$shot" "$out/1-loading.png"
echo "loading screen: $(is_loading)"

wait_until "the tutorial's run with its coin panel and pause button" 120 is_run
cp "$shot" "$out/2-run.png"
echo "tutorial run: $(is_run)"

# Steering: the drag is measured where the finger moves, low on the screen, clear of every button.
start=$(dino_x "$shot") || fail "no dinosaur in view at the start of the run"
drag 270 820 350 820 10
wait_until "a drag to the right to steer the dinosaur right" 15 dino_moved right "${start% *}"
cp "$shot" "$out/3-steered-right.png"
right=$(dino_x "$shot")
drag 270 820 190 820 10
wait_until "a drag to the left to steer the dinosaur left" 15 dino_moved left "${right% *}"
cp "$shot" "$out/4-steered-left.png"
left=$(dino_x "$shot")
echo "steering: the dinosaur at column ${start% *}, after the drag right ${right% *}, after the drag left ${left% *}"

tap 490 50
wait_until "the pause screen after a click on the pause button" 15 is_panel
cp "$shot" "$out/5-paused.png"
resume=$(yellow_button_y "$shot") || fail "no resume button on the pause screen (picture: $out/5-paused.png)"
tap 385 "$resume"
wait_until "the run again after a click on the resume button" 15 is_run
echo "pause and resume: done"

# Steered hard off the island the queue drops into the sea, and the free relive is offered. Over the lesson's
# first stretch the head is kept on the sand, so the swipe is made again until the relive shows.
steered_off() {
    is_relive && return 0
    drag 100 820 530 820 15
    return 1
}
wait_until "the free relive once the queue has been steered into the sea" 90 steered_off
cp "$shot" "$out/6-relive.png"
relive=$(yellow_button_y "$shot") || fail "no relive button on the relive screen (picture: $out/6-relive.png)"
tap 385 "$relive"
wait_until "the run again after a click on the relive button" 30 is_run
cp "$shot" "$out/7-relived.png"
echo "free relive: done"

stop_game
rows=$(sqlite3 "$save/prefs.db" 'select count(*) from prefs') || fail "the save does not open"
[ "$rows" -gt 0 ] || fail "the save holds nothing"
echo "the save opens and holds $rows values"
echo "1 passed, 0 failed"
