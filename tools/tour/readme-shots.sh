#!/usr/bin/env bash
# Remakes the README's screenshots in docs/ from the tour's pictures (run `make tour` first), at half size.
#   tools/tour/readme-shots.sh [TOUR_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
tour=${1:-$root/build/tour}
mkdir -p "$root/docs"
while read -r from to; do
    convert "$tour/$from" -resize 50% -strip -colors 256 "PNG8:$root/docs/$to"
done <<'LIST'
03-tutorial-run.png tutorial.png
32-run-queue.png run.png
51-run-volcano.png volcano.png
14-hub-island.png hub.png
06-tutorial-catch.png new-dinosaur.png
20-party-race.png party.png
LIST
ls -l "$root/docs"/*.png
