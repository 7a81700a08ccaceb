#!/usr/bin/env bash
# The tour: plays the game offscreen with build/playtest and writes a picture of each screen and each island
# to a folder (default build/tour), for a machine with no display. `make tour` runs it.
#   tools/tour/tour.sh [BUILD_DIR [OUT_DIR]]
# The numbered scripts beside this one play a first launch, the hub, a party, a run and an island change; then
# each island is shown in the hub and played, from a complete save.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath "${1:-$root/build}")
out=$(realpath -m "${2:-$root/build/tour}")
mkdir -p "$out"
rm -f "$out"/*.png
scripts=$(mktemp -d)
trap 'rm -rf "$scripts"' EXIT

# The islands in the order of the hub's list; the list opens on the candy island, entry 8.
islands=(seaside moonlit mint bamboo glacier volcano snowfir dune candy sunken)
for k in "${!islands[@]}"; do
    name=${islands[$k]}
    {
        echo "# save: complete"
        echo "until scene == EduScene 1200"
        echo "until hub.state == Level0 600"
        echo "until layer.LoadingLayer == 0 600"
        echo "tap NewIslandButton"
        echo "until hub.state == Level1 120"
        if [ "$k" -eq 9 ]; then echo "tap Island9"; fi
        for ((j = 7; j >= k; j--)); do echo "tap Island$j"; done
        echo "frames 90"
        echo "shot $((40 + 2 * k))-island-$name.png"
        # The sunken ruins have no run to start. The complete save starts on the seaside, which then has no
        # select button.
        if [ "$name" != sunken ]; then
            if [ "$k" -ne 0 ]; then echo "tap SelectButton"; fi
            echo "frames 10"
            echo "tap PlayButton"
            echo "until layer.StartShowMissionLayer == 1 1200"
            echo "tap BackGameButton"
            echo "until run.state == Play 300"
            echo "autopilot on resume"
            echo "frames 600"
            echo "shot $((41 + 2 * k))-run-$name.png"
        fi
    } >"$scripts/island-$k.txt"
done

cd "$out"
for script in "$root"/tools/tour/[0-9]*.txt "$scripts"/island-*.txt; do
    PLAY_SHOTS="$out" "$root/tests/play/run-script.sh" "$build" "$script" >"$scripts/log" 2>&1 || {
        cat "$scripts/log"
        echo "tour: $(basename "$script") failed"
        exit 1
    }
done
echo "tour: $(ls "$out"/*.png | wc -l) pictures in $out"
