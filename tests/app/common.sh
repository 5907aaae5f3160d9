# Shared by the tests of the real program, whose folder is their first argument.
set -eu
bin=$1
scratch=$(mktemp -d)
game=""
trap '[ -z "$game" ] || kill -KILL "$game" 2>/dev/null; chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT

unset TUSKWATCH_SAVE_KEY
export TUSKWATCH_HOME="$scratch/home" TUSKWATCH_SCREEN=270x540 SDL_AUDIODRIVER=dummy

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# await WHAT COMMAND...: repeats the command until it succeeds, for up to a minute.
await() {
    what=$1
    shift
    deadline=$(($(date +%s) + 60))
    until "$@"; do
        [ "$(date +%s)" -lt "$deadline" ] || fail "waited in vain for $what"
        sleep 0.1
    done
}

start_game() {
    "$bin/tuskwatch" 2>"$scratch/game.err" &
    game=$!
}

# The game must exit 0 and have complained of nothing.
await_clean_exit() {
    wait "$game" || fail "the game exited with $?: $(cat "$scratch/game.err")"
    game=""
    ! grep -E 'Error|Exception|Assert' "$scratch/game.err" || fail "the game logged an error"
}
