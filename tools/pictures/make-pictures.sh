#!/usr/bin/env bash
# Renders the pictures that the game loads (island icons and previews, dinosaur portraits and heads, coin
# machines, abilities, share pictures, posters) into assets/Texture/, and the islands' contact sheets into
# tools/pictures/sheets/. The folders and counts are listed in tools/pictures/texture-cache.json.
#
# The models come first: tools/pictures/make_islands.py and make_hub.py write the island recipes (run them
# again after changing their tables). A dinosaur whose hub model is not there yet is skipped with a message.
set -euo pipefail
cd "$(dirname "$0")/../.."
P=build/pictures
T=assets/Texture
S=tools/pictures/sheets
C="python3 tools/pictures/compose.py"
FONT=$(fc-match -f '%{file}' 'WenQuanYi Micro Hei')
KEYS=(Ice Night China Desert Snow Tiffany SeaSide Volcano Candy)
[ -x "$P" ] || { echo "build/pictures is missing: run make first" >&2; exit 1; }
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
mkdir -p $T/Theme $T/ThemeFornotice $T/Character $T/Head $T/Vending $T/Ability $T/Share $T/Poster $T/PosterView $S
quiet() { "$@" >/dev/null; }

echo "islands: icons and previews"
for t in "${!KEYS[@]}"; do
    k=${KEYS[$t]}
    quiet $P --out $T/Theme/$t.png --size 128 --camera IslandCamera --frames 30 Prefab/Edu/View/$k
    quiet $P --out "$TMP/run_$t.png" --width 540 --height 960 --camera RunCamera --frames 240 Prefab/Theme/$k/view
    $C shrink "$TMP/run_$t.png" $T/ThemeFornotice/$t.png 216 384
done

echo "coin machines"
for t in "${!KEYS[@]}"; do
    for level in 1 2 3; do
        quiet $P --out $T/Vending/$((t * 3 + level - 1)).png --size 192 --transparent --yaw -70 --pitch 12 \
            --frames 1 Prefab/Edu/View/${KEYS[$t]}_machine_$level
    done
done

echo "abilities"
for i in 0 1 2 3 4 5 6 7 8; do
    quiet $P --out $T/Ability/$i.png --size 128 --transparent --yaw -80 --pitch 10 --frames 1 Model/Icon/ability_$i
done

echo "dinosaurs: portraits and heads"
missing=0
for i in $(seq 0 50); do
    id=$(printf '%03d' $i)
    if [ ! -f assets/Prefab/EduCharacter/dino_$id.json ]; then
        missing=$((missing + 1))
        continue
    fi
    quiet $P --out $T/Character/$i.png --size 256 --transparent --yaw -35 --pitch 10 --zoom 1.25 Prefab/EduCharacter/dino_$id
    quiet $P --out $T/Head/$i.png --size 128 --transparent --yaw -30 --pitch 8 --zoom 1.7 --focus 0.62 \
        Prefab/EduCharacter/dino_$id
done
[ $missing -eq 0 ] || echo "  skipped $missing dinosaurs whose hub model (Prefab/EduCharacter/dino_NNN) is not made yet"

echo "share pictures and posters"
url=$(python3 -c "import json;print(json.load(open('assets/DataConfig/Data Balance Config.json'))['EvaluateUrl'])")
quiet $P --out "$TMP/url.png" --text "$url" --font "$FONT" --font-size 22
$C plate "$TMP/url.png" $T/Share/0.png 512 64 '#fff6e0' '#5a3a1e'
quiet $P --out $T/Share/1.png --width 512 --height 256 --transparent --yaw -90 --pitch 0 --zoom 1.3 --frames 1 Model/Edu/Logo_en
quiet $P --out $T/Share/2.png --width 512 --height 256 --transparent --yaw -90 --pitch 0 --zoom 1.3 --frames 1 Model/Edu/Logo_zh
# Five posters: the islands a new player meets first, with the logo over the sky.
p=0
for t in 6 1 2 7 8; do
    $C shrink "$TMP/run_$t.png" "$TMP/poster.png" 360 640
    $C shrink $T/Share/2.png "$TMP/logo.png" 320 160
    $C over "$TMP/poster.png" "$TMP/logo.png" $T/Poster/$p.png 20 12
    $C shrink $T/Poster/$p.png $T/PosterView/$p.png 90 160
    p=$((p + 1))
done

echo "contact sheets"
views=$(for k in SeaSide Night Tiffany China Ice Volcano Snow Desert Candy; do echo Prefab/Theme/$k/view; done)
quiet $P --out $S/run-islands.png --width 270 --height 480 --columns 9 --camera RunCamera --frames 240 $views
quiet $P --out $S/hub-islands.png --size 200 --columns 10 --camera IslandCamera --frames 30 \
    $(for k in "${KEYS[@]}" Subside; do echo Prefab/Edu/View/$k; done)
quiet $P --out "$TMP/hub.png" --width 540 --height 960 --camera HubCamera --frames 60 Prefab/Edu/hub_view
$C shrink "$TMP/hub.png" $S/hub.png 360 640
quiet $P --out $S/machines.png --size 96 --columns 9 --transparent --yaw -70 --pitch 12 --frames 1 \
    $(for l in 1 2 3; do for k in "${KEYS[@]}"; do echo Prefab/Edu/View/${k}_machine_$l; done; done)
echo "done"
