#!/bin/sh
# Runs a speech recogniser (pocketsphinx, en-us model) over the spoken numbers
# 0.wav ... N.wav of FOLDER, restricted to a grammar of the names read from standard
# input, one a line, the name of 0 first. Prints one line per file: the number,
# a tab, and what the recogniser took the file for (empty when nothing).
# Usage: recognise-voices.sh FOLDER < names
set -eu
folder=$1
model=/usr/share/pocketsphinx/model/en-us
for tool in pocketsphinx_batch sox; do
    command -v "$tool" >/dev/null 2>&1 || { echo "recognise-voices.sh: $tool is not installed" >&2; exit 3; }
done
[ -d "$model/en-us" ] || { echo "recognise-voices.sh: the en-us model is not installed (pocketsphinx-en-us)" >&2; exit 3; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The grammar's words are the names' words: "twenty-one" is said as two.
tr 'A-Z-' 'a-z ' | awk 'NF' >"$work/names"
count=$(wc -l <"$work/names")
{
    printf '#JSGF V1.0;\ngrammar numbers;\npublic <number> = '
    awk 'NR > 1 { printf " | " } { printf "%s", $0 } END { print " ;" }' "$work/names"
} >"$work/numbers.gram"

# 16 kHz mono as the model wants, without dither, so every run hears the same
# samples. The silence around each file is what a listener hears around it too; the
# recogniser needs it to find where the word starts and ends.
n=0
: >"$work/ctl"
while [ "$n" -lt "$count" ]; do
    sox -D "$folder/$n.wav" -r 16000 -c 1 -b 16 "$work/$n.wav" pad 0.3 0.3
    echo "$n" >>"$work/ctl"
    n=$((n + 1))
done
pocketsphinx_batch -hmm "$model/en-us" -dict "$model/cmudict-en-us.dict" -jsgf "$work/numbers.gram" \
    -ctl "$work/ctl" -cepdir "$work" -cepext .wav -adcin yes -adchdr 44 -hyp "$work/hyp" \
    >"$work/log" 2>&1 || { cat "$work/log" >&2; exit 1; }
# A hypothesis line: the words, then "(utterance-id score)".
sed -E 's/^(.*) ?\(([0-9]+) -?[0-9]+\)$/\2\t\1/; s/ +$//' "$work/hyp"
