#!/bin/sh
# Whatever keeps the game from starting gives one sentence and a non-zero exit, and changes nothing.
. "$(dirname "$0")/common.sh"
export SDL_VIDEODRIVER=offscreen

files() { (cd "$scratch" && find . | sort && find . -type f -exec sha256sum {} + | sort); }

# refused TEXT [VARIABLE=VALUE]... PROGRAM
refused() {
    expected=$1
    shift
    before=$(files)
    status=0
    said=$(timeout 60 env "$@" 2>&1) || status=$?
    [ "$status" = 1 ] || fail "$* exited with $status: $said"
    [ "$(echo "$said" | wc -l)" = 1 ] || fail "$* said more than a line: $said"
    echo "$said" | grep -q "$expected" || fail "$* did not mention \"$expected\": $said"
    [ "$(files)" = "$before" ] || fail "$* changed files"
}

for screen in tall 540 540x 0x0 -540x1080 540x1080x2 99999999999x1080; do
    refused TUSKWATCH_SCREEN TUSKWATCH_SCREEN=$screen "$bin/tuskwatch"
done
for key in short "AAAAAAAAAAAAAAAAAAAAA===" "AAAAAAAAAAAAAAAAAAAAAAAA"; do
    refused "save key" TUSKWATCH_SAVE_KEY=$key "$bin/tuskwatch"
done
refused "window\|display" SDL_VIDEODRIVER=none "$bin/tuskwatch"
refused "no display" -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "$bin/tuskwatch"
refused OpenGL SDL_VIDEODRIVER=dummy "$bin/tuskwatch"

touch "$scratch/file"
refused "cannot hold the save" TUSKWATCH_HOME="$scratch/file/home" "$bin/tuskwatch"

# Root may write anywhere until it gives up that power.
ordinary=""
[ "$(id -u)" != 0 ] || ordinary="setpriv --bounding-set -dac_override --inh-caps -dac_override"
mkdir -m 555 "$scratch/sealed"
mkdir "$scratch/lent"
install -m 444 /dev/null "$scratch/lent/save.db"
if ! $ordinary touch "$scratch/sealed/probe" 2>/dev/null; then
    refused "cannot hold the save" TUSKWATCH_HOME="$scratch/sealed" $ordinary "$bin/tuskwatch"
    refused "save.db cannot be written" TUSKWATCH_HOME="$scratch/lent" $ordinary "$bin/tuskwatch"
fi

copy=$scratch/copy
mkdir "$copy"
cp "$bin/tuskwatch" "$copy"
refused "catalogue.json is missing" "$copy/tuskwatch"
cp -r "$bin/pack" "$copy"
printf x | dd of="$copy/pack/sound/level_win.ogg" conv=notrunc status=none
refused "level_win.ogg is damaged" "$copy/tuskwatch"
truncate -s 100 "$copy/pack/catalogue.json"
refused "catalogue.json is damaged" "$copy/tuskwatch"
rm -r "$copy"

mkdir "$TUSKWATCH_HOME"
echo "This is a shopping list, and no save at all." >"$TUSKWATCH_HOME/save.db"
refused "save.db cannot be read" "$bin/tuskwatch"
rm -r "$TUSKWATCH_HOME"

# With no sound device the game still runs, holds its save against a second copy, and ends well on SIGTERM.
export SDL_AUDIODRIVER=none
start_game
await "the game to start" grep -qs Started "$TUSKWATCH_HOME/tuskwatch.log"
await "a save" test -s "$TUSKWATCH_HOME/save.db"
kill -STOP "$game"
refused "already running" "$bin/tuskwatch"
kill -CONT "$game"
kill -TERM "$game"
await_clean_exit

# A save is never read with a key other than its own, nor taken for a new one when its key is gone.
refused "cannot be read with this save key" TUSKWATCH_SAVE_KEY=AAAAAAAAAAAAAAAAAAAAAA== "$bin/tuskwatch"
mv "$TUSKWATCH_HOME/save.key" "$scratch/kept.key"
refused "key, .*save.key, is missing" "$bin/tuskwatch"
