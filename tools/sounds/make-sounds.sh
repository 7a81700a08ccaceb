#!/usr/bin/env bash
# Makes every sound of the game into assets/Sound/, named by sound id, and the audio configuration
# assets/Sound/AudioConfig.json that lists them:
#   music      GameEdu (hub), GameMain (run), GameCandy (candy island run): the ABC scores in music/,
#              rendered through abc2midi and FluidSynth with the FluidR3 General MIDI instruments, looped
#   ambiences  Environment and Environment0..8 (one per run island, by theme number): SoX noise recipes
#   effects    UIMain, GameStop, GameOver (short ABC jingles), UIButton, CharacterStart, CharacterRun,
#              CharacterDrop, CharacterHitStone, CharacterVoice: SoX recipes
#   voices     Voice1..Voice50, one per dinosaur type from the table voices.tsv (type 0 uses Voice35)
# Every loop is cut at its period and cross-faded so that its end runs on into its start; the script
# measures each seam and fails when one clicks. Effects peak at -3 dBFS, voices are levelled to one RMS
# under that peak, music to -20 dBFS RMS and ambiences to -24 dBFS RMS, beneath it.
# Usage: tools/sounds/make-sounds.sh  (or `make sounds`). Installs what tools/deps/sound-packages.txt lists.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
out="$root/assets/Sound"
sf2=/usr/share/sounds/sf2/FluidR3_GM.sf2

