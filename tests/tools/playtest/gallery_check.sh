#!/usr/bin/env bash
# Takes some tours of the gallery and checks each picture it names: the file
# is there, is a PNG of the screen's size and is not of one flat colour, and
# no two tours take the same one.
# Usage: gallery_check.sh PATH-TO-playtest TOUR...
set -u
playtest=$1; shift
if ! command -v identify >/dev/null; then
    echo "skipped: identify is not installed (Debian package imagemagick)"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$playtest" --size 1024x768 gallery "$work/pictures" --only "$@" >"$work/out" 2>"$work/err"
status=$?
cat "$work/out"
[ $status -eq 0 ] || { tail -20 "$work/err"; echo "the gallery exited with $status"; exit 1; }
grep -q '"error"' "$work/out" && { echo "the gallery reported an error"; exit 1; }
files=$(sed -n 's/.*"file":"\([^"]*\)".*/\1/p' "$work/out")
[ -n "$files" ] || { echo "the gallery named no picture"; exit 1; }
twice=$(echo "$files" | sort | uniq -d)
[ -z "$twice" ] || { echo "taken more than once: $twice"; exit 1; }
for file in $files; do
    [ -f "$file" ] || { echo "missing: $file"; exit 1; }
    read -r size colours <<<"$(identify -format '%wx%h %k' "$file")"
    [ "$size" = 1024x768 ] || { echo "$file is $size, not the screen's 1024x768"; exit 1; }
    [ "$colours" -ge 50 ] || { echo "$file has only $colours colours: it is blank"; exit 1; }
done
echo "$(echo "$files" | wc -l) pictures, none blank"
