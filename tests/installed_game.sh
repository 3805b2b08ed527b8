#!/bin/sh
# Installs the build into a scratch prefix and starts the real program there, as a new player without a sound card
# would: it must reach the main menu and quit cleanly. Without a display or assets it must say so and fail.
set -eu
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cmake --install "$1" --prefix "$scratch" >/dev/null
game=$scratch/bin/hexbrood
log=$scratch/log
export XDG_DATA_HOME="$scratch/data" XDG_RUNTIME_DIR="$scratch" SDL_AUDIODRIVER=none
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
    cat "$log"
    echo "FAILED: $1"
    exit 1
}

refuses_to_start() {
    status=0
    timeout 30 "$game" 2>"$log" || status=$?
    [ $status = 1 ] && grep -q "$1" "$log" || fail "expected \"$1\" and exit code 1, got $status"
}

: >"$log"
SDL_VIDEODRIVER=offscreen "$game" 2>"$log" &
pid=$!
for _ in $(seq 1200); do
    grep -q "Showing MainMenu" "$log" && break
    kill -0 $pid 2>/dev/null || fail "the game ended by itself"
    sleep 0.1
done
kill $pid
wait $pid || fail "the game did not quit cleanly"
grep -q "Showing MainMenu" "$log" || fail "the main menu never came"
! grep -q "^error:" "$log" || fail "the game logged errors"

# On a bare console SDL would take over the screen itself.
[ -e /dev/dri ] || refuses_to_start "no display"
rm -r "$scratch/share/hexbrood"
refuses_to_start "assets are missing"