install_tools() {
    mapfile -t wanted < <(grep -vE '^\s*(#|$)' "$root/tools/deps/sound-packages.txt")
    command -v dpkg-query >/dev/null 2>&1 || return 0
    local missing=() p
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    DEBIAN_FRONTEND=noninteractive $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
install_tools
for tool in abc2midi fluidsynth sox soxi oggenc; do
    command -v "$tool" >/dev/null || { echo "make-sounds: $tool is missing" >&2; exit 1; }
done
[ -f "$sf2" ] || { echo "make-sounds: $sf2 is missing" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
RANDOM=20261229 # the scattered events of the ambiences are the same on every run
export SOX_OPTS="-R" # and so are sox's noise and dither

# ---------------------------------------------------------------------------------------------------------
# Measuring

# figure FILE LABEL: the whole-file figure of `sox stats` (its first column, over all channels).
figure() { sox "$1" -n stats 2>&1 | awk -v k="$2" 'index($0, k) == 1 { sub(k, ""); print $1; exit }'; }
samples() { soxi -s "$1"; }
rate() { soxi -r "$1"; }

# seam_check FILE NAME: plays the loop twice and compares the high-frequency peak in 10 ms around the
# join with the same measure at 47 other places of the loop. A click is broadband, so it stands out at
# the top of the spectrum even over noise. Also gives the RMS of the half second around the join against
# that of the whole loop, to show a swell or a dip. Fails when the join's peak passes the loudest
# elsewhere by more than 1.5 dB.
seam_check() {
    local f="$1" name="$2" n r j seam worst pos i hp v rs ra
    n=$(samples "$f"); r=$(rate "$f")
    hp=$(( r / 3 < 10000 ? r / 3 : 10000 ))
    j="$work/joined.wav"
    sox "$f" "$f" "$j"
    # Filtered whole, before cutting, so that no window starts with the filter's own step.
    sox "$j" "$work/joined-hp.wav" highpass "$hp"
    hfpeak() { sox "$work/joined-hp.wav" -n trim "$(($1 - r / 200))s" "$((r / 100))s" stats 2>&1 | awk '/^Pk lev dB/ { print $4; exit }'; }
    seam=$(hfpeak "$n")
    worst=-200
    for ((i = 1; i < 48; i++)); do
        v=$(hfpeak $(( n * i / 48 )))
        worst=$(awk -v a="$worst" -v b="$v" 'BEGIN { print (b != "-inf" && b > a ? b : a) }')
    done
    rs=$(sox "$j" -n trim "$((n - r / 4))s" "$((r / 2))s" stats 2>&1 | awk '/^RMS lev dB/ { print $4; exit }')
    ra=$(figure "$f" "RMS lev dB")
    printf '  seam %-18s peak above %5s Hz: join %7s dB, elsewhere up to %7s dB; rms at join %6s dB, loop %6s dB\n' \
        "$name" "$hp" "$seam" "$worst" "$rs" "$ra"
    awk -v s="$seam" -v w="$worst" 'BEGIN { exit !(s == "-inf" || s <= w + 1.5) }' || { echo "make-sounds: $name clicks at its loop point" >&2; exit 1; }
}

# ---------------------------------------------------------------------------------------------------------
# Shaping

# make_loop IN OUT START PERIOD XFADE SHAPE: OUT is PERIOD samples of IN from START, whose first XFADE
# samples are faded in while the XFADE samples that follow the period in IN fade out over them. The last
# sample of OUT is then followed, on looping, by exactly the sample that followed it in IN.
# SHAPE is sox's fade shape: t (linear) for material that repeats itself, q (equal power) for noise.
make_loop() {
    local in="$work/loop-in.wav" o="$2" s="$3" p="$4" x="$5" shape="$6"
    sox "$1" "$in" gain -n -6 # room for the overlap
    sox "$in" "$work/head.wav" trim "${s}s" "${x}s" fade "$shape" "${x}s" 0
    sox "$in" "$work/tail.wav" trim "$((s + p))s" "${x}s" fade "$shape" 0 "${x}s" "${x}s"
    sox "$in" "$work/body.wav" trim "$((s + x))s" "$((p - x))s"
    sox -m -v 1 "$work/head.wav" -v 1 "$work/tail.wav" "$work/joint.wav"
    sox "$work/joint.wav" "$work/body.wav" "$o"
}

# level IN OUT RMS PEAK: gain so that the RMS level is RMS dBFS, less if the peak would pass PEAK dBFS.
level() {
    local rms pk g
    rms=$(figure "$1" "RMS lev dB"); pk=$(figure "$1" "Pk lev dB")
    g=$(awk -v r="$rms" -v p="$pk" -v tr="$3" -v tp="$4" 'BEGIN { a = tr - r; b = tp - p; print (a < b ? a : b) }')
    sox "$1" "$2" gain "$g"
}

# ogg IN ID QUALITY: the committed clip.
# A fixed stream serial keeps a remade clip byte for byte the same when nothing in its recipe changed.
ogg() { oggenc -Q -s 7411 -q "$3" -o "$out/$2.ogg" "$1"; }

# ---------------------------------------------------------------------------------------------------------
# Music

# triple ABC: the score with every voice played three times and three bars of rest for the release,
# so that the middle pass has the first pass's ringing at its start and the third pass's onset after it.
triple() {
    awk '
        /^V:/ { v++; name[v] = $0; next }
        v == 0 { print; next }
        /^%/ { dir[v] = dir[v] $0 "\n"; next }
        /^[A-Za-z]:/ { dir[v] = dir[v] $0 "\n"; next }
        { mus[v] = mus[v] $0 "\n" }
        END {
            for (i = 1; i <= v; i++) {
                print name[i]; printf "%s", dir[i]
                printf "%s%s%s", mus[i], mus[i], mus[i]
                print "z8 | z8 | z8 |"
            }
        }' "$1"
}
# bars ABC: the number of bars of the first voice.
bars() { awk '/^V:/ { v++; next } v == 1 && !/^%/ && !/^[A-Za-z]:/ { n += gsub(/\|/, "|") } END { print n }' "$1"; }
tempo() { awk -F= '/^Q:/ { print $2; exit }' "$1"; }

# render ABC WAV: 48 kHz stereo; at the scores' tempi a bar is a whole number of FluidSynth's 64-sample
# blocks, so the three passes fall on the same sample grid.
render() {
    local base="$work/$(basename "$1" .abc)"
    triple "$1" > "$base.abc"
    abc2midi "$base.abc" -o "$base.mid" -silent >/dev/null
    fluidsynth -ni -q -g 0.5 -r 48000 -O s16 -T wav -F "$2" "$sf2" "$base.mid" >/dev/null
}

music() {
    local id="$1" src="$here/music/$1.abc" nb bpm period
    nb=$(bars "$src"); bpm=$(tempo "$src")
    period=$(( nb * 4 * 60 * 48000 / bpm ))
    render "$src" "$work/$id-3.wav"
    make_loop "$work/$id-3.wav" "$work/$id-loop.wav" "$period" "$period" 4800 t
    level "$work/$id-loop.wav" "$work/$id.wav" -20 -1.5
    ogg "$work/$id.wav" "$id" 3
    echo "music $id: $nb bars at $bpm a minute, $(awk -v p="$period" 'BEGIN { printf "%.2f", p / 48000 }') s"
}

# jingle ABC ID: a one-shot score, rendered once with its ringing kept, at 32 kHz mono.
jingle() {
    local base="$work/$2"
    abc2midi "$1" -o "$base.mid" -silent >/dev/null
    fluidsynth -ni -q -g 0.5 -r 48000 -O s16 -T wav -F "$base-r.wav" "$sf2" "$base.mid" >/dev/null
    sox "$base-r.wav" -c 1 -r 32000 "$base-t.wav" silence 1 1s -60d reverse silence 1 0.005 -55d reverse
    sox "$base-t.wav" "$base.wav" fade 0 -0 0.05 gain -n -3
    ogg "$base.wav" "$2" 2
}

# ---------------------------------------------------------------------------------------------------------
# SoX building blocks (32 kHz mono unless said)

SR=32000
# syn OUT synth ... EFFECTS...: sox's generators give full scale, so 10 dB come off before the first
# effect, where filters and bends would otherwise clip.
syn() {
    local o="$1" a args=() done=0; shift
    for a in "$@"; do
        if [ $done -eq 0 ] && [[ "$a" =~ ^(gain|bend|tremolo|lowpass|highpass|bandpass|equalizer|overdrive|fade|pad|trim|repeat)$ ]]; then
            args+=(gain -10); done=1
        fi
        args+=("$a")
    done
    [ $done -eq 1 ] || args+=(gain -10)
    sox -n -r "$SR" -c 1 -b 16 "$o" "${args[@]}"
}

# scatter OUT LENGTH MINGAP MAXGAP MAKER...: a track of LENGTH seconds with events made by
# `MAKER... FILE` laid one after another with random gaps of MINGAP..MAXGAP seconds.
scatter() {
    local o="$1" len="$2" lo="$3" hi="$4"; shift 4
    local t=0 k=0 list=() gap d
    while :; do
        rnd gap "$lo" "$hi"
        "$@" "$work/ev$k.wav"
        d=$(soxi -D "$work/ev$k.wav")
        awk -v t="$t" -v g="$gap" -v d="$d" -v l="$len" 'BEGIN { exit !(t + g + d < l) }' || break
        sox "$work/ev$k.wav" "$work/evp$k.wav" pad "$gap"
        list+=("$work/evp$k.wav")
        t=$(awk -v t="$t" -v g="$gap" -v d="$d" 'BEGIN { print t + g + d }')
        k=$((k + 1))
    done
    if [ ${#list[@]} -eq 0 ]; then syn "$o" trim 0 "$len"; return; fi
    sox "${list[@]}" "$work/sc.wav"
    sox "$work/sc.wav" "$work/sc-pad.wav" pad 0 "$len"
    sox "$work/sc-pad.wav" "$o" trim 0 "$len"
}
# rnd VAR LO HI: a random number from LO to HI; pick VAR WORD...: one of the words. Both draw in this
# shell, as bash seeds a subshell's $RANDOM anew and the ambiences would then differ on every run.
rnd() { local r=$RANDOM; printf -v "$1" '%s' "$(awk -v lo="$2" -v hi="$3" -v r="$r" 'BEGIN { printf "%.3f", lo + (hi - lo) * r / 32767 }')"; }
pick() { local v="$1"; shift; local a=("$@"); printf -v "$v" '%s' "${a[RANDOM % ${#a[@]}]}"; }

# Events for the ambiences.
ev_ping() { local f g; pick f $1; pick g $1; syn "$3" synth 1.2 sine "$f" synth 1.2 sine mix "$(awk -v f="$g" 'BEGIN { print f * 2.76 }')" gain -12 fade h 0.002 1.2 1.15 gain "$2"; }
ev_bubble() { local f; rnd f "$1" "$2"; syn "$4" synth 0.07 sine "$f:$(awk -v f="$f" 'BEGIN { print f * 2.6 }')" gain -6 fade q 0.005 0.07 0.03 gain "$3"; }
ev_bubbles() { local n=$((2 + RANDOM % 4)) i g parts=(); for ((i = 0; i < n; i++)); do ev_bubble "$1" "$2" "$3" "$work/bb$i.wav"; rnd g 0.02 0.12; sox "$work/bb$i.wav" "$work/bbp$i.wav" pad "$g"; parts+=("$work/bbp$i.wav"); done; sox "${parts[@]}" "$4"; }
ev_blorp() { local f; rnd f 55 90; syn "$2" synth 0.35 sine "$f:$(awk -v f="$f" 'BEGIN { print f * 2.2 }')" synth 0.35 sine amod 18 gain -6 lowpass 400 fade q 0.03 0.35 0.15 gain "$1"; }
ev_crackle() { syn "$2" synth 0.006 whitenoise highpass 1800 fade 0 0.006 0.005 gain "$1"; }
ev_knock() { local f; pick f 520 610 700; syn "$2" synth 0.09 sine "$f" synth 0.09 pinknoise mix gain -8 bandpass 650 300 fade 0 0.09 0.085 gain "$1"; }
ev_chirp() { local f; rnd f "$1" "$2"; syn "$work/ch.wav" synth 0.07 sine "$f:$(awk -v f="$f" 'BEGIN { print f * 1.5 }')" gain -6 fade q 0.005 0.07 0.03; sox "$work/ch.wav" "$work/ch.wav" "$work/ch.wav" "$4" pad 0.001 0.04 gain "$3"; }
ev_gull() { local f; rnd f 1300 1700; syn "$2" synth 0.45 triangle "$f" gain -10 bend 0,500,0.08 0,-900,0.3 highpass 700 tremolo 22 30 fade q 0.02 0.45 0.2 gain "$1"; }
ev_croak() { local f; rnd f 150 210; syn "$2" synth 0.22 square "$f" gain -14 lowpass 900 tremolo 34 90 fade q 0.02 0.22 0.08 gain "$1"; }
ev_rattle() { syn "$2" synth 0.9 whitenoise highpass 3500 tremolo 48 95 fade q 0.1 0.9 0.4 gain "$1"; }

# ambience ID LENGTH LAYER...: each LAYER is FILE:SHAPE, a file of LENGTH + 2 s looped over LENGTH with a
# 2 s cross-fade of that shape (q, equal power, for noise and scattered events; h for layers that repeat
# exactly, such as pulsed tones, which would swell under an equal-power fade). The loops are mixed and
# levelled under the music.
ambience() {
    local id="$1" len="$2"; shift 2
    local args=() l k=0
    for l in "$@"; do
        make_loop "${l%:*}" "$work/$id-l$k.wav" 0 "$((len * SR))" "$((2 * SR))" "${l##*:}"
        args+=(-v 0.5 "$work/$id-l$k.wav"); k=$((k + 1))
    done
    if [ $# -gt 1 ]; then sox -m "${args[@]}" "$work/$id-loop.wav"; else cp "$work/$id-l0.wav" "$work/$id-loop.wav"; fi
    level "$work/$id-loop.wav" "$work/$id.wav" -24 -6
    ogg "$work/$id.wav" "$id" 0
    echo "ambience $id: $len s"
}

# ---------------------------------------------------------------------------------------------------------
# Voices

# voice TYPE PLAN SIZE OUT: the call of one dinosaur type. Size sets pitch (about 2200 Hz for the tiniest
# down to about 110 Hz for the hugest), length and how dark the filter is; the plan sets the shape; the
# type id adds up to half a semitone-step of pitch and a little length so that no two types match.
voice() {
    local t="$1" plan="$2" s="$3" o="$4" f0 d lp v f2 e
    v=$(( (t * 37) % 11 - 5 ))
    f0=$(awk -v s="$s" -v v="$v" 'BEGIN { printf "%.1f", 2200 * exp(log(0.05) * s / 9) * exp(v * 0.03) }')
    f2=$(awk -v f="$f0" 'BEGIN { printf "%.1f", f * 1.5 }')
    d=$(awk -v s="$s" -v v="$v" 'BEGIN { printf "%.3f", 0.22 + 0.07 * s + 0.01 * v }')
    lp=$(awk -v s="$s" 'BEGIN { printf "%d", 9000 * exp(log(0.12) * s / 9) }')
    local a b
    e=$(awk -v d="$d" 'BEGIN { printf "%.3f", d * 0.95 }')
    a=$(awk -v d="$d" 'BEGIN { printf "%.3f", d * 0.3 }'); b=$(awk -v d="$d" 'BEGIN { printf "%.3f", d * 0.6 }')
    case "$plan" in
    raptor) # a chirp that jumps up and falls, with a trill
        syn "$o.r.wav" synth "$d" triangle "$f0" gain -10 bend 0,500,"$a" 0,-900,"$b" tremolo 26 45 lowpass "$lp" ;;
    flyer) # a screech: high, rising fast, then a falling tail
        syn "$o.r.wav" synth "$d" square "$f2" gain -14 bend 0,1100,"$a" 0,-1500,"$b" tremolo 38 30 highpass 500 lowpass "$((lp + 2000))" ;;
    biter) # a roar: growling saw and breath, pushed into overdrive
        syn "$o.r.wav" synth "$d" sawtooth "$f0" synth "$d" brownnoise mix gain -12 bend 0,300,"$a" 0,-700,"$b" lowpass "$lp" overdrive 14 tremolo 31 45 ;;
    longneck) # a long hoot that swells up and sighs down
        syn "$o.r.wav" synth "$d" sine "$f0" synth "$d" sine mix "$(awk -v f="$f0" 'BEGIN { print f * 2 }')" gain -10 bend 0,700,"$b" 0,-500,"$a" tremolo 6 25 lowpass "$lp" ;;
    horned) # two nasal honks
        local h; h=$(awk -v d="$d" 'BEGIN { printf "%.3f", d * 0.42 }')
        syn "$o.h.wav" synth "$h" square "$f0" gain -16 equalizer 900 1q 8 bend 0,-200,"$(awk -v h="$h" 'BEGIN { print h * 0.9 }')" lowpass "$lp" fade q 0.01 "$h" 0.04
        sox "$o.h.wav" "$o.r.wav" pad 0.001 0.04 repeat 1 ;;
    plated) # a falling grunt with a coarse flutter
        syn "$o.r.wav" synth "$d" sawtooth "$f0" gain -12 bend 0,-400,"$e" lowpass "$((lp / 2 + 200))" tremolo 21 75 ;;
    armoured) # a snort: breath through the nose over a low buzz
        syn "$o.r.wav" synth "$d" pinknoise synth "$d" square mix "$(awk -v f="$f0" 'BEGIN { print f / 2 }')" gain -14 bandpass "$((lp / 3 + 300))" 1.5q bend 0,-300,"$e" fade q 0.02 "$d" "$a" ;;
    crested) # a trumpeting call through a resonant crest
        syn "$o.r.wav" synth "$d" sawtooth "$f0" gain -14 bend 0,400,"$a" equalizer 700 1.2q 9 equalizer 1250 1.2q 6 lowpass "$((lp + 1000))" tremolo 5 20 ;;
    sailback) # a rumbling purr that sinks
        syn "$o.r.wav" synth "$d" sawtooth "$f0" gain -10 bend 0,-250,"$e" lowpass "$((lp / 2 + 150))" tremolo 13 90 ;;
    robot) # two bitty beeps a fifth apart
        local h; h=$(awk -v d="$d" 'BEGIN { printf "%.3f", d * 0.45 }')
        syn "$o.a.wav" synth "$h" square "$f0" gain -18 tremolo 70 100 fade 0 "$h" 0.01
        syn "$o.b.wav" synth "$h" square "$f2" gain -18 tremolo 70 100 fade 0 "$h" 0.01
        sox "$o.a.wav" "$o.b.wav" "$o.r.wav" lowpass 6000 ;;
    *) echo "make-sounds: unknown body plan $plan for type $t" >&2; exit 1 ;;
    esac
    sox "$o.r.wav" -r 22050 "$o.f.wav" fade q 0.01 -0 0.06
    level "$o.f.wav" "$o" -13 -3
}

