#!/usr/bin/env bash
# build/varrolin in a real window under a bare X server, on a save that opens in the hub: the back key (Escape)
# brings up the desktop's question box; "No" (its Escape) leaves the game playing, "Yes" (its Return) quits it
# cleanly. Pictures go to $OUT (default build/window/exit-question).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD:-build}
# shellcheck source=tests/window/lib.sh
source tests/window/lib.sh

# The question box: a top window titled "Varrolin" other than the game's (its title is only in _NET_WM_NAME,
# which xwininfo reads and xdotool's search does not).
question() {
    xwininfo -root -children | awk -v game="$(printf '0x%x' "$game_window")" \
        '$2 == "\"Varrolin\":" && $1 != game { print $1; exit }'
}
# Presses the back key every 3 s (it does nothing while the hub still loads) until the question box is up;
# echoes its window id.
ask() {
    local end=$((SECONDS + 60)) q="" tries=0
    while [ -z "$q" ]; do
        [ "$SECONDS" -lt "$end" ] || fail "no question box within 60 s of pressing the back key"
        if [ $((tries % 10)) = 0 ]; then xdotool windowfocus --sync "$game_window" key Escape; fi
        tries=$((tries + 1))
        sleep 0.3
        q=$(question || true)
    done
    echo "$q"
}

"$build/make-save" hub "$save" >/dev/null
start_display
start_game "$build/varrolin" --save-dir "$save" --size 540x960
game_window=$(xdotool search --name '^Varrolin$' | head -n 1)
wait_until "the first picture" 60 is_drawn

q=$(ask)
import -window root "$out/question.png"
xdotool windowfocus --sync "$q" key Escape
sleep 1
[ -z "$(question)" ] || fail "the question box stayed up after No"
kill -0 "$game" 2>/dev/null || fail "the game ended on No"
shoot after-no

q=$(ask)
xdotool windowfocus --sync "$q" key Return
end=$((SECONDS + 15))
while kill -0 "$game" 2>/dev/null; do
    [ "$SECONDS" -lt "$end" ] || fail "the game did not end within 15 s of Yes"
    sleep 0.3
done
finish_game "after Yes"
echo "1 passed, 0 failed"
