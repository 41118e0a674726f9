#!/bin/sh
# Compares candidate voices for the numbers of another language: for each "CODE ENGINE
# VOICE" given, makes CODE's 0.wav ... 100.wav from the digits exactly as the build
# makes them (assets/voice.sh, levelled to the English voice), then lists the numbers
# where the voice reading the digits and the same voice reading the spelled names do
# not sound alike (tools/compare-number-voices.py). Engine warnings stop a candidate.
# Usage: languagevoices.sh BUILD-FOLDER "CODE ENGINE VOICE" ...
#   e.g. languagevoices.sh build "fr pico fr-FR" "fr espeak-ng fr-fr"
set -eu
build=$1
shift
source_dir=$(cd "$(dirname "$0")/.." && pwd)
digits="$build/assets/voicedigits"
tool="$build/src/data/tallybird-spellednames"
[ -f "$digits/100.txt" ] && [ -x "$tool" ] || { echo "languagevoices.sh: build $build first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for candidate in "$@"; do
    set -- $candidate
    folder="$work/$1-$2"
    mkdir -p "$folder/$1"
    if ! seq 0 100 | xargs -P "$(nproc)" -I {} sh "$source_dir/assets/voice.sh" "$2" "$folder/$1/{}.wav" "$digits/{}.txt" \
        "$3" -14 2>"$folder.log"; then
        echo "$candidate: could not make the voices: $(head -n 3 "$folder.log")"
        continue
    fi
    echo "$candidate" >"$folder/table"
    /usr/bin/python3 "$source_dir/tools/compare-number-voices.py" "$folder" "$folder/table" "$tool" "$folder/report" |
        head -n 2
done
