#!/usr/bin/env bash
# The game held to abuse, three ways, each failing loudly:
#   monkey  random touches, drags, taps, back keys, focus changes and clock jumps (build/playtest's `monkey`),
#           over many seeds, from a new, a half-way and a complete save, in the sanitizer build: no sanitizer
#           report, no logged error, never a negative balance, and never a screen that the monkey cannot leave
#   kill    the game killed with SIGKILL at a random moment while it buys (islands, machines, types) or scores
#           runs; the save must always open whole, hold every purchase whole or not at all, and the next launch
#           must log no error
#   keys    each stored key in turn holding rubbish, an extreme or the wrong type: the game must start, reach a
#           run and play it, and stand a short monkey
#
#   tools/soak/soak.sh [--short] [--jobs N] [--seeds A-B] [--keys A-B] [monkey|kill|keys ...]
# With no mode, all three. --short is CI's form (minutes); without it `make soak` runs at length (hours).
# --jobs runs that many monkeys or key starts at once (default 4). --seeds plays only the monkeys of seeds A to B,
# --keys only the stored keys A to B (0-based, in key order), so that a long soak can be taken up where it stopped.
set -euo pipefail
cd "$(dirname "$0")/../.."
short=0
jobs=4
seed_range=""
key_range=""
modes=()
while [ $# -gt 0 ]; do
    case $1 in
        --short) short=1 ;;
        --jobs) jobs=$2; shift ;;
        --seeds) seed_range=$2; shift ;;
        --keys) key_range=$2; shift ;;
        monkey | kill | keys) modes+=("$1") ;;
        *) echo "soak: unknown argument $1" >&2; exit 2 ;;
    esac
    shift
