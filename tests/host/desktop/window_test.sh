#!/usr/bin/env bash
# Starts the real program in a real window (run it under xvfb-run) and plays it with the mouse and the Escape key.
set -euo pipefail
game=$1
scratch=$(mktemp -d)
export HOME=$scratch XDG_DATA_HOME=$scratch/data SDL_AUDIODRIVER=no-such-driver
log=$scratch/log
trap '[ -z "${pid:-}" ] || kill "$pid" 2>/dev/null; rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $1"
    tail -n 20 "$log"
    exit 1
}

# expect_refusal WORDS COMMAND...: it fails, with one line that has the words.
expect_refusal() {
    ! "${@:2}" >"$log" 2>&1 || fail "it ran: $1"
    [ "$(wc -l <"$log")" = 1 ] && grep -q "$1" "$log" || fail "not one clear line: $1"
}

# click X Y, in design units.
click() {
    xdotool mousemove --window "$window" $(($1 * WIDTH / 768)) $(((1024 - $2) * HEIGHT / 1024)) click 1
}

# until_logged WORDS COMMAND...: repeats the command, which a busy scene may ignore, until the words are newly logged.
until_logged() {
    local before
    before=$(grep -c "$1" "$log" || true)
    for _ in $(seq 100); do
        "${@:2}"
        sleep 0.5
        [ "$(grep -c "$1" "$log")" = "$before" ] || return 0
    done
    fail "never logged: $1"
}

expect_refusal "No display" env -u DISPLAY -u WAYLAND_DISPLAY "$game"
! grep -Eqi "kmsdrm|x11|wayland|driver|SDL" "$log" || fail "the refusal speaks of drivers"
cp "$game" "$scratch/alone"
expect_refusal "No asset folder" "$scratch/alone"

cd "$scratch"
"$game" --verbose >"$log" 2>&1 &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Two Little Stars$')
eval "$(xdotool getwindowgeometry --shell "$window")"
[ $((WIDTH * 4)) = $((HEIGHT * 3)) ] && [ "$HEIGHT" -gt 800 ] || fail "the window is $WIDTH x $HEIGHT"
xdotool windowfocus "$window"

until_logged "Running LevelScreen" click 554 380
until_logged "In the background" xdotool windowunmap "$window"
until_logged "In the foreground" xdotool windowmap "$window"
until_logged "Running MainScreen" click 45 975
xdotool windowfocus --sync "$window"
until_logged "showExitDialog" xdotool key Escape

for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null && click 504 290 2>/dev/null || break
    sleep 0.5
done
timeout 20 tail --pid "$pid" -f /dev/null || fail "the tick did not quit"
wait "$pid" || fail "it quit with an error"
pid=
! grep -E "Skipping|ERROR" "$log" || fail "errors were logged"
