#!/usr/bin/env bash
# Starts the game under a virtual display, clicks into its window with a real
# mouse event and checks that the game received the press where it was made.
# Usage: window_click.sh PATH-TO-lantern-lane
set -u
game=$1
for tool in xvfb-run xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed (Debian packages xvfb and xdotool)"
        exit 77
    fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/run.sh" <<'SCRIPT'
game=$1 work=$2
unset SDL_VIDEODRIVER  # the real window system, not the tests' offscreen one
"$game" --developer --data-dir "$work/data" --size 400x300 2>"$work/log" &
pid=$!
window=$(timeout 40 xdotool search --sync --pid "$pid" --name "Lantern Lane" | head -1)
[ -n "$window" ] || { echo "the game's window did not appear"; kill "$pid"; exit 1; }
sleep 1
xdotool mousemove --window "$window" 120 80 click 1
xdotool key --window "$window" Escape
sleep 1.5
kill -TERM "$pid"
wait "$pid"
SCRIPT

timeout 100 xvfb-run -a bash "$work/run.sh" "$game" "$work"
status=$?
cat "$work/log"
[ $status -eq 0 ] || { echo "the game exited with $status"; exit 1; }
for line in "input: pointer 0 down at 120,80" "input: pointer 0 up at 120,80" "input: back"; do
    grep -qF "$line" "$work/log" || { echo "missing from the game's log: $line"; exit 1; }
done
[ -f "$work/data/lantern-lane.lock" ] && [ ! -s "$work/data/lantern-lane.lock" ] ||
    { echo "the game did not let go of its data folder"; exit 1; }
echo "the game received the click"