done
[ ${#modes[@]} -gt 0 ] || modes=(monkey kill keys)

release=${BUILD:-build}
sanitize=${SANITIZE_BUILD:-build-sanitize}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# The software rasteriser draws on the game's thread alone. Its worker threads add nothing to an undrawn
# monkey, and the leak checker of this compiler can crash at exit reading the dynamic TLS that one of them
# left behind ("Tracer caught signal 11"), which would fail a run that found nothing.
export LP_NUM_THREADS=0
export ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$PWD/tools/sanitize/lsan.supp
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
failures=0

fail() {
    echo "soak: $*"
    failures=$((failures + 1))
}

# Counts one check's verdict file (VERDICT WHAT): empty is held (into the caller's `held`), a text is a fault,
# and no file means the check itself stopped.
tally() {
    if [ ! -e "$1" ]; then
        fail "$2: the check itself stopped"
    elif [ -s "$1" ]; then
        fail "$(cat "$1")"
    else
        held=$((held + 1))
    fi
}

# Waits until fewer than $jobs of the background jobs run.
pool_wait() {
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
}

# A fresh copy of a prepared save ("new" is an empty folder).
save_of() {
    local kind=$1 dir=$2
    rm -rf "$dir"
    mkdir -p "$dir"
    [ "$kind" = new ] || "$release/make-save" "$kind" "$dir" >/dev/null
}

# The screen as a line: the scene, the run's, hub's and party's phases, and which layers show.
layers=$(grep -o '"[A-Za-z]*Layer"' src/data/types/UiLayerType.h | tr -d '"')
screen_lines() {
    echo "print scene"
    for v in run.state hub.state party.state; do echo "print $v"; done
    for layer in $layers; do echo "print layer.$layer"; done
}

# The longest stretch of slices (from a monkey's output) that ended on the same screen, a run in play or in its
# opening show aside (in the hub the run's phase is the last run's). The monkey restarts the tutorial from its
# pause screen again and again, so slice after slice can end in an opening show that ends by itself within
# seconds; an opening that never ends fails the key starts, which wait for play.
longest_stay() {
    awk -F= '
        /^scene=/ { if (line != "") shown[++n] = line; line = "" }
        /^(scene|run\.state|hub\.state|party\.state|layer\.)/ { line = line $0 " " }
        END {
            if (line != "") shown[++n] = line
            best = 0; same = 0
            for (i = 1; i <= n; i++) {
                moving = shown[i] ~ /^scene=(RunScene|TutorialScene) run\.state=(Play|Prepare) /
                same = (i > 1 && shown[i] == shown[i - 1] && !moving) ? same + 1 : 1
                if (same > best) { best = same; where = shown[i] }
            }
            print best " " where
        }' "$1"
}

monkey_script() {
    local frames=$1
    echo "until scene != AppLoaddingScene 1800"
    # In slices of 1,000 frames, so that a negative balance is caught near where it happened, and a screen
    # that holds the monkey for slice after slice is seen.
    for _ in $(seq 1 $((frames / 1000))); do
        echo "monkey 1000"
        echo "expect record.GlobalCoinNum >= 0"
        screen_lines
    done
}

# One monkey: seed, save kind; its verdict in $work/monkey-SEED-KIND.verdict.
monkey_one() {
    local seed=$1 kind=$2 frames=$3 dir=$work/monkey-$1-$2
    save_of "$kind" "$dir/save"
    local out=$dir/out.txt verdict=$work/monkey-$seed-$kind.verdict
    if ! "$sanitize/playtest" --seed "$seed" --save-dir "$dir/save" "$work/monkey.txt" >"$out" 2>&1; then
        { echo "monkey, seed $seed, $kind save:"; grep -v '^\[info\]' "$out" | tail -n 30; } >"$verdict"
    else
        local stay
        stay=$(longest_stay "$out")
        # Six slices on one screen: 6,000 frames of random taps on every visible button found no way out.
        if [ "${stay%% *}" -ge 6 ]; then
            echo "monkey, seed $seed, $kind save: a screen that cannot be left: ${stay#* }" >"$verdict"
        else
            : >"$verdict"
        fi
    fi
    rm -rf "$dir"
    if [ -s "$verdict" ]; then
        echo "soak: monkey $seed $kind: fault"
        sed 's/^/    /' "$verdict"
    else
        echo "soak: monkey $seed $kind: held"
    fi
}

run_monkey() {
    # The long form is a million frames in all: 34 seeds x 3 saves x 10,000 frames.
    local first=1 last=34 frames=10000
    [ $short = 1 ] && last=1
    [ -n "$seed_range" ] && first=${seed_range%-*} last=${seed_range#*-}
    monkey_script "$frames" >"$work/monkey.txt"
    for seed in $(seq "$first" "$last"); do
        for kind in new half complete; do
            pool_wait
            monkey_one "$seed" "$kind" "$frames" &
        done
    done
    wait
    local held=0 kind
    for seed in $(seq "$first" "$last"); do
        for kind in new half complete; do
            tally "$work/monkey-$seed-$kind.verdict" "monkey, seed $seed, $kind save"
        done
    done
    echo "soak: monkey done (seeds $first to $last x 3 saves x $frames frames, $held held)"
}

# The stored state that a purchase changes: coins, popularity, every island's and every type's level.
ledger_keys() {
    echo GlobalCoinNum PopularityValue
    for t in $(seq 0 9); do echo "Theme${t}Level"; done
    for t in $(seq 0 50); do echo "CharacterType${t}Level"; done
}
ledger_print() {
    for key in $(ledger_keys); do echo "print pref.$key"; done
    echo "print scene"  # ends the ledger's line
}
# The same, read from a save folder's prefs.db, as one line.
ledger_of() {
    local line="" key value
    for key in $(ledger_keys); do
        value=$(sqlite3 "$1/prefs.db" "select value from prefs where key = '$key'")
        line+="$key=${value:-none} "
    done
    echo "$line"
}

# Buying by touch on the half-way save, the stored state printed after every purchase: each machine of an open
# island one level up, the next island, and a level of each of the first dinosaur types in the roster.
buy_script() {
    echo "until scene == EduScene 1200"
    echo "until hub.state == Level0 600"
    ledger_print
    # type -> position in the island list; the list opens on the candy island (8).
    local -A position=([6]=0 [1]=1 [5]=2 [2]=3 [0]=4 [7]=5 [4]=6 [3]=7 [8]=8)
    local -A name=([0]=ThemeIce [1]=ThemeNight [2]=ThemeChina [5]=ThemeTiffany [6]=ThemeSeaSide [7]=ThemeVolcano)
    enter_island() {
        echo "tap NewIslandButton"
        echo "until hub.state == Level1 120"
        echo "frames 20"
        local centre=8 target=${position[$1]} step
        while [ $centre != "$target" ]; do
            step=$((target - centre))
            [ $step -lt -2 ] && step=-2
            [ $step -gt 2 ] && step=2
            centre=$((centre + step))
            echo "tap Island$centre"
            echo "frames 20"
        done
    }
    for t in 6 1; do
        enter_island $t
        echo "tap ${name[$t]}/Machine"
        echo "until hub.state == VendingMachine 120"
        echo "tap ThemeLevelUpButton"
        echo "frames 2"
        ledger_print
        echo "tap BackButton"
        echo "until hub.state == Level1 300"
        echo "tap BackButton"
        echo "until hub.state == Level0 300"
    done
    enter_island 7
    echo "frames 30"
    echo "tap ThemeUnlockButton"
    echo "frames 2"
    ledger_print
    echo "tap BackButton"
    echo "until hub.state == Level0 300"
    echo "tap CharacterButton"
    echo "until hub.state == Level2 300"
    for dino in 0 1 2 3 4 5; do
        echo "tap Dino$dino"
        echo "frames 20"
        echo "tap CharacterLevelUpButton"
        echo "frames 2"
        ledger_print
    done
}

# Runs to their score and back to the hub, three times, on the complete save.
score_script() {
    echo "until scene == EduScene 1200"
    echo "until hub.state == Level0 600"
    for _ in 1 2 3; do
        echo "tap PlayButton"
        echo "until scene == RunScene 1800"
        echo "until run.rate == 0 1800"
        echo "back"
        echo "until run.state == Play 600"
        echo "autopilot on resume"
        echo "frames 1200"
        echo "autopilot off"
        for side in 0.02 0.98 0.02 0.98 0.02 0.98; do
            echo "drag 0.5 0.3 $side 0.3 40"
            echo "frames 200"
        done
        echo "until run.state == Score 3600"
        echo "frames 120"
        echo "back"
        echo "until scene == EduScene 1800"
        echo "until hub.state == Level0 900"
    done
}

# The ledger lines that a script's run printed, one per purchase.
ledgers_printed() {
    awk -F= '/^pref\./ { line = line substr($1, 6) "=" $2 " " } /^scene=/ { print line; line = "" }' "$1"
}

run_kill() {
    local kills
    if [ $short = 1 ]; then kills=${KILLS:-10}; else kills=200; fi
    buy_script >"$work/buy.txt"
    score_script >"$work/score.txt"
    printf 'until scene != AppLoaddingScene 1800\nframes 60\nexpect record.GlobalCoinNum >= 0\n' >"$work/open.txt"

    # Both scripts played through once, unkilled: how long they take, and every state the purchases pass through.
    local script kind
    for script in buy score; do
        kind=half
        [ $script = score ] && kind=complete
        save_of $kind "$work/save"
        local start end
        start=$(date +%s%N)
        "$release/playtest" --seed 1 --save-dir "$work/save" "$work/$script.txt" >"$work/$script-full.txt" 2>&1 ||
            fail "kill: the $script script does not play through: $(grep -v '^\[info\]' "$work/$script-full.txt" | tail -n 5)"
        end=$(date +%s%N)
        eval "${script}_ms=$(((end - start) / 1000000))"
    done
    ledgers_printed "$work/buy-full.txt" | sort -u >"$work/ledger.txt"
    local purchases
    purchases=$(wc -l <"$work/ledger.txt")
    [ "$purchases" -ge 5 ] || fail "kill: the buying script bought only $((purchases - 1)) things"

    for i in $(seq 1 "$kills"); do
        script=buy
        kind=half
        [ $((i % 2)) = 0 ] && script=score && kind=complete
        save_of $kind "$work/save"
        local ms
        eval "ms=\$${script}_ms"
        "$release/playtest" --seed 1 --save-dir "$work/save" "$work/$script.txt" >/dev/null 2>&1 &
        local game=$!
        sleep "$(awk -v r=$RANDOM -v ms="$ms" 'BEGIN { printf "%.3f", ms / 1000 * r / 32767 }')"
        kill -KILL "$game" 2>/dev/null || true
        wait "$game" 2>/dev/null || true
        local check
        check=$(sqlite3 "$work/save/prefs.db" "pragma integrity_check" 2>&1 || true)
        [ "$check" = ok ] || fail "kill $i ($script): prefs.db is damaged: $check"
        if [ $script = buy ] && ! grep -qxF "$(ledger_of "$work/save")" "$work/ledger.txt"; then
            fail "kill $i (buy): a purchase is half stored: $(ledger_of "$work/save" | cut -c1-160)..."
        fi
        "$release/playtest" --save-dir "$work/save" "$work/open.txt" >"$work/out.txt" 2>&1 ||
            { fail "kill $i ($script): the next launch failed:"; tail -n 20 "$work/out.txt"; }
    done
    echo "soak: kill done ($kills kills, $((purchases - 1)) purchases in the buying script)"
}

# From wherever the game starts, into a run that plays.
play_script() {
    local scene=$1 hub=$2
    echo "until scene == $scene 1800"
    if [ "$scene" = TutorialScene ]; then
        printf 'until run.state == Play 3000\nautopilot on resume\nframes 600\nexpect scene == TutorialScene\n'
        return
    fi
    [ "$scene" = EduScene ] || return 1
    echo "until hub.state == $hub 900"
    case $hub in
        TutorialLevel0)
            printf 'tap ThemeSeaSide\nuntil hub.state == TutorialLevel1 120\nframes 60\ntap Slot350\n'
            printf 'until hub.state == TutorialLevel2 120\nframes 60\n' ;;
        Level0) ;;
        *) return 1 ;;
    esac
    printf 'tap PlayButton\nuntil scene == RunScene 1800\nuntil run.state != Prepare 1800\nframes 120\nback\n'
    printf 'until run.state == Play 600\nautopilot on resume\nframes 600\nexpect scene == RunScene\n'
}

