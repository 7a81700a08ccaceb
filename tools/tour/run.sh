#!/usr/bin/env bash
# `make run`: starts the game in a window. Where there is no display, or the window cannot open, it says so
# and names `make tour`, which plays the game offscreen and writes its pictures.
#   tools/tour/run.sh BUILD_DIR [GAME ARGS...]
set -uo pipefail
build=$1
shift
tour="No window here: \`make tour\` plays the game offscreen and writes a picture of each screen and island to build/tour/."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Neither DISPLAY nor WAYLAND_DISPLAY is set. $tour" >&2
    exit 1
fi
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
"$build/varrolin" "$@" 2> >(tee "$errors" >&2)
status=$?
wait
if [ "$status" -ne 0 ] && grep -qE "No display|Cannot (open|create) a|window|OpenGL ES" "$errors"; then
    echo "$tour" >&2
fi
exit "$status"
