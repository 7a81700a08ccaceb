#!/usr/bin/env bash
# `cmake --install` into a temporary prefix, then the installed game is started from that prefix (another
# working folder, no source tree to fall back on) in a window under a bare X server: it must find its assets
# and draw the loading screen. The desktop entry and the icon must be in place.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD:-build}
# shellcheck source=tests/window/lib.sh
source tests/window/lib.sh
prefix=$(mktemp -d)
trap 'stop_all; rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/varrolin share/varrolin/assets/Scene/AppLoaddingScene.json share/applications/varrolin.desktop \
    share/icons/hicolor/256x256/apps/varrolin.png; do
    [ -e "$prefix/$f" ] || fail "not installed: $f"
done
grep -q '^Exec=varrolin' "$prefix/share/applications/varrolin.desktop" || fail "the desktop entry does not start varrolin"

start_display
here=$PWD
cd /
start_game "$prefix/bin/varrolin" --save-dir "$save" --size 540x960
cd "$here"
wait_until "the installed game's loading screen" 30 is_drawn
echo "installed game: $(is_drawn)"
stop_game
echo "1 passed, 0 failed"
