#!/usr/bin/env bash
# `cmake --install` into a temporary prefix, then the installed game is started from that prefix (another
# working folder, no source tree to fall back on) in a window under a bare X server: it must find its assets
# and draw the loading screen. The desktop entry and the icon must be in place.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD:-build}
prefix=$(mktemp -d)
save=$(mktemp -d)
display=":$((90 + RANDOM % 100))"
xvfb=""
game=""
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$prefix" "$save"
}
trap cleanup EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/varrolin share/varrolin/assets/Scene/AppLoaddingScene.json share/applications/varrolin.desktop \
    share/icons/hicolor/256x256/apps/varrolin.png; do
    [ -e "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done

Xvfb "$display" -screen 0 720x1100x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

(cd / && exec "$prefix/bin/varrolin" --save-dir "$save" --size 540x960) >"$save/game.log" 2>&1 &
game=$!
window=$(timeout 20 xdotool search --sync --name Varrolin | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"
sleep 3
import -window root "$save/shot.png"
scene=$(convert "$save/shot.png" -crop "${WIDTH}x${HEIGHT}+$X+$Y" -colorspace Gray -format "%[fx:mean]" info:)
kill -TERM "$game"
wait "$game" || true
game=""
echo "installed game: picture brightness $scene"
if ! awk -v s="$scene" 'BEGIN { exit !(s > 0.3) }'; then
    echo "the installed game drew nothing"
    cat "$save/game.log"
    exit 1
fi
