#!/usr/bin/env python3
"""Synthesises the nine alert tones a reminder can play (Glass, Purr, Submarine, Hero, Ping, Tink,
Bottle, Blow, Pop) as 44.1 kHz 16-bit mono WAV files.

Each tone is normalised to a peak of -3 dBFS, fades to zero without a click and ends in silence, so a
player that cuts the last few milliseconds never cuts sound. Nothing here is random or read from the
clock: every run gives the same bytes.

    python3 tools/generate_alert_tones.py                 # rewrite the committed tones
    python3 tools/generate_alert_tones.py --check DIR     # exit 1 unless DIR holds exactly these bytes
"""

import argparse
import array
import io
import math
import sys
import wave
from pathlib import Path

RATE = 44100
PEAK = 10 ** (-3 / 20)  # -3 dBFS
TRAILING_SILENCE = 0.12  # seconds of exact zeros after every tone
FADE_OUT = 0.015  # seconds of cosine ramp that end every tone's body
DEFAULT_FOLDER = Path(__file__).resolve().parent.parent / "Sources/KestrivalonApp/Resources/Sounds"


def times(seconds):
    return [i / RATE for i in range(round(seconds * RATE))]


def attack(t, seconds):
    """A short rise from silence, so no tone starts with a click."""
    return 1.0 if t >= seconds else 0.5 - 0.5 * math.cos(math.pi * t / seconds)


def partials(t, frequency, table, attack_seconds=0.002):
    """A sum of decaying sine partials: (ratio, amplitude, decay time constant)."""
    value = 0.0
    for ratio, amplitude, tau in table:
        value += amplitude * math.exp(-t / tau) * math.sin(2 * math.pi * frequency * ratio * t)
    return value * attack(t, attack_seconds)


def glass():
    # A struck glass: inharmonic partials, the higher ones dying first.
    table = [(1.0, 1.0, 0.32), (2.32, 0.5, 0.2), (4.25, 0.25, 0.12), (6.63, 0.12, 0.07)]
    return [partials(t, 1244.5, table) for t in times(0.98)]


def purr():
    # A warm low tone, gently trembling.
    samples = []
    for t in times(0.78):
        tone = sum(a * math.sin(2 * math.pi * 196.0 * k * t) for k, a in ((1, 1.0), (2, 0.45), (3, 0.2)))
        tremolo = 1.0 - 0.6 * (0.5 + 0.5 * math.cos(2 * math.pi * 22.0 * t))
        swell = attack(t, 0.06) * (1.0 if t < 0.4 else max(0.0, 1.0 - (t - 0.4) / 0.38))
        samples.append(tone * tremolo * swell)
    return samples


def submarine():
    # A sonar ping that glides down a little, with two fading echoes.
    def ping(t):
        if t < 0:
            return 0.0
        frequency = 740.0 - 40.0 * min(t, 0.5)
        return math.exp(-t / 0.16) * math.sin(2 * math.pi * frequency * t) * attack(t, 0.004)

    return [ping(t) + 0.35 * ping(t - 0.28) + 0.12 * ping(t - 0.56) for t in times(1.33)]


def hero():
    # A rising four-note fanfare (C5 E5 G5 C6) in a bright, brassy timbre.
    notes = [(0.0, 523.25, 0.18), (0.11, 659.25, 0.18), (0.22, 783.99, 0.18), (0.33, 1046.5, 0.38)]
    harmonics = ((1, 1.0), (2, 0.6), (3, 0.4), (4, 0.25), (5, 0.15))
    samples = []
    for t in times(1.26):
        value = 0.0
        for start, frequency, tau in notes:
            local = t - start
            if local >= 0:
                tone = sum(a * math.sin(2 * math.pi * frequency * k * local) for k, a in harmonics)
                value += tone * math.exp(-local / tau) * attack(local, 0.008)
        samples.append(value)
    return samples


def ping():
    # One clean high note.
    return [partials(t, 1760.0, [(1.0, 1.0, 0.18), (2.0, 0.1, 0.08)], 0.003) for t in times(0.68)]


