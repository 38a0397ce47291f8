"""Oscillators and envelopes: the raw tones every Aerolane sound is built from.

Signals are plain lists of floats at RATE samples per second. A frequency argument
is either one number or a list with one frequency per sample, so sweeps, glides and
vibrato all go through the same oscillators.
"""

import math

RATE = 22050
TWO_PI = 2.0 * math.pi

_NOTE_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


class SynthError(ValueError):
    """Raised for malformed sound or music descriptions."""


def samples(seconds):
    return max(0, int(round(seconds * RATE)))


def midi_freq(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def note_midi(name):
    """'C4' -> 60, 'F#2' -> 42, 'Bb5' -> 82."""
    if not name or name[0].upper() not in _NOTE_STEPS:
        raise SynthError(f"not a note name: {name!r}")
    step = _NOTE_STEPS[name[0].upper()]
    rest = name[1:]
    while rest[:1] in ("#", "b"):
        step += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    try:
        octave = int(rest)
    except ValueError:
        raise SynthError(f"note {name!r} needs an octave number, like C4") from None
    return 12 * (octave + 1) + step


def note_freq(name):
    return midi_freq(note_midi(name))


def _per_sample(value, n):
    if isinstance(value, (int, float)):
        return [float(value)] * n
    if len(value) < n:
        raise SynthError(f"per-sample value has {len(value)} samples, needs {n}")
    return value


def sweep(n, start, end, curve=1.0):
    """Exponential glide from start to end Hz over n samples; curve > 1 lingers at the start."""
    if n <= 1:
        return [float(end)] * n
    ratio = end / start
    return [start * ratio ** ((i / (n - 1)) ** curve) for i in range(n)]


def vibrato(freqs, rate, depth_semitones, delay=0.0):
    """Adds a sine wobble that fades in after delay seconds, like a held lead note."""
    out = list(freqs)
    onset = samples(delay)
    fade = max(1, samples(0.15))
    w = TWO_PI * rate / RATE
    for i in range(onset, len(out)):
        amount = min(1.0, (i - onset) / fade) * depth_semitones
        out[i] *= 2.0 ** (amount * math.sin(w * (i - onset)) / 12.0)
    return out


def sine(freq, n, phase=0.0):
    freqs = _per_sample(freq, n)
    out = [0.0] * n
    p = phase
    for i in range(n):
        out[i] = math.sin(TWO_PI * p)
        p += freqs[i] / RATE
        p -= math.floor(p)
    return out


def _blep(t, dt):
    # Softens the jump of a saw or pulse edge so high notes don't alias into hiss.
    if t < dt:
        t /= dt
        return t + t - t * t - 1.0
    if t > 1.0 - dt:
        t = (t - 1.0) / dt
        return t * t + t + t + 1.0
    return 0.0


def saw(freq, n, phase=0.0):
    freqs = _per_sample(freq, n)
    out = [0.0] * n
    p = phase
    for i in range(n):
        dt = freqs[i] / RATE
        out[i] = 2.0 * p - 1.0 - _blep(p, dt)
        p += dt
        p -= math.floor(p)
    return out


def pulse(freq, n, duty=0.5, phase=0.0):
    """Square-family wave; duty 0.125 and 0.25 give the thin chip-style leads."""
    freqs = _per_sample(freq, n)
    out = [0.0] * n
    p = phase
    for i in range(n):
        dt = freqs[i] / RATE
        q = p + 1.0 - duty
        q -= math.floor(q)
        value = (1.0 if p < duty else -1.0) + _blep(p, dt) - _blep(q, dt)
        out[i] = value
        p += dt
        p -= math.floor(p)
    return out


def triangle(freq, n, steps=0, phase=0.0):
    """Triangle wave; steps > 0 quantises it into the stair-stepped chip bass."""
    freqs = _per_sample(freq, n)
    out = [0.0] * n
    p = phase
    for i in range(n):
        value = 4.0 * p - 1.0 if p < 0.5 else 3.0 - 4.0 * p
        if steps:
            value = round(value * steps) / steps
        out[i] = value
        p += freqs[i] / RATE
        p -= math.floor(p)
    return out


def fm(freq, n, ratio, index):
    """Two-operator FM; index (number or per-sample list) sets how bright it gets."""
    freqs = _per_sample(freq, n)
    indexes = _per_sample(index, n)
    out = [0.0] * n
    pc = pm = 0.0
    for i in range(n):
        out[i] = math.sin(TWO_PI * pc + indexes[i] * math.sin(TWO_PI * pm))
        pc += freqs[i] / RATE
        pm += freqs[i] * ratio / RATE
        pc -= math.floor(pc)
        pm -= math.floor(pm)
    return out


def noise(n, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


def chip_noise(n, rate_hz, rng):
    """Sample-and-hold noise; a low rate gives the gritty 8-bit snare and boom."""
    out = [0.0] * n
    hold = max(1.0, RATE / rate_hz)
    count = hold
    value = 0.0
    for i in range(n):
        count += 1.0
        if count >= hold:
            count -= hold
            value = rng.choice((-1.0, 1.0))
        out[i] = value
    return out


def stack(fn, freq, n, detune_cents, voices, **kw):
    """Several detuned copies of one oscillator averaged together, for wide saws and strings."""
    if voices < 1:
        raise SynthError("a stack needs at least one voice")
    out = [0.0] * n
    freqs = _per_sample(freq, n)
    for v in range(voices):
        spread = 0.0 if voices == 1 else (v / (voices - 1) - 0.5) * 2.0
        factor = 2.0 ** (spread * detune_cents / 1200.0)
        wave = fn([f * factor for f in freqs], n, phase=(v * 0.37) % 1.0, **kw)
        for i in range(n):
            out[i] += wave[i]
    scale = 1.0 / math.sqrt(voices)
    return [x * scale for x in out]


def adsr(n, attack, decay, sustain, release, gate):
    """Classic envelope: gate is how long the key is held, release follows it."""
    a, d, r, g = samples(attack), samples(decay), samples(release), samples(gate)
    out = [0.0] * n
    level = 0.0
    for i in range(n):
        if i < g:
            if i < a:
                level = (i + 1) / a
            elif i < a + d:
                level = 1.0 - (1.0 - sustain) * (i - a) / max(1, d)
            else:
                level = sustain
            held = level
        else:
            level = held * max(0.0, 1.0 - (i - g) / max(1, r)) if g else 0.0
        out[i] = level
    return out


def decay(n, seconds, attack=0.002):
    """Percussive envelope: a short rise and an exponential fall with the given time constant."""
    a = max(1, samples(attack))
    k = math.exp(-1.0 / max(1.0, seconds * RATE))
    out = [0.0] * n
    level = 1.0
    for i in range(n):
        if i < a:
            out[i] = (i + 1) / a
        else:
            level *= k
            out[i] = level
    return out


def breakpoints(n, points):
    """Piecewise-linear envelope through (seconds, level) points; holds the last level."""
    if not points:
        raise SynthError("an envelope needs at least one point")
    out = [0.0] * n
    idx = [(samples(t), v) for t, v in points]
    j = 0
    for i in range(n):
        while j + 1 < len(idx) and i >= idx[j + 1][0]:
            j += 1
        t0, v0 = idx[j]
        if j + 1 < len(idx):
            t1, v1 = idx[j + 1]
            frac = (i - t0) / max(1, t1 - t0) if i >= t0 else 0.0
            out[i] = v0 + (v1 - v0) * frac
        else:
            out[i] = v0
    return out