# ---------------------------------------------------------------------------------------------------------
# The configuration: one entry per id in the order made. Loop and Volume are the game's settings.

config=()
entry() { config+=("$(printf '    { "Id": "%s", "Type": "%s", "Clip": "Sound/%s", "Loop": %s, "Volume": %s }' "$1" "$2" "$1" "$3" "$4")"); }

# ---------------------------------------------------------------------------------------------------------
echo "== music"
for id in GameEdu GameMain GameCandy; do music "$id"; done
entry GameEdu GameEdu true 0.7
entry GameMain GameMain true 0.7
entry GameCandy GameCandy true 0.7

echo "== ambiences"
L=24; T=$((L + 2)) # loop length and the rendered length with the cross-fade's material
# The plain one: a meadow breeze with small birds.
syn "$work/e-breeze.wav" synth "$T" pinknoise lowpass 1000 tremolo 0.1 45
scatter "$work/e-birds.wav" "$T" 1.2 3.5 ev_chirp 2600 3600 -18
ambience Environment "$L" "$work/e-breeze.wav:q" "$work/e-birds.wav:q"
# 0 Ice: whistling glacier wind and far ice tinkles.
syn "$work/e0-a.wav" synth "$T" whitenoise bandpass 850 120h gain -8 tremolo 0.125 70
syn "$work/e0-b.wav" synth "$T" whitenoise bandpass 1350 90h gain -12 tremolo 0.2083 80
syn "$work/e0-c.wav" synth "$T" brownnoise lowpass 500 gain -10 tremolo 0.0833 40
scatter "$work/e0-d.wav" "$T" 1.0 4.0 ev_ping "2637 3136 3520 3951 4699" -14
ambience Environment0 "$L" "$work/e0-a.wav:q" "$work/e0-b.wav:q" "$work/e0-c.wav:q" "$work/e0-d.wav:q"
# 1 Night: two crickets, frogs and a low breeze.
syn "$work/e1-a.wav" synth "$T" sine 4700 gain -20 tremolo 32 100 tremolo 2.5 100
syn "$work/e1-b.wav" synth "$T" sine 4150 gain -24 tremolo 27 100 tremolo 1.75 100
syn "$work/e1-c.wav" synth "$T" pinknoise lowpass 450 gain -8 tremolo 0.0833 50
scatter "$work/e1-d.wav" "$T" 2.0 6.0 ev_croak -6
ambience Environment1 "$L" "$work/e1-a.wav:h" "$work/e1-b.wav:h" "$work/e1-c.wav:q" "$work/e1-d.wav:q"
# 2 China: bamboo breeze, a stream, pentatonic wind chimes and bamboo knocks.
syn "$work/e2-a.wav" synth "$T" pinknoise lowpass 1200 gain -6 tremolo 0.125 50
syn "$work/e2-b.wav" synth "$T" whitenoise highpass 1500 lowpass 5000 gain -22 tremolo 7 25
scatter "$work/e2-c.wav" "$T" 0.4 2.5 ev_ping "1047 1175 1319 1568 1760" -12
scatter "$work/e2-d.wav" "$T" 3.0 7.0 ev_knock -6
ambience Environment2 "$L" "$work/e2-a.wav:q" "$work/e2-b.wav:q" "$work/e2-c.wav:q" "$work/e2-d.wav:q"
# 3 Desert: hot gusts, blown sand and a far rattle.
syn "$work/e3-a.wav" synth "$T" brownnoise lowpass 600 gain -4 tremolo 0.0833 70
syn "$work/e3-b.wav" synth "$T" whitenoise highpass 3000 gain -20 tremolo 0.125 90
scatter "$work/e3-c.wav" "$T" 6.0 10.0 ev_rattle -20
ambience Environment3 "$L" "$work/e3-a.wav:q" "$work/e3-b.wav:q" "$work/e3-c.wav:q"
# 4 Snow: muffled wind, a whisper of snow, faint sparkles.
syn "$work/e4-a.wav" synth "$T" brownnoise lowpass 350 gain -2 tremolo 0.0833 50
syn "$work/e4-b.wav" synth "$T" pinknoise bandpass 2500 1500h gain -20 tremolo 0.1667 80
scatter "$work/e4-c.wav" "$T" 2.0 5.0 ev_ping "3136 3520 4186 4699" -22
ambience Environment4 "$L" "$work/e4-a.wav:q" "$work/e4-b.wav:q" "$work/e4-c.wav:q"
# 5 Tiffany, the mint lagoon: an underwater hum, lapping water and bubbles rising past crystals.
syn "$work/e5-a.wav" synth "$T" brownnoise lowpass 250 gain -4
syn "$work/e5-b.wav" synth "$T" pinknoise lowpass 900 gain -10 tremolo 0.25 60
scatter "$work/e5-c.wav" "$T" 0.2 1.2 ev_bubbles 350 900 -10
scatter "$work/e5-d.wav" "$T" 3.0 6.0 ev_ping "2093 2637 3136" -24
ambience Environment5 "$L" "$work/e5-a.wav:q" "$work/e5-b.wav:q" "$work/e5-c.wav:q" "$work/e5-d.wav:q"
# 6 SeaSide: waves every eight seconds, foam and gulls.
syn "$work/e6-a.wav" synth "$T" pinknoise lowpass 1500 gain -4 tremolo 0.125 85
syn "$work/e6-b.wav" synth "$T" brownnoise lowpass 400 gain -6 tremolo 0.0833 60
syn "$work/e6-c.wav" synth "$T" whitenoise highpass 2500 gain -18 tremolo 0.125 90
scatter "$work/e6-d.wav" "$T" 4.0 9.0 ev_gull -10
ambience Environment6 "$L" "$work/e6-a.wav:q" "$work/e6-b.wav:q" "$work/e6-c.wav:q" "$work/e6-d.wav:q"
# 7 Volcano: a deep rumble, lava blorps and crackling embers.
syn "$work/e7-a.wav" synth "$T" brownnoise lowpass 140 gain 2 tremolo 0.0417 40
scatter "$work/e7-b.wav" "$T" 0.3 1.6 ev_blorp -4
scatter "$work/e7-c.wav" "$T" 0.02 0.4 ev_crackle -16
ambience Environment7 "$L" "$work/e7-a.wav:q" "$work/e7-b.wav:q" "$work/e7-c.wav:q"
# 8 Candy: soda fizz, the slow chocolate sea, gloopy bubbles and music-box sparkles.
syn "$work/e8-a.wav" synth "$T" whitenoise highpass 5000 gain -24 tremolo 13 40
syn "$work/e8-b.wav" synth "$T" brownnoise lowpass 300 gain -4 tremolo 0.125 60
scatter "$work/e8-c.wav" "$T" 0.5 2.0 ev_bubbles 150 420 -8
scatter "$work/e8-d.wav" "$T" 0.8 2.8 ev_ping "1568 1760 1976 2349 2637 3136" -16
ambience Environment8 "$L" "$work/e8-a.wav:q" "$work/e8-b.wav:q" "$work/e8-c.wav:q" "$work/e8-d.wav:q"
entry Environment Environment true 0.5
for t in 0 1 2 3 4 5 6 7 8; do entry "Environment$t" Environment true 0.5; done