# One stored key holding one value: the game starts, a run plays, a short monkey holds. Its verdict in $4.
key_one() {
    key_try "$@"
    if [ -s "$4" ]; then
        echo "soak: key $1 = $2: fault"
        sed 's/^/    /' "$4"
    else
        echo "soak: key $1 = $2: held"
    fi
}
key_try() {
    local key=$1 value=$2 dir=$3 verdict=$4
    rm -rf "$dir"
    mkdir -p "$dir"
    cp -r "$work/base" "$dir/save"
    sqlite3 "$dir/save/prefs.db" "update prefs set value = $value where key = '${key//\'/\'\'}'"
    local what="key $key = $value" out=$dir/out.txt
    # A value the game cannot read is a warning and the default; an error is a fault.
    if ! "$release/playtest" --save-dir "$dir/save" "$work/probe.txt" >"$out" 2>&1; then
        { echo "$what: the game does not start:"; grep -v '^\[info\]' "$out" | tail -n 20; } >"$verdict"
        return
    fi
    local scene hub
    scene=$(sed -n 's/^scene=//p' "$out")
    hub=$(sed -n 's/^hub.state=//p' "$out")
    if ! play_script "$scene" "$hub" >"$dir/play.txt"; then
        echo "$what: the game starts where nothing can be played ($scene, $hub)" >"$verdict"
        return
    fi
    if ! "$release/playtest" --save-dir "$dir/save" "$dir/play.txt" >"$out" 2>&1; then
        { echo "$what: no run can be played:"; grep -v '^\[info\]' "$out" | tail -n 20; } >"$verdict"
        return
    fi
    if ! "$release/playtest" --save-dir "$dir/save" "$work/keys.txt" >"$out" 2>&1; then
        { echo "$what: the monkey found a fault:"; grep -v '^\[info\]' "$out" | tail -n 20; } >"$verdict"
        return
    fi
    : >"$verdict"
    rm -rf "$dir"
}

