#!/usr/bin/env bash
# The game held to abuse, three ways, each failing loudly:
#   monkey  random touches, drags, taps, back keys, focus changes and clock jumps (build/playtest's `monkey`),
#           over many seeds, from a new, a half-way and a complete save, in the sanitizer build: no sanitizer
#           report, no logged error, never a negative balance
#   kill    the game killed with SIGKILL at a random moment while the monkey buys and scores; the save must
#           always open whole, and the next launch must log no error
#   keys    each stored key in turn holding rubbish, an extreme or the wrong type: the game must start and
#           stand a short monkey
#
#   tools/soak/soak.sh [--short] [monkey|kill|keys ...]
# With no mode, all three. --short is CI's form (minutes); without it `make soak` runs at length (hours).
set -euo pipefail
cd "$(dirname "$0")/../.."
short=0
modes=()
for arg in "$@"; do
    case $arg in
        --short) short=1 ;;
        monkey | kill | keys) modes+=("$arg") ;;
        *) echo "soak: unknown argument $arg" >&2; exit 2 ;;
    esac
done
[ ${#modes[@]} -gt 0 ] || modes=(monkey kill keys)

release=${BUILD:-build}
sanitize=${SANITIZE_BUILD:-build-sanitize}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$PWD/tools/sanitize/lsan.supp
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
failures=0

fail() {
    echo "soak: $*"
    failures=$((failures + 1))
}

# A fresh copy of a prepared save ("new" is an empty folder).
save_of() {
    local kind=$1 dir=$2
    rm -rf "$dir"
    mkdir -p "$dir"
    [ "$kind" = new ] || "$release/make-save" "$kind" "$dir" >/dev/null
}

monkey_script() {
    local frames=$1
    echo "until scene != AppLoaddingScene 1800"
    # In slices, so that a negative balance is caught near where it happened.
    for _ in $(seq 1 $((frames / 5000))); do
        echo "monkey 5000"
        echo "expect record.GlobalCoinNum >= 0"
    done
}

run_monkey() {
    # The long form is a million frames in all: 34 seeds x 3 saves x 10,000 frames.
    local seeds=34 frames=10000
    [ $short = 1 ] && seeds=1
    monkey_script "$frames" >"$work/monkey.txt"
    for kind in new half complete; do
        for seed in $(seq 1 $seeds); do
            save_of "$kind" "$work/save"
            if ! "$sanitize/playtest" --seed "$seed" --save-dir "$work/save" "$work/monkey.txt" >"$work/out.txt" 2>&1; then
                fail "monkey, seed $seed, $kind save:"
                tail -n 30 "$work/out.txt"
            fi
        done
    done
    echo "soak: monkey done ($seeds seeds x 3 saves x $frames frames)"
}

run_kill() {
    local kills
    if [ $short = 1 ]; then kills=10; else kills=200; fi
    monkey_script 100000 >"$work/busy.txt"
    printf 'until scene != AppLoaddingScene 1800\nframes 60\nexpect record.GlobalCoinNum >= 0\n' >"$work/open.txt"
    for i in $(seq 1 "$kills"); do
        local kind=half
        [ $((i % 2)) = 0 ] && kind=complete
        save_of "$kind" "$work/save"
        "$release/playtest" --seed "$i" --save-dir "$work/save" "$work/busy.txt" >/dev/null 2>&1 &
        local game=$!
        sleep "$(awk -v r=$RANDOM 'BEGIN { printf "%.2f", 0.5 + 4.5 * r / 32767 }')"
        kill -KILL "$game" 2>/dev/null || true
        wait "$game" 2>/dev/null || true
        local check
        check=$(sqlite3 "$work/save/prefs.db" "pragma integrity_check" 2>&1 || true)
        [ "$check" = ok ] || fail "kill $i: prefs.db is damaged: $check"
        "$release/playtest" --save-dir "$work/save" "$work/open.txt" >"$work/out.txt" 2>&1 ||
            { fail "kill $i: the next launch failed:"; tail -n 20 "$work/out.txt"; }
    done
    echo "soak: kill done ($kills kills)"
}

run_keys() {
    save_of complete "$work/base"
    printf 'until scene != AppLoaddingScene 1800\nmonkey 600\nexpect record.GlobalCoinNum >= 0\n' >"$work/keys.txt"
    mapfile -t keys < <(sqlite3 "$work/base/prefs.db" "select key from prefs order by key")
    local values=("'rubbish'" "2147483647" "-2147483648" "1.5" "x'00ff'")
    local step=1
    [ $short = 1 ] && step=$(((${#keys[@]} + 7) / 8))
    local tried=0
    for ((k = 0; k < ${#keys[@]}; k += step)); do
        for value in "${values[@]}"; do
            rm -rf "$work/save"
            cp -r "$work/base" "$work/save"
            sqlite3 "$work/save/prefs.db" "update prefs set value = $value where key = '${keys[$k]//\'/\'\'}'"
            if ! "$release/playtest" --save-dir "$work/save" "$work/keys.txt" >"$work/out.txt" 2>&1; then
                # A value the game cannot read is a warning and the default; an error is a fault.
                fail "key ${keys[$k]} = $value:"
                tail -n 20 "$work/out.txt"
            fi
            tried=$((tried + 1))
        done
    done
    echo "soak: keys done ($tried starts)"
}

for mode in "${modes[@]}"; do "run_$mode"; done
if [ $failures -gt 0 ]; then
    echo "soak: $failures failures"
    exit 1
fi
echo "soak: all held"
