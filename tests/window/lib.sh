# Shared by the window tests: a bare X server, the game in a real window on it, screenshots of that window
# and real mouse events (xdotool). Sourced, not run. Positions are in picture pixels of a 540x960 window,
# scaled to the window's real size.
#   start_display; start_game ARGS...; stop_game; finish_game WHEN; shoot NAME; rgb FILE X Y W H;
#   wait_until WHAT SECONDS CHECK [ARGS...]; tap X Y; drag X1 Y1 X2 Y2 STEPS
# $save is an empty save folder of the test's own, removed at exit with the game and the display.

out=$(realpath -m "${OUT:-build/window/$(basename "$0" .sh)}")
rm -rf "$out"
mkdir -p "$out"
xvfb=""
game=""
save=$(mktemp -d)

stop_all() {
    [ -n "$game" ] && kill "$game" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$save"
    return 0
}
trap stop_all EXIT

fail() {
    echo "FAILED: $*"
    echo "pictures and the game's log: $out"
    exit 1
}

# A bare X server on a free display number, waited for.
start_display() {
    local fifo="$out/display"
    Xvfb -displayfd 3 -screen 0 720x1100x24 -nolisten tcp 3>"$fifo" >"$out/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do [ -s "$fifo" ] && break; sleep 0.1; done
    [ -s "$fifo" ] || fail "Xvfb did not start (see $out/xvfb.log)"
    export DISPLAY=":$(head -n 1 "$fifo")"
    for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
    fail "the X server on $DISPLAY does not answer"
}

# Starts the game with ARGS and waits for its window; sets X Y WIDTH HEIGHT of the window on the screen.
start_game() {
    "$@" >"$out/game.log" 2>&1 &
    game=$!
    local window
    window=$(timeout 60 xdotool search --sync --name '^Varrolin$' | head -n 1) ||
        fail "no game window within 60 s; the game said: $(tail -n 5 "$out/game.log")"
    eval "$(xdotool getwindowgeometry --shell "$window")"
}

# Waits for the game to end, and fails unless it ended cleanly and logged no error. WHEN, if given, tells
# what made it end ("after Yes").
finish_game() {
    local status=0
    wait "$game" || status=$?
    game=""
    [ "$status" -eq 0 ] || fail "the game exited with $status${1:+ $1}"
    if grep -q '\[error\]' "$out/game.log"; then
        grep '\[error\]' "$out/game.log"
        fail "the game logged errors"
    fi
}

# Asks the game to quit as the desktop does at log-out, and fails unless it ends cleanly and logged no error.
stop_game() {
    kill -TERM "$game"
    finish_game
}

# The window as a picture, $out/NAME.png.
shoot() {
    import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$out/$1.png"
}

# Window position of picture pixel X Y.
at() { echo "$((X + $1 * WIDTH / 540)) $((Y + $2 * HEIGHT / 960))"; }

# Mean colour of a box of picture pixels in a window picture: "R G B", 0..255.
rgb() {
    local sx=$((WIDTH * 1000 / 540)) sy=$((HEIGHT * 1000 / 960))
    convert "$1" -crop "$(($4 * sx / 1000))x$(($5 * sy / 1000))+$(($2 * sx / 1000))+$(($3 * sy / 1000))" +repage \
        -scale '1x1!' -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:
}

# Mean brightness 0..1 of a window picture.
brightness() { convert "$1" -colorspace Gray -format '%[fx:mean]' info:; }

# A check for wait_until: the picture $shot is drawn, not black nor nearly so.
is_drawn() {
    local b
    b=$(brightness "$shot")
    echo "brightness $b"
    awk -v b="$b" 'BEGIN { exit !(b > 0.3) }'
}

# Runs CHECK ARGS... on fresh pictures (in $shot) until it succeeds, or fails after SECONDS saying what was
# awaited and what the last check found (CHECK echoes its finding).
wait_until() {
    local what=$1 seconds=$2 found=""
    shift 2
    local end=$((SECONDS + seconds))
    while :; do
        shot="$out/wait.png"
        shoot wait
        if found=$("$@"); then return 0; fi
        if [ "$SECONDS" -ge "$end" ]; then
            cp "$shot" "$out/timed-out.png"
            fail "waited $seconds s for $what; found $found (picture: $out/timed-out.png)"
        fi
        sleep 0.3
    done
}

# A press at picture pixel X Y held briefly, as a finger's tap.
tap() {
    # shellcheck disable=SC2046
    xdotool mousemove $(at "$1" "$2") mousedown 1 sleep 0.15 mouseup 1
}

# A drag from X1 Y1 to X2 Y2 in STEPS moves, 30 ms apart, then released.
drag() {
    local x1=$1 y1=$2 x2=$3 y2=$4 steps=$5 i
    # shellcheck disable=SC2046
    xdotool mousemove $(at "$x1" "$y1") mousedown 1
    for i in $(seq "$steps"); do
        # shellcheck disable=SC2046
        xdotool mousemove $(at $((x1 + (x2 - x1) * i / steps)) $((y1 + (y2 - y1) * i / steps))) sleep 0.03
    done
    xdotool mouseup 1
}
