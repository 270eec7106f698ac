#!/usr/bin/env bash
# Takes a tour in English and in simplified Chinese and checks that its
# pictures match pixel for pixel: the way through the login differs between
# the two, and what comes after it must not.
# Usage: gallery_languages_check.sh PATH-TO-playtest TOUR
set -u
playtest=$1 tour=$2
if ! command -v compare >/dev/null; then
    echo "skipped: compare is not installed (Debian package imagemagick)"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for language in en zh-Hans; do
    if ! "$playtest" --size 1024x768 --language $language gallery "$work/$language" --only "$tour" \
        >"$work/$language.out" 2>"$work/$language.err"; then
        cat "$work/$language.out"
        tail -20 "$work/$language.err"
        echo "the gallery in $language failed"
        exit 1
    fi
done
pictures=$(cd "$work/en" && ls)
[ -n "$pictures" ] || { echo "the tour took no picture"; exit 1; }
# The words under the customers counter ("to come") are the top bar's only
# text and are meant to differ: they are covered in both pictures first. At
# 1024x768 they lie within this box.
words="rectangle 150,40 270,64"
for picture in $pictures; do
    [ -f "$work/zh-Hans/$picture" ] || { echo "$picture: not taken in zh-Hans"; exit 1; }
    for language in en zh-Hans; do
        convert "$work/$language/$picture" -fill black -draw "$words" "$work/$language/$picture"
    done
    differing=$(compare -metric AE "$work/en/$picture" "$work/zh-Hans/$picture" null: 2>&1)
    [ "$differing" = 0 ] || { echo "$picture: $differing pixels differ between en and zh-Hans"; exit 1; }
done
echo "$(echo "$pictures" | wc -l) pictures alike in en and zh-Hans"
