#!/bin/bash
# Plays one save at random and kills the lab (SIGKILL) at a random moment, again and again. After each kill the save
# must load without a warning, and what it holds must be what the player last noted or one sound frame on from it.
# Usage: kills.sh BIN_FOLDER KILLS [SEED]
set -euo pipefail
bin=$1 kills=$2 seed=${3:-1}
saves=$(cd "$(dirname "$0")/../play/saves" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TUSKWATCH_HOME=$work/home
RANDOM=$seed
moment=$(date -u -d 2027-01-03T09:00:00 +%s)

# In a subshell of its own, which it replaces, so that a kill reaches it.
lab() {
    exec "$bin/tuskwatch-lab" --seed "$1" --now "$(date -u -d "@$moment" +%Y-%m-%dT%H:%M:%S)" "${@:2}"
}

echo "include $saves/wealthy.save" | (lab 0 script) >/dev/null
# What the save held after the last kill, as `ledger` prints it.
: >"$work/ledger"
for kill in $(seq "$kills"); do
    journal=$work/journal.$kill
    (lab "$((seed * 100000 + kill))" monkey --minutes 100000 --journal "$journal") >"$work/out" 2>&1 &
    player=$!
    # From the first frames of the start-up to deep in play: up to four seconds.
    sleep "$((RANDOM % 40 / 10)).$((RANDOM % 10))"
    if ! kill -KILL "$player" 2>/dev/null; then
        echo "Kill $kill: the lab ended before it was killed:"
        cat "$work/out"
        exit 1
    fi
    wait "$player" 2>/dev/null || true
    moment=$((moment + 3600))
    # A kill in the first frames leaves nothing noted, and then the last check's ledger stands.
    cat "$work/ledger" "$journal" >"$work/noted" 2>/dev/null || true
    if ! (lab 0 ledger "$work/noted") >"$work/ledger" 2>"$work/errors" || [ -s "$work/errors" ]; then
        echo "Kill $kill: the save after it does not hold:"
        cat "$work/errors"
        exit 1
    fi
    echo "Kill $kill: $(cut -c1-160 "$work/ledger")"
done
