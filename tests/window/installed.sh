#!/usr/bin/env bash
# installed.sh BUILD_FOLDER, under xvfb-run: installs the build into a new prefix, moves the prefix elsewhere, and
# starts the installed game from the root folder. It must open its window and stop cleanly at a signal.
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'kill "${app:-}" 2>/dev/null || true; cat "$root/errors" 2>/dev/null || true; rm -r "$root"' EXIT
# The display's drivers are unloaded before the leak checker looks, which it takes for leaks.
export ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=none
unset WAYLAND_DISPLAY

prefix=$root/first
cmake --install "$build" --prefix "$prefix" >/dev/null
entry=$prefix/share/applications/bingo-velmor.desktop
desktop-file-validate "$entry"
grep -qxF "Exec=\"$prefix/bin/bingo-velmor\"" "$entry"
# The driver is a developer's tool and stays in the build.
[ "$(ls "$prefix/bin")" = bingo-velmor ]
icons=$prefix/share/icons/hicolor
grep -q "<svg" "$icons/scalable/apps/bingo-velmor.svg"
# A PNG's header holds its width and height at byte 16.
[ "$(od -An -tx1 -j16 -N8 "$icons/256x256/apps/bingo-velmor.png" | tr -d ' \n')" = 0000010000000100 ]

# The game finds its content from where it is, not from where it was installed to.
mv "$prefix" "$root/moved"
cd /
"$root/moved/bin/bingo-velmor" --data-dir "$root/data" --seed 1 --skip-tutorial --no-ads 2>"$root/errors" &
app=$!
running() { kill -0 "$app" 2>/dev/null || { echo "the installed game stopped by itself"; return 1; }; }
shown() { xdotool search --onlyvisible --name "Bingo Velmor" >/dev/null; }
for _ in $(seq 600); do
    running
    if shown; then break; fi
    sleep 0.1
done
shown || { echo "the installed game showed no window"; exit 1; }
sleep 5
running
kill -TERM "$app"
wait "$app"
app=
# A normal start says nothing on the error stream but that it runs silent, which it does here.
! grep -vxF "log: there is no sound device, so the game runs silent" "$root/errors"