echo "== effects"
jingle "$here/music/UIMain.abc" UIMain
jingle "$here/music/GameStop.abc" GameStop
jingle "$here/music/GameOver.abc" GameOver
# UIButton: a soft pop.
syn "$work/b.wav" synth 0.07 sine 700:1500 synth 0.07 sine mix 2100:2600 gain -8 fade q 0.002 0.07 0.05
sox "$work/b.wav" -r 22050 "$work/UIButton.wav" gain -n -3
# CharacterStart: a whoosh up into a bright ding.
syn "$work/s1.wav" synth 0.35 pinknoise bandpass 1200 2q gain -6 bend 0,1200,0.33 fade q 0.2 0.35 0.05
syn "$work/s2.wav" synth 0.6 sine 1568 synth 0.6 sine mix 3136 gain -10 fade h 0.002 0.6 0.55
sox "$work/s1.wav" "$work/s2.wav" "$work/s3.wav"
sox "$work/s3.wav" -r 22050 "$work/CharacterStart.wav" gain -n -3
# CharacterRun: a two-second loop of sixteen little footfalls, each a soft thump with a scuff.
steps=()
for i in $(seq 0 15); do
    f=$(awk -v i="$i" 'BEGIN { printf "%d", 95 + 18 * ((i * 7) % 5) }')
    g=$(awk -v i="$i" 'BEGIN { printf "%.1f", -((i * 3) % 4) * 1.5 - (i % 2) * 2 }')
    syn "$work/st$i.wav" synth 0.05 sine "$f" synth 0.05 brownnoise mix gain -10 lowpass 900 fade 0.002 0.05 0.045 gain "$g" pad 0.03 0.045
    steps+=("$work/st$i.wav")
