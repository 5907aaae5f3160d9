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

# A process that has ended stays a zombie until it is waited for.
has_ended() { [ ! -e "/proc/$game" ] || [ "$(awk '{print $3}' "/proc/$game/stat")" = Z ]; }

# The game must end by itself, exit 0, have complained of nothing, and have closed its save.
await_clean_exit() {
    await "the game to end" has_ended
    wait "$game" || fail "the game exited with $?: $(cat "$scratch/game.err")"
    game=""
    ! grep -E 'Error|Exception|Assert' "$scratch/game.err" || fail "the game logged an error"
    [ ! -e "$TUSKWATCH_HOME/save.db-wal" ] || fail "the save was left open"
}

# saved KEY: the closed save holds that key.
saved() {
    [ "$(sqlite3 "file:$TUSKWATCH_HOME/save.db?immutable=1" "SELECT count(*) FROM prefs WHERE key = '$1'")" = 1 ]
}
