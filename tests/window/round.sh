#!/usr/bin/env bash
# round.sh BIN_FOLDER, under xvfb-run: clicks from the map into a round in the real window, and ends the game by a signal.
# The driver takes the account past its first visit beforehand, and afterwards shows that the round was paid for.
set -euo pipefail
bin=$1
data=$(mktemp -d)
trap 'kill "${app:-}" 2>/dev/null || true; rm -r "$data"' EXIT
export SDL_AUDIODRIVER=none
unset WAYLAND_DISPLAY
options=(--data-dir "$data" --seed 1 --skip-tutorial --no-ads)

drive() { printf '%s\n' "$@" | "$bin/bingo-drive" "${options[@]}" -; }
gems() { drive "wait-for LevelMapUI" "wait 5" "text TopBar/Diamond/Text" | tail -n 1; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1 sleep 1.2; }

drive "autoplay 1" "wait 30"
before=$(gems)

"$bin/bingo-velmor" "${options[@]}" &
app=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name "Bingo Velmor")
xdotool windowmove "$window" 0 0 windowfocus "$window"
# The first room, then Play Now. Both are harmless while the game loads, and once the round is on.
for _ in $(seq 10); do
    click 305 500
    click 907 653
done
if [ -n "${VELMOR_SHOTS:-}" ]; then xwd -id "$window" -out "$VELMOR_SHOTS/round-window.xwd"; fi
kill -TERM "$app"
wait "$app"

after=$(gems)
echo "gems: $before before the round, $after after it"
[ "$after" -lt "$before" ]
