#!/usr/bin/env bash
# Runs one whole-game script through build/playtest, as ctest does for every tests/play/*.txt.
#   run-script.sh BUILD_DIR SCRIPT
# Two comment lines steer it:
#   # save: KIND      starts from a save made by build/make-save KIND (tutorial, hub, half, complete)
#   # restart         ends one launch of the game; the next part runs on the same save, as a player
#                     who quit and came back
# Any other playtest option can follow "# options:" (e.g. --seed 7).
# The game runs in a folder of its own, so the pictures of "shot NAME.png" lines land there and go with it;
# PLAY_SHOTS=DIR keeps them in DIR instead.
set -euo pipefail
build=$(realpath "$1")
script=$(realpath "$2")
save=$(mktemp -d)
parts=$(mktemp -d)
scratch=$(mktemp -d)
trap 'rm -rf "$save" "$parts" "$scratch"' EXIT
shots=$scratch
if [ -n "${PLAY_SHOTS:-}" ]; then
    mkdir -p "$PLAY_SHOTS"
    shots=$(realpath "$PLAY_SHOTS")
fi

kind=$(sed -n 's/^# save: *\([a-z]*\).*/\1/p' "$script" | head -n 1)
options=$(sed -n 's/^# options: *//p' "$script" | head -n 1)
if [ -n "$kind" ]; then "$build/make-save" "$kind" "$save" >/dev/null; fi

awk -v dir="$parts" 'BEGIN { n = 0 } /^# restart/ { n++; next } { print > (dir "/" n ".txt") }' "$script"
for part in $(ls "$parts" | sort -n); do
    # shellcheck disable=SC2086
    (cd "$shots" && "$build/playtest" --save-dir "$save" $options "$parts/$part") || {
        echo "$(basename "$script"): launch $((${part%.txt} + 1)) failed"
        exit 1
    }
done
