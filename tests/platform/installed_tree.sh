#!/usr/bin/env bash
# Installs the build into a fresh prefix and runs the installed game there: it
# must answer --help, and find its bundles and window icon beside its own bin
# folder and run its frames until it is told to stop.
# Usage: installed_tree.sh BUILD-FOLDER
set -u
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "cmake --install failed"; exit 1; }
game="$prefix/bin/lantern-lane"
[ -x "$game" ] || { echo "no game at $game"; exit 1; }
[ -f "$prefix/share/lantern-lane/AssetBundles/Linux/AssetDatabase.manifest" ] ||
    { echo "the bundles were not installed"; exit 1; }

"$game" --help | grep -q -- "--data-dir" || { echo "the installed game does not answer --help"; exit 1; }

# Nothing may point it at the build's bundles: it must find the installed ones.
env -u LL_SHARE_DIR -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$game" --developer --data-dir "$prefix/data" 2>"$prefix/log" &
pid=$!
sleep 2
kill -0 "$pid" 2>/dev/null || { cat "$prefix/log"; echo "the installed game stopped by itself"; exit 1; }
kill -TERM "$pid"
wait "$pid"
status=$?
cat "$prefix/log"
[ $status -eq 0 ] || { echo "the installed game exited with $status"; exit 1; }
grep -qF "bundles $prefix/share/lantern-lane/AssetBundles/Linux" "$prefix/log" ||
    { echo "the installed game did not use the installed bundles"; exit 1; }
if grep -qF "window_icon.png" "$prefix/log"; then
    echo "the installed game could not read its window icon"
    exit 1
fi
if grep -q "lantern-lane:\|\[error\]" "$prefix/log"; then
    echo "the installed game reported an error"
    exit 1
fi
echo "the installed game runs"
