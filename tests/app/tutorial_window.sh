#!/bin/sh
# A new player does what the tutorial's hand asks in the real window, under Xvfb: from the first drag to the upgraded
# first hero. The lab, on a screen of the same size, tells where the hand points at each step.
. "$(dirname "$0")/common.sh"
export SDL_VIDEODRIVER=x11
log=$TUSKWATCH_HOME/tuskwatch.log

# Lines of "NAME X Y" in window pixels, each taken from a dump just before the lab does what the hand asks.
TUSKWATCH_HOME="" SDL_VIDEODRIVER=offscreen "$bin/tuskwatch-lab" script >"$scratch/dumps" <<'LAB'
until Wave 1/3
wait 2
dump
follow
wait 1
dump
follow
until Wave 2/3
wait 3
follow
wait 1
dump
follow
follow
until Wave 3/3
wait 3
dump
follow
wait 1
dump
follow
follow
until Victory!
wait 2
dump
tap continueBtn
wait 3
dump
follow
wait 1
dump
LAB
python3 - "$scratch/dumps" >"$scratch/points" <<'PY'
import json, sys

dumps = [json.loads(line) for line in open(sys.argv[1])]
def point(name, xy):
    print(name, round(xy[0]), round(xy[1]))
place, fight, boulder, clock, reroll, result, heroes, upgrade = dumps
point("slot1", place["hint"]["at"])
point("ring", place["hint"]["to"])
point("fight", fight["hint"]["at"])
point("slot2", boulder["hint"]["at"])
point("skillCell", boulder["hint"]["to"])
point("clockCell", clock["hint"]["to"])
point("reroll", reroll["hint"]["at"])
button = next(b for b in result["buttons"] if b["name"] == "continueBtn")["rect"]
point("continue", [button[0] + button[2] / 2, button[1] + button[3] / 2])
point("heroes", heroes["hint"]["at"])
point("upgrade", upgrade["hint"]["at"])
PY
at() { awk -v name="$1" '$1 == name {print $2, $3}' "$scratch/points"; }

find_window() { window=$(xdotool search --onlyvisible --name '^Tuskwatch$'); }
tap() { xdotool mousemove --window "$window" $(at "$1") click 1; sleep 0.4; }
drag() {
    set -- $(at "$1") $(at "$2")
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1
    for step in 1 2 3 4 5 6; do
        xdotool mousemove --window "$window" $(($1 + ($3 - $1) * step / 6)) $(($2 + ($4 - $2) * step / 6))
        sleep 0.05
    done
    xdotool mouseup 1
    sleep 0.6
}

start_game
await "the game to start" grep -qs Started "$log"
await "the window" find_window
await "the first battle" grep -q "level 0 started" "$log"

# Each wave asks for some of these; whatever a wave does not ask for meets the blocker, the spotlight or an empty slot.
deadline=$(($(date +%s) + 300))
until grep -q "level completed" "$log"; do
    [ "$(date +%s)" -lt "$deadline" ] || fail "the first mission was not won by following the hand"
    drag slot1 ring
    drag slot2 skillCell
    drag slot1 clockCell
    tap reroll
    tap fight
done

sleep 2
tap continue
sleep 3
tap heroes
sleep 2
tap upgrade
sleep 1

kill -TERM "$game"
await_clean_exit
saved Tut_HeroUpgrade || fail "the hero's tutorial was not reached"
saved normal_up_Melee_One || fail "the first hero was not upgraded"
