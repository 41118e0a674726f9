#!/bin/sh
# How well a speech recogniser understands each speech engine's spoken numbers:
# makes 0.wav ... 100.wav with every engine named (all three by default) exactly as
# the build makes them (assets/voice.sh), runs tools/recognise-voices.sh over them
# and prints how many files it took for their own number, with the confusions.
# Usage: voices.sh BUILD-FOLDER [ENGINE ...]   (ENGINE: flite, festival, espeak-ng)
set -eu
build=$1
shift
[ $# -gt 0 ] || set -- flite festival espeak-ng
source_dir=$(cd "$(dirname "$0")/.." && pwd)
texts="$build/assets/voicetexts"
[ -f "$texts/100.txt" ] || { echo "voices.sh: no voice texts in $texts: build first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for n in $(seq 0 100); do cat "$texts/$n.txt"; done >"$work/names"

for engine in "$@"; do
    out="$work/$engine"
    mkdir -p "$out"
    start=$(date +%s.%N)
    if ! seq 0 100 | xargs -P "$(nproc)" -I {} sh "$source_dir/assets/voice.sh" "$engine" "$out/{}.wav" "$texts/{}.txt" \
        2>"$work/$engine.log"; then
        echo "$engine: could not make the voices: $(head -n 3 "$work/$engine.log")"
        continue
    fi
    seconds=$(awk -v from="$start" -v to="$(date +%s.%N)" 'BEGIN { print to - from }')
    sh "$source_dir/tools/recognise-voices.sh" "$out" <"$work/names" >"$work/$engine.heard"
    awk -F '\t' -v engine="$engine" -v seconds="$seconds" '
        NR == FNR { name[FNR - 1] = $0; gsub("-", " ", name[FNR - 1]); next }
        $2 == name[$1] { right++; next }
        { wrong = wrong sprintf("%s%s as \"%s\"", wrong == "" ? "" : ", ", $1, $2) }
        END { printf "%-10s %3d of 101 recognised as their number (made in %.0f s)%s\n", engine, right, seconds,
              wrong == "" ? "" : "; taken wrongly: " wrong }' "$work/names" "$work/$engine.heard"
done
