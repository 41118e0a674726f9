#!/bin/sh
# Speaks TEXT into the WAV file OUT and pads it with silence at both ends, so that
# no player cuts the first or the last syllable. OUT is written whole or not at all,
# so an interrupted build never leaves a short file that a rebuild would keep.
# Usage: voice.sh OUT TEXT
set -eu
out=$1
text=$2
mkdir -p "$(dirname "$out")"
spoken="$out.spoken.tmp.wav"
padded="$out.padded.tmp.wav"
trap 'rm -f "$spoken" "$padded"' EXIT
espeak-ng -v en-us -s 140 -w "$spoken" "$text"
sox "$spoken" "$padded" pad 0.15 0.15
mv -f "$padded" "$out"
