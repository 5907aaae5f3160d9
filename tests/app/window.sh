#!/bin/sh
# The real program in a real window, under Xvfb: it opens upright, takes clicks, and rests while it is put away.
. "$(dirname "$0")/common.sh"
export SDL_VIDEODRIVER=x11
log=$TUSKWATCH_HOME/tuskwatch.log

find_window() { window=$(xdotool search --onlyvisible --name '^Tuskwatch$'); }
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
is_resting() {
    before=$(ticks)
    sleep 0.5
    [ $(($(ticks) - before)) -le 1 ]
}

unset TUSKWATCH_SCREEN
start_game
await "the game to start" grep -qs Started "$log"
await "the window" find_window
eval "$(xdotool getwindowgeometry --shell "$window")"
[ $((2 * WIDTH)) = "$HEIGHT" ] || fail "the window is ${WIDTH}x$HEIGHT"

xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT / 2)) click 1 \
    mousedown 1 mousemove_relative 30 60 mouseup 1

xdotool windowunmap "$window"
await "the pause" grep -q Paused "$log"
await "the game to use no processor" is_resting
xdotool windowmap "$window"
await "the game to resume" grep -q Resumed "$log"

kill -TERM "$game"
await_clean_exit
