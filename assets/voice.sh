#!/bin/sh
# Speaks the text of TEXT-FILE with the speech engine ENGINE into the WAV file OUT,
# then cuts the engine's leading silence down to a short lead-in and its trailing
# silence down to a short decay, so the speech is heard at once after a click and
# the last syllable is kept whole. OUT is written whole or not at all, so an interrupted build never
# leaves a short file that a rebuild would keep.
# Usage: voice.sh ENGINE OUT TEXT-FILE [VOICE LEVEL]
#   ENGINE: flite, espeak-ng, festival or pico. VOICE: the engine's voice or language
#   (espeak-ng: en-us unless given; pico: fr-FR, de-DE, es-ES, it-IT, en-US).
#   LEVEL: the speech level in dB below full scale that OUT is brought to, so the
#   voices of every language sound as loud as the English one; unlevelled without it.
# Every file is 16-bit mono at 16 kHz, the English voice's format. Anything the engine
# writes on its standard error (a missing sound, an unknown phoneme) fails the file:
# a warning is never shipped unheard.
set -eu
engine=$1
out=$2
text=$(cat "$3")
voice=${4:-}
level=${5:-}
mkdir -p "$(dirname "$out")"
spoken="$out.spoken.tmp.wav"
cut="$out.cut.tmp.wav"
errors="$out.errors.tmp"
trap 'rm -f "$spoken" "$cut" "$errors"' EXIT

case $engine in
festival) printf '%s\n' "$text" | text2wave -eval '(voice_cmu_us_slt_arctic_hts)' -o "$spoken" 2>"$errors" ;;
flite) flite -voice slt -t "$text" -o "$spoken" 2>"$errors" ;;
espeak-ng) espeak-ng -v "${voice:-en-us}" -s 140 -w "$spoken" "$text" 2>"$errors" ;;
pico)
  command -v pico2wave >/dev/null || {
    echo "voice.sh: pico2wave (SVOX Pico, Debian package libttspico-utils in the non-free component) is not installed: run tools/deps.sh run" >&2
    exit 1
  }
  pico2wave -l "${voice:?pico needs a language such as fr-FR}" -w "$spoken" "$text" 2>"$errors"
  ;;
*) echo "voice.sh: unknown speech engine '$engine'" >&2; exit 2 ;;
esac
if [ -s "$errors" ]; then
  echo "voice.sh: $engine ${voice:+($voice) }warned while speaking '$text':" >&2
  cat "$errors" >&2
  exit 1
fi

# Audible: louder than -48 dBFS once levelled. Quiet starts of a word (the f of
# "four", the th of "three") lie below that, so the cut keeps 20 ms before the first
# audible sample, adding silence where the engine starts speaking at once; after the
# last one it keeps 60 ms, the decay of a final consonant.
# The speech level: the mean power of the 20 ms frames within 30 dB of the loudest,
# so a pause between two words does not make a file count as quieter. Peaks that
# the gain would push above -1 dBFS go through sox's limiter rather than lowering
# the whole file, so every language sounds as loud as the English voice.
rate=$(soxi -r "$spoken")
# measure FILE [LEVEL]: the gain in dB that brings FILE's speech to LEVEL (0 without
# it), then the first and the last sample audible after that gain, counted from 0,
# and the number of samples.
measure() {
  sox "$1" -t dat -c 1 - | awk -v frame="$(($(soxi -r "$1") / 50))" -v want="${2:-}" '
      /^;/ { next }
      {
          v = $2 < 0 ? -$2 : $2
          size[n] = v
          if (v > peak) peak = v
          power[int(n / frame)] += v * v
          n++
      }
      END {
          if (peak == 0) exit
          gain = 0
          if (want != "") {
              frames = int(n / frame)
              loudest = 0
              for (f = 0; f < frames; f++) if (power[f] > loudest) loudest = power[f]
              sum = 0; count = 0
              for (f = 0; f < frames; f++) if (power[f] >= loudest / 1000) { sum += power[f]; count++ }
              if (count == 0) { sum = loudest; count = 1 }
              gain = want - 10 * log(sum / count / frame) / log(10)
          }
          audible = 1 / 256 / exp(gain / 20 * log(10))
          first = -1
          for (i = 0; i < n; i++) if (size[i] >= audible) { if (first < 0) first = i; last = i }
          if (first >= 0) printf "%.2f %d %d %d\n", gain, first, last, n
      }'
}
if [ -n "$level" ]; then
  # The limiter takes some of the level with the peaks: a second gain, measured on
  # the first one's result, gives it back; the cut is found on that result too.
  set -- $(measure "$spoken" "$level")
  [ $# -eq 4 ] || { echo "voice.sh: $engine said nothing audible for '$text'" >&2; exit 1; }
  sox "$spoken" "$cut" gain -l "$1"
  mv -f "$cut" "$spoken"
fi
measured=$(measure "$spoken" "$level")
[ -n "$measured" ] || { echo "voice.sh: $engine said nothing audible for '$text'" >&2; exit 1; }
set -- $measured
gain=$1
onset=$2
last=$3
total=$4
lead=$((rate * 20 / 1000))
decay=$((rate * 60 / 1000))
start=$((onset > lead ? onset - lead : 0))
missing=$((onset < lead ? lead - onset : 0))
end=$((last + 1 + decay < total ? last + 1 + decay : total))
level_it=
[ -z "$level" ] || level_it="gain -l $gain"
# shellcheck disable=SC2086 # level_it is the words of one effect, or none
sox "$spoken" -b 16 -c 1 "$cut" trim "${start}s" "=${end}s" pad "${missing}s" 0 $level_it rate 16000
mv -f "$cut" "$out"