done
sox "${steps[@]}" -r 22050 "$work/run-r.wav" trim 0 2
sox "$work/run-r.wav" "$work/CharacterRun.wav" gain -n -3
# CharacterDrop: a falling whistle and a bump.
syn "$work/d1.wav" synth 0.5 sine 1400 gain -6 bend 0,-2400,0.48 fade q 0.01 0.5 0.05
syn "$work/d2.wav" synth 0.25 sine 70:45 synth 0.25 brownnoise mix gain -6 lowpass 500 fade 0 0.25 0.22
sox "$work/d1.wav" "$work/d2.wav" "$work/d3.wav"
sox "$work/d3.wav" -r 22050 "$work/CharacterDrop.wav" gain -n -3
# CharacterHitStone: a thud with a stony crack.
syn "$work/h1.wav" synth 0.3 sine 110:55 gain -3 fade 0 0.3 0.28
syn "$work/h2.wav" synth 0.12 whitenoise bandpass 2200 1.2q gain -6 fade 0 0.12 0.11
sox -m -v 1 "$work/h1.wav" -v 1 "$work/h2.wav" "$work/h3.wav"
sox "$work/h3.wav" -r 22050 "$work/CharacterHitStone.wav" gain -n -3
# CharacterVoice: the call of a dinosaur of no type in particular, a middling raptor.
voice 0 raptor 3 "$work/CharacterVoice.wav"
for id in UIButton CharacterStart CharacterRun CharacterDrop CharacterHitStone CharacterVoice; do ogg "$work/$id.wav" "$id" 2; done
entry UIMain UIMain false 0.8
entry GameStop GameStop false 0.8
entry GameOver GameOver false 0.8
entry CharacterStart CharacterStart false 0.8
entry CharacterRun CharacterRun true 0.45
entry CharacterDrop CharacterDrop false 0.8
entry CharacterHitStone CharacterHitStone false 0.8
entry CharacterVoice CharacterVoice false 0.7
entry UIButton UIButton false 0.7
echo "effects made"

