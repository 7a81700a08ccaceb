#!/usr/bin/env bash
# `make run` where no window can open: with no display named, and with one named that does not answer, it
# fails and points to `make tour`.
set -uo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD:-build}
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
fail=0
check() {
    local what=$1 said status
    shift
    said=$(env "$@" tools/tour/run.sh "$build" --save-dir "$save" 2>&1)
    status=$?
    if [ "$status" -eq 0 ] || ! grep -q 'make tour' <<<"$said"; then
        echo "FAILED: $what: exit $status, said: $said"
        fail=1
    fi
}
check "no display named" -u DISPLAY -u WAYLAND_DISPLAY
check "a display that does not answer" -u WAYLAND_DISPLAY DISPLAY=:4711
[ "$fail" -eq 0 ] && echo "1 passed, 0 failed"
exit "$fail"
