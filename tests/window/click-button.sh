#!/usr/bin/env bash
# build/varrolin in a real window under a bare X server: the showcase scene (tests/fixtures/showcase) is drawn,
# and a real mouse press (xdotool) presses its button, which then lets go. Pictures go to $OUT (default
# build/window/click-button).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD:-build}
# shellcheck source=tests/window/lib.sh
source tests/window/lib.sh

# Mean brightness 0..1 of the box of picture pixels around the button.
button() { convert "$out/$1.png" -crop "80x40+$((bx - 40))+$((by - 20))" -colorspace Gray -format '%[fx:mean]' info:; }

start_display
start_game "$build/varrolin" --assets tests/fixtures/showcase --save-dir "$save" --size 540x960
wait_until "the showcase scene" 30 is_drawn
sleep 1 # the panel's pop-in ends

# The button sits 200 of 960 picture pixels below the top, in the middle.
bx=$((WIDTH / 2))
by=$((HEIGHT * 200 / 960))
shoot before
# shellcheck disable=SC2046
xdotool mousemove $(at 270 200) sleep 0.3 mousedown 1 sleep 0.6
shoot pressed
xdotool mouseup 1 sleep 0.6
shoot after

before=$(button before)
pressed=$(button pressed)
after=$(button after)
echo "window ${WIDTH}x${HEIGHT}; picture brightness $(brightness "$out/before.png"); button $before, pressed $pressed, released $after"
stop_game
awk -v b="$before" -v p="$pressed" 'BEGIN { exit !(p < b - 0.05) }' || fail "the press did not show"
awk -v b="$before" -v a="$after" 'BEGIN { d = a - b; exit !(d < 0.03 && d > -0.03) }' || fail "the button did not come back"
echo "1 passed, 0 failed"