run_keys() {
    save_of complete "$work/base"
    printf 'until scene != AppLoaddingScene 1800\nframes 600\nprint scene\nprint hub.state\n' >"$work/probe.txt"
    printf 'until scene != AppLoaddingScene 1800\nmonkey 600\nexpect record.GlobalCoinNum >= 0\n' >"$work/keys.txt"
    mapfile -t keys < <(sqlite3 "$work/base/prefs.db" "select key from prefs order by key")
    local values=("'rubbish'" "2147483647" "-2147483648" "1.5" "x'00ff'" "''")
    local step=1 first=0 last=$((${#keys[@]} - 1))
    [ $short = 1 ] && step=$(((${#keys[@]} + 7) / 8))
    [ -n "$key_range" ] && first=${key_range%-*} last=${key_range#*-}
    [ "$last" -lt ${#keys[@]} ] || last=$((${#keys[@]} - 1))
    local tried=0 k v
    for ((k = first; k <= last; k += step)); do
        for v in "${!values[@]}"; do
            pool_wait
            key_one "${keys[$k]}" "${values[$v]}" "$work/key-$k-$v" "$work/key-$k-$v.verdict" &
            tried=$((tried + 1))
        done
    done
    wait
    local held=0
    for ((k = first; k <= last; k += step)); do
        for v in "${!values[@]}"; do
            tally "$work/key-$k-$v.verdict" "key ${keys[$k]} = ${values[$v]}"
        done
    done
    echo "soak: keys done ($tried starts of keys $first to $last of ${#keys[@]}, $held held)"
}

for mode in "${modes[@]}"; do "run_$mode"; done
if [ $failures -gt 0 ]; then
    echo "soak: $failures failures"
    exit 1
fi
echo "soak: all held"
