#!/bin/sh
# The real program in a real window, under Xvfb: it opens upright, takes clicks, rests while it is put away, and
# saves and ends when its window is closed.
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
await "the first battle" grep -qs "level 0 started" "$log"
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

"$(dirname "$0")/close_window.py" "$window"
await_clean_exit
saved f_pass_loading || fail "the save lacks what the start wrote"
