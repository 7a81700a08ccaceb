#!/usr/bin/env bash
# build/varrolin in a real window under a bare X server: the showcase scene (tests/fixtures/showcase) is drawn,
# and a real mouse press (xdotool) presses its button, which then lets go. Pictures go to $OUT (default a
# temporary folder) for looking at.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD:-build}
out=${OUT:-$(mktemp -d)}
mkdir -p "$out"
save=$(mktemp -d)
display=":$((90 + RANDOM % 100))"

Xvfb "$display" -screen 0 720x1100x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
game=""
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -rf "$save"
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

"$build/varrolin" --assets tests/fixtures/showcase --save-dir "$save" --size 540x960 >"$out/game.log" 2>&1 &
game=$!
window=$(timeout 20 xdotool search --sync --name Varrolin | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"  # X Y WIDTH HEIGHT of the window
sleep 2  # the panel pops in

# Mean brightness (0..1) of a box around a point of the window, in a screenshot of the whole screen.
brightness() {
    convert "$1" -crop "80x40+$((X + $2 - 40))+$((Y + $3 - 20))" -colorspace Gray -format "%[fx:mean]" info:
}
shoot() { import -window root "$out/$1.png"; }

# The button sits 200 of 960 picture pixels below the top, in the middle.
bx=$((WIDTH / 2))
by=$((HEIGHT * 200 / 960))
shoot before
xdotool mousemove "$((X + bx))" "$((Y + by))"
sleep 0.3
xdotool mousedown 1
sleep 0.6
shoot pressed
xdotool mouseup 1
sleep 0.6
shoot after

before=$(brightness "$out/before.png" "$bx" "$by")
pressed=$(brightness "$out/pressed.png" "$bx" "$by")
after=$(brightness "$out/after.png" "$bx" "$by")
scene=$(convert "$out/before.png" -crop "${WIDTH}x${HEIGHT}+$X+$Y" -colorspace Gray -format "%[fx:mean]" info:)
echo "window ${WIDTH}x${HEIGHT}; picture brightness $scene; button $before, pressed $pressed, released $after"

kill -TERM "$game"
wait "$game" && status=0 || status=$?
game=""
fail=0
awk -v s="$scene" 'BEGIN { exit !(s > 0.3) }' || { echo "the picture is not drawn"; fail=1; }
awk -v b="$before" -v p="$pressed" 'BEGIN { exit !(p < b - 0.05) }' || { echo "the press did not show"; fail=1; }
awk -v b="$before" -v a="$after" 'BEGIN { d = a - b; exit !(d < 0.03 && d > -0.03) }' ||
    { echo "the button did not come back"; fail=1; }
[ "$status" -eq 0 ] || { echo "the game exited with $status"; fail=1; }
if grep -q '\[error\]' "$out/game.log"; then echo "the game logged errors:"; grep '\[error\]' "$out/game.log"; fail=1; fi
[ "$fail" -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit "$fail"