echo "== voices"
while IFS=$'\t' read -r t plan size; do
    [[ "$t" =~ ^[0-9]+$ ]] || continue
    voice "$t" "$plan" "$size" "$work/Voice$t.wav"
    ogg "$work/Voice$t.wav" "Voice$t" 1
    entry "Voice$t" CharacterVoice false 0.7
done < "$here/voices.tsv"
for t in $(seq 1 50); do [ -f "$out/Voice$t.ogg" ] || { echo "make-sounds: voices.tsv has no row for type $t" >&2; exit 1; }; done
echo "voices made"

{
    echo '{'
    echo '  "AudioClipList": ['
    n=${#config[@]}
    for ((i = 0; i < n; i++)); do printf '%s%s\n' "${config[$i]}" "$([ $i -lt $((n - 1)) ] && echo ,)"; done
    echo '  ]'
    echo '}'
} > "$out/AudioConfig.json"

echo "== checks of the committed clips"
# Decoded back from Ogg: the clip's length and peak, and every loop's seam.
for f in "$out"/*.ogg; do
    id=$(basename "$f" .ogg)
    sox "$f" "$work/chk.wav"
    pk=$(figure "$work/chk.wav" "Pk lev dB"); rms=$(figure "$work/chk.wav" "RMS lev dB")
    printf '  %-18s %6.2f s  peak %6s dBFS  rms %6s dBFS\n' "$id" "$(soxi -D "$work/chk.wav")" "$pk" "$rms"
    awk -v p="$pk" 'BEGIN { exit !(p < 0) }' || { echo "make-sounds: $id clips" >&2; exit 1; }
    if grep -q "\"Id\": \"$id\",.*\"Loop\": true" "$out/AudioConfig.json"; then seam_check "$work/chk.wav" "$id"; fi
done
echo "total $(du -ch "$out"/*.ogg | tail -1 | cut -f1) in $(ls "$out"/*.ogg | wc -l) clips"
