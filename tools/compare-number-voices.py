#!/usr/bin/python3
"""Compares, per language, the voice files (spoken from the digits) with the same voice
speaking the spelled names, and lists the numbers where the two do not sound alike.

The engines read digits by their own curated rules; a child is shown the spelled name.
Where the two readings differ (a different word, a wrong vowel, a missing "et"), the
voice says something other than the name on the screen: those numbers are listed for
a person to listen to. The comparison is acoustic: MFCC features, aligned by dynamic
time warping. A number disagrees when its words sound further from its digits than
the words of a neighbouring number (N-1, N+1, N-10, N+10) do, or when its distance is
an outlier among the language's numbers.

Usage: compare-number-voices.py PROGRAM-DIR VOICE-TABLE NAMES-TOOL REPORT [CODE...]
  VOICE-TABLE: lines "code engine voice" (the build's numbervoices.txt)
  NAMES-TOOL:  tallybird-spellednames, which prints a language's names with --list
Exit status: 0 when every language was compared (disagreements or not), 1 when the
comparison could not run.
"""
import concurrent.futures
import os
import subprocess
import sys
import tempfile
import wave

import numpy as np
from scipy.fft import dct
from scipy.signal import resample_poly

RATE = 16000
NUMBERS = 101


def read_wave(path):
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2:
            raise ValueError(f"{path}: not 16-bit PCM")
        x = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2").astype(np.float64) / 32768.0
        if w.getnchannels() > 1:
            x = x.reshape(-1, w.getnchannels()).mean(axis=1)
        rate = w.getframerate()
    if rate != RATE:
        g = np.gcd(rate, RATE)
        x = resample_poly(x, RATE // g, rate // g)
    return x


def trimmed(x):
    """The audible part, as the build's voice files keep it (-48 dBFS)."""
    loud = np.nonzero(np.abs(x) >= 1 / 256)[0]
    if loud.size == 0:
        raise ValueError("nothing audible")
    return x[max(0, loud[0] - RATE // 50) : loud[-1] + 1 + RATE * 6 // 100]


def mel_filters(bands=26, fft=512):
    def mel(f):
        return 2595 * np.log10(1 + f / 700)

    def hz(m):
        return 700 * (10 ** (m / 2595) - 1)

    points = hz(np.linspace(mel(60), mel(RATE / 2 - 200), bands + 2))
    bins = np.floor((fft + 1) * points / RATE).astype(int)
    bank = np.zeros((bands, fft // 2 + 1))
    for b in range(1, bands + 1):
        lo, mid, hi = bins[b - 1], bins[b], bins[b + 1]
        for k in range(lo, mid):
            bank[b - 1, k] = (k - lo) / max(1, mid - lo)
        for k in range(mid, hi):
            bank[b - 1, k] = (hi - k) / max(1, hi - mid)
    return bank


BANK = mel_filters()


def mfcc(x):
    """13 cepstral coefficients without c0, per 25 ms frame every 10 ms, mean removed,
    so loudness and the engine's recording level do not count."""
    x = np.append(x[0], x[1:] - 0.97 * x[:-1])
    frame, hop = 400, 160
    if len(x) < frame:
        x = np.pad(x, (0, frame - len(x)))
    count = 1 + (len(x) - frame) // hop
    idx = np.arange(frame)[None, :] + hop * np.arange(count)[:, None]
    frames = x[idx] * np.hamming(frame)
    power = np.abs(np.fft.rfft(frames, 512)) ** 2 / 512
    energies = np.log(np.maximum(power @ BANK.T, 1e-10))
    c = dct(energies, type=2, axis=1, norm="ortho")[:, 1:14]
    return c - c.mean(axis=0)


def dtw(a, b):
    """Mean frame distance along the best alignment of a and b."""
    cost = np.sqrt(((a[:, None, :] - b[None, :, :]) ** 2).sum(axis=2))
    n, m = cost.shape
    acc = np.full((n + 1, m + 1), np.inf)
    acc[0, 0] = 0.0
    for i in range(1, n + 1):
        c = cost[i - 1]
        # Diagonal and vertical steps into each cell; then runs of horizontal steps
        # along the row: acc[j] = S[j] + min over k <= j of (base[k] + c[k] - S[k]),
        # S the running sum of the row's costs, which one running minimum computes.
        base = np.minimum(acc[i - 1, :-1], acc[i - 1, 1:])
        running = np.cumsum(c)
        acc[i, 1:] = running + np.minimum.accumulate(base + c - running)
    return acc[n, m] / (n + m)


def speak(engine, voice, text, out):
    if engine == "pico":
        command = ["pico2wave", "-l", voice, "-w", out, text]
    elif engine == "espeak-ng":
        command = ["espeak-ng", "-v", voice, "-s", "140", "-w", out, text]
    elif engine == "flite":
        command = ["flite", "-voice", voice or "slt", "-t", text, "-o", out]
    else:
        raise ValueError(f"unknown engine {engine}")
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def compare_language(program_dir, code, engine, voice, names, work):
    digits = [mfcc(trimmed(read_wave(os.path.join(program_dir, code, f"{n}.wav")))) for n in range(NUMBERS)]
    words = []
    for n, name in enumerate(names):
        path = os.path.join(work, f"{code}-{n}.wav")
        speak(engine, voice, name, path)
        words.append(mfcc(trimmed(read_wave(path))))
    same = np.array([dtw(digits[n], words[n]) for n in range(NUMBERS)])
    nearest_other = np.full(NUMBERS, np.inf)
    for n in range(NUMBERS):
        for m in (n - 10, n - 1, n + 1, n + 10):
            if 0 <= m < NUMBERS:
                nearest_other[n] = min(nearest_other[n], dtw(digits[n], words[m]))
    median = np.median(same)
    spread = np.median(np.abs(same - median)) or 1e-9
    disagree = [n for n in range(NUMBERS) if same[n] >= nearest_other[n] or same[n] > median + 6 * spread]
    return same, nearest_other, disagree


def names_of(tool, code):
    out = subprocess.run([tool, "--list", code], check=True, capture_output=True, text=True).stdout
    names = out.split("\n")[:NUMBERS]
    if len(names) != NUMBERS:
        raise ValueError(f"{tool} gave {len(names)} names for {code}")
    return names


def main(argv):
    if len(argv) < 5:
        print(__doc__, file=sys.stderr)
        return 1
    program_dir, table, tool, report_path = argv[1:5]
    wanted = set(argv[5:])
    voices = []
    with open(table, encoding="utf-8") as f:
        for line in f:
            parts = line.split()
            if len(parts) == 3 and (not wanted or parts[0] in wanted):
                voices.append(parts)
    if not voices:
        print(f"compare-number-voices: no voice to compare in {table}", file=sys.stderr)
        return 1
    lines = []
    with tempfile.TemporaryDirectory() as work:
        jobs = {}
        with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
            for code, engine, voice in voices:
                jobs[code] = pool.submit(compare_language, program_dir, code, engine, voice, names_of(tool, code), work)
        for code, engine, voice in voices:
            try:
                same, other, disagree = jobs[code].result()
            except Exception as error:  # any failure means this language was not compared
                print(f"compare-number-voices: {code}: {error}", file=sys.stderr)
                return 1
            names = names_of(tool, code)
            listed = ", ".join(f"{n} ({names[n]})" for n in disagree) or "none"
            lines.append(f"{code} ({engine} {voice}): {len(disagree)} of {NUMBERS} disagree: {listed}")
            lines.append(f"  digits-to-words distance: median {np.median(same):.2f}, max {same.max():.2f}; "
                         f"nearest neighbour's words: median {np.median(other):.2f}")
            for n in disagree:
                lines.append(f"  {n:3d} {names[n]}: {same[n]:.2f} against a neighbour's {other[n]:.2f}")
    text = "\n".join(lines) + "\n"
    with open(report_path, "w", encoding="utf-8") as f:
        f.write(text)
    sys.stdout.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
