#!/usr/bin/env bash
# The bot plays a level in a real window under a virtual display, every press
# sent as a mouse event to the window system: the level must be won, and the
# game's own input log must show each press and release coming back through
# the window's events.
# Usage: window_level.sh PATH-TO-playtest LEVEL
set -u
playtest=$1 level=$2
for tool in xvfb-run xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed (Debian packages xvfb and xdotool)"
        exit 77
    fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

timeout 200 xvfb-run -a -s "-screen 0 1334x750x24" \
    "$playtest" --size 1334x750 levels --level "$level" --window >"$work/out" 2>"$work/log"
status=$?
cat "$work/out"
[ $status -eq 0 ] || { tail -20 "$work/log"; echo "the play exited with $status"; exit 1; }
grep -q '"passed":true' "$work/out" || { echo "the level was not won"; exit 1; }
presses=$(sed -n 's/.*"presses":\([0-9]*\).*/\1/p' "$work/out")
downs=$(grep -c "input: pointer 0 down at " "$work/log")
ups=$(grep -c "input: pointer 0 up at " "$work/log")
# The start panel's presses come before the level's own, which the line counts.
[ "${presses:-0}" -gt 0 ] && [ "$downs" -ge "$presses" ] ||
    { echo "$downs presses came through the window, but the level counts ${presses:-none}"; exit 1; }
[ "$ups" -eq "$downs" ] || { echo "$downs presses came through the window, but $ups releases"; exit 1; }
echo "$downs presses and releases came through the window"

# On a display smaller than the window the mouse cannot reach all of it: a
# press that lands elsewhere, or never, must stop the play and say where it went.
timeout 100 xvfb-run -a -s "-screen 0 640x360x24" \
    "$playtest" --size 1334x750 levels --level "$level" --window >"$work/out" 2>"$work/log"
status=$?
cat "$work/out"
[ $status -ne 0 ] || { echo "a play whose presses went astray passed"; exit 1; }
grep -q '"error":"the press at [0-9]*,[0-9]* in window .*' "$work/out" ||
    { echo "the play did not say which press went astray"; exit 1; }
echo "a press gone astray stops the play"