def tink():
    # A tiny, very short bell.
    return [partials(t, 2637.0, [(1.0, 1.0, 0.05), (5.9, 0.15, 0.02)], 0.001) for t in times(0.23)]


def bottle():
    # A hollow "blonk": the pitch springs up a fifth, then rings with odd harmonics only.
    samples = []
    phase = 0.0
    for t in times(0.58):
        frequency = 330.0 + 165.0 * min(t / 0.03, 1.0)
        phase += 2 * math.pi * frequency / RATE
        tone = math.sin(phase) + 0.3 * math.sin(3 * phase) + 0.1 * math.sin(5 * phase)
        samples.append(tone * math.exp(-t / 0.12) * attack(t, 0.003))
    return samples


def blow():
    # Breath across a bottle's mouth: resonant-filtered noise over a soft tone, swelling and fading.
    seed = 0x2545F491
    resonance = 0.985
    centre = 2 * math.pi * 880.0 / RATE
    a1, a2 = 2 * resonance * math.cos(centre), -resonance * resonance
    y1 = y2 = 0.0
    samples = []
    for t in times(0.88):
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF  # a fixed sequence, the same on every run
        noise = seed / 0x3FFFFFFF - 1.0
        y = 0.03 * noise + a1 * y1 + a2 * y2
        y1, y2 = y, y1
        tone = 0.25 * math.sin(2 * math.pi * 880.0 * t)
        swell = min(t / 0.25, 1.0) * max(0.0, 1.0 - max(t - 0.35, 0.0) / 0.53)
        samples.append((y + tone) * swell)
    return samples


def pop():
    # A bubble: a quick upward sweep that dies at once.
    samples = []
    phase = 0.0
    for t in times(0.26):
        frequency = 500.0 * 3.0 ** min(t / 0.06, 1.0)
        phase += 2 * math.pi * frequency / RATE
        samples.append(math.sin(phase) * math.exp(-t / 0.04) * attack(t, 0.002))
    return samples


TONES = {
    "Glass": glass,
    "Purr": purr,
    "Submarine": submarine,
    "Hero": hero,
    "Ping": ping,
    "Tink": tink,
    "Bottle": bottle,
    "Blow": blow,
    "Pop": pop,
}


def finish(samples):
    """Ramps the body's end to zero, normalises to the peak and appends the trailing silence."""
    ramp = round(FADE_OUT * RATE)
    count = len(samples)
    for i in range(max(0, count - ramp), count):
        samples[i] *= 0.5 + 0.5 * math.cos(math.pi * (i - (count - ramp)) / ramp)
    loudest = max(abs(value) for value in samples)
    scale = PEAK * 32767 / loudest
    pcm = array.array("h", (round(value * scale) for value in samples))
    pcm.extend([0] * round(TRAILING_SILENCE * RATE))
    if sys.byteorder != "little":
        pcm.byteswap()
    return pcm.tobytes()


def wave_bytes(name):
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(finish(TONES[name]()))
    return buffer.getvalue()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", metavar="DIR", type=Path,
                        help="compare with the files in DIR instead of writing")
    parser.add_argument("--output", metavar="DIR", type=Path, default=DEFAULT_FOLDER,
                        help="where to write the tones (default: the committed sounds folder)")
    arguments = parser.parse_args()

    if arguments.check is not None:
        differing = [name for name in TONES
                     if not (arguments.check / f"{name}.wav").is_file()
                     or (arguments.check / f"{name}.wav").read_bytes() != wave_bytes(name)]
        for name in differing:
            print(f"{name}.wav differs from what the generator makes", file=sys.stderr)
        return 1 if differing else 0

    arguments.output.mkdir(parents=True, exist_ok=True)
    for name in TONES:
        (arguments.output / f"{name}.wav").write_bytes(wave_bytes(name))
    return 0


if __name__ == "__main__":
    sys.exit(main())
