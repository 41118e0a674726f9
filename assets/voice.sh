#!/bin/sh
# Speaks the text of TEXT-FILE with the speech engine ENGINE into the WAV file OUT,
# then cuts the engine's leading silence down to a short lead-in and its trailing
# silence down to a short decay, so the speech is heard at once after a click and
# the last syllable is kept whole. OUT is written whole or not at all, so an interrupted build never
# leaves a short file that a rebuild would keep.
# Usage: voice.sh ENGINE OUT TEXT-FILE   (ENGINE: flite, espeak-ng or festival)
set -eu
engine=$1
out=$2
text=$(cat "$3")
mkdir -p "$(dirname "$out")"
spoken="$out.spoken.tmp.wav"
cut="$out.cut.tmp.wav"
trap 'rm -f "$spoken" "$cut"' EXIT

case $engine in
festival) printf '%s\n' "$text" | text2wave -eval '(voice_cmu_us_slt_arctic_hts)' -o "$spoken" ;;
flite) flite -voice slt -t "$text" -o "$spoken" ;;
espeak-ng) espeak-ng -v en-us -s 140 -w "$spoken" "$text" ;;
*) echo "voice.sh: unknown speech engine '$engine'" >&2; exit 2 ;;
esac

# Audible: louder than -48 dBFS. Quiet starts of a word (the f of "four", the th of
# "three") lie below that, so the cut keeps 20 ms before the first audible sample;
# after the last one it keeps 60 ms, the decay of a final consonant.
rate=$(soxi -r "$spoken")
total=$(soxi -s "$spoken")
# The first and the last audible sample, counted from 0.
bounds=$(sox "$spoken" -t dat -c 1 - | awk '
    /^;/ { next }
    { v = $2 < 0 ? -$2 : $2; if (v >= 1 / 256) { if (first == "") first = n; last = n } n++ }
    END { if (first != "") print first, last }')
[ -n "$bounds" ] || { echo "voice.sh: $engine said nothing audible for '$text'" >&2; exit 1; }
onset=${bounds% *}
last=${bounds#* }
lead=$((rate * 20 / 1000))
decay=$((rate * 60 / 1000))
start=$((onset > lead ? onset - lead : 0))
end=$((last + 1 + decay < total ? last + 1 + decay : total))
sox "$spoken" -b 16 -c 1 "$cut" trim "${start}s" "=${end}s"
mv -f "$cut" "$out"
