#!/usr/bin/env bash
# Runs one whole-game script through build/playtest, as ctest does for every tests/play/*.txt.
#   run-script.sh BUILD_DIR SCRIPT
# Two comment lines steer it:
#   # save: KIND      starts from a save made by build/make-save KIND (tutorial, hub, half, complete)
#   # restart         ends one launch of the game; the next part runs on the same save, as a player
#                     who quit and came back
# Any other playtest option can follow "# options:" (e.g. --seed 7).
set -euo pipefail
build=$1
script=$2
save=$(mktemp -d)
parts=$(mktemp -d)
trap 'rm -rf "$save" "$parts"' EXIT

kind=$(sed -n 's/^# save: *\([a-z]*\).*/\1/p' "$script" | head -n 1)
options=$(sed -n 's/^# options: *//p' "$script" | head -n 1)
if [ -n "$kind" ]; then "$build/make-save" "$kind" "$save" >/dev/null; fi

awk -v dir="$parts" 'BEGIN { n = 0 } /^# restart/ { n++; next } { print > (dir "/" n ".txt") }' "$script"
for part in $(ls "$parts" | sort -n); do
    # shellcheck disable=SC2086
    "$build/playtest" --save-dir "$save" $options "$parts/$part" || {
        echo "$(basename "$script"): launch $((${part%.txt} + 1)) failed"
        exit 1
    }
done
