#!/usr/bin/env bash
# gallery.sh PROGRAM, under xvfb-run: works the gallery's controls with a real pointer, resizes it, and ends it by a signal.
set -euo pipefail
log=$(mktemp)
trap 'kill "${app:-}" 2>/dev/null || true; cat "$log"; rm "$log"' EXIT
# The display's drivers are unloaded before the leak checker looks, which it takes for leaks.
export ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=none
unset WAYLAND_DISPLAY

await() {
    for _ in $(seq 600); do
        if grep -qx "$1" "$log"; then return; fi
        sleep 0.1
    done
    echo "never saw: $1"
    return 1
}
at() { xdotool mousemove --window "$window" "$@"; }

if DISPLAY= "$1" 2>"$log"; then exit 1; fi
await "there is no display to open a window on"

"$1" >"$log" &
app=$!
await "size 1334x750"
window=$(xdotool search --onlyvisible --name Gallery)
xdotool windowmove "$window" 0 0 windowfocus "$window"

at 427 630 click 1 && await "click Yes"
at 477 520 click 1 && await "toggle on"
at 617 435 mousedown 1 && await "slider 5"
at 900 435 mouseup 1 && await "slider 10"
at 297 540 click --repeat 4 --delay 20 5 click 1 && await "click Row5"
xdotool key Escape && await "escape"
xdotool windowsize "$window" 2560 1440 && await "size 2560x1440"
at 1606 1210 click 1 && await "click Gear"
if [ -n "${VELMOR_SHOTS:-}" ]; then xwd -id "$window" -out "$VELMOR_SHOTS/gallery-window.xwd"; fi

kill -TERM "$app"
wait "$app"
[ "$(tail -n 2 "$log" | xargs)" = "focus off quit" ]
