"""Effects and mixing: filters, echo, gain staging and the clean-up every file gets.

The music is rendered as a loop, so the echo can run "circular": the tail that
would fall past the end wraps round onto the start and the file joins up with no
seam.
"""

import math

from osc import RATE, SynthError, samples


def _cutoffs(cutoff, n):
    if isinstance(cutoff, (int, float)):
        return None, float(cutoff)
    if len(cutoff) < n:
        raise SynthError(f"cutoff curve has {len(cutoff)} samples, needs {n}")
    return cutoff, 0.0


def lowpass(x, cutoff):
    """One-pole low-pass: gentle, for taking the fizz off noise and saws."""
    curve, fixed = _cutoffs(cutoff, len(x))
    out = [0.0] * len(x)
    y = 0.0
    coef = 1.0 - math.exp(-2.0 * math.pi * fixed / RATE)
    for i, v in enumerate(x):
        if curve is not None:
            coef = 1.0 - math.exp(-2.0 * math.pi * curve[i] / RATE)
        y += coef * (v - y)
        out[i] = y
    return out


def highpass(x, cutoff):
    low = lowpass(x, cutoff)
    return [a - b for a, b in zip(x, low)]


def svf(x, cutoff, resonance=0.7, mode="low"):
    """Resonant state-variable filter (stable at any cutoff); mode is low, band or high."""
    if mode not in ("low", "band", "high"):
        raise SynthError(f"filter mode must be low, band or high, not {mode!r}")
    if resonance <= 0.0:
        raise SynthError("filter resonance must be positive")
    curve, fixed = _cutoffs(cutoff, len(x))
    k = 1.0 / resonance
    nyq = RATE * 0.49

    def coefs(fc):
        g = math.tan(math.pi * min(max(fc, 10.0), nyq) / RATE)
        a1 = 1.0 / (1.0 + g * (g + k))
        return g, a1, g * a1, g * g * a1

    g, a1, a2, a3 = coefs(fixed)
    ic1 = ic2 = 0.0
    out = [0.0] * len(x)
    pick = {"low": 0, "band": 1, "high": 2}[mode]
    last_fc = None
    for i, v in enumerate(x):
        if curve is not None:
            fc = curve[i]
            if fc != last_fc:
                g, a1, a2, a3 = coefs(fc)
                last_fc = fc
        v3 = v - ic2
        v1 = a1 * ic1 + a2 * v3
        v2 = ic2 + a2 * ic1 + a3 * v3
        ic1 = 2.0 * v1 - ic1
        ic2 = 2.0 * v2 - ic2
        if pick == 0:
            out[i] = v2
        elif pick == 1:
            out[i] = v1
        else:
            out[i] = v - k * v1 - v2
    return out


def echo(x, seconds, feedback, wet, circular=False, tail=0.0):
    """Feedback delay. Circular echo wraps onto the start (for loops); otherwise the
    signal is lengthened by tail seconds so the repeats can ring out."""
    if not 0.0 <= feedback < 1.0:
        raise SynthError("echo feedback must be in [0, 1)")
    d = samples(seconds)
    if d < 1:
        raise SynthError("echo time is too short")
    src = list(x) if circular else list(x) + [0.0] * samples(tail)
    n = len(src)
    line = [0.0] * n
    # A loop takes a second pass so the echoes of its end are heard at its start.
    passes = 2 if circular else 1
    for _ in range(passes):
        for i in range(n):
            j = i - d
            if j < 0:
                back = line[j + n] if circular else 0.0
            else:
                back = line[j]
            line[i] = src[i] + feedback * back
    return [s + wet * (line[i] - s) for i, s in enumerate(src)]


def _comb(x, delay, feedback, damp):
    buf = [0.0] * delay
    out = [0.0] * len(x)
    store = 0.0
    j = 0
    for i, v in enumerate(x):
        held = buf[j]
        store = held + damp * (store - held)
        buf[j] = v + store * feedback
        out[i] = held
        j += 1
        if j == delay:
            j = 0
    return out


def _allpass(x, delay, gain):
    buf = [0.0] * delay
    out = [0.0] * len(x)
    j = 0
    for i, v in enumerate(x):
        held = buf[j]
        buf[j] = v + held * gain
        out[i] = held - v * gain
        j += 1
        if j == delay:
            j = 0
    return out


# Comb and all-pass lengths (samples at 22050 Hz), mutually prime so the room doesn't ring.
_COMBS = (557, 593, 641, 677)
_ALLPASSES = (277, 211)


def reverb(x, size=0.8, damp=0.35, circular=False, tail=0.0):
    """A small room/hall (four damped combs into two all-passes); returns only the wet sound.
    Circular reverb runs the loop twice so the start hears the end's reflections."""
    if not 0.0 <= size < 1.0:
        raise SynthError("reverb size must be in [0, 1)")
    n = len(x)
    src = list(x) * 2 if circular else list(x) + [0.0] * samples(tail)
    wet = [0.0] * len(src)
    for d in _COMBS:
        add(wet, _comb(src, d, size, damp), 0, 0.25)
    for d in _ALLPASSES:
        wet = _allpass(wet, d, 0.5)
    return wet[n:] if circular else wet


def add(dst, src, start=0, gain=1.0, circular=False):
    """Mixes src into dst at sample offset start; circular wraps the overhang to the front."""
    n = len(dst)
    if circular:
        for i, v in enumerate(src):
            dst[(start + i) % n] += v * gain
        return dst
    end = min(n, start + len(src))
    for i in range(max(0, start), end):
        dst[i] += src[i - start] * gain
    return dst


def mul(a, b):
    return [x * y for x, y in zip(a, b)]


def scale(x, gain):
    return [v * gain for v in x]


def mix(*parts):
    """Sums (signal, gain) pairs of any lengths into one signal as long as the longest."""
    n = max(len(p) for p, _ in parts)
    out = [0.0] * n
    for p, g in parts:
        add(out, p, 0, g)
    return out


def soft_clip(x, drive=1.0):
    """tanh saturation: adds grit to hits and keeps dense mixes from spiking."""
    norm = math.tanh(drive)
    return [math.tanh(v * drive) / norm for v in x]


def crush(x, bits, hold=1):
    """Bit depth and sample-rate reduction, for the crunchy chip-style hits."""
    levels = 2 ** (bits - 1)
    out = [0.0] * len(x)
    value = 0.0
    for i, v in enumerate(x):
        if i % hold == 0:
            value = round(v * levels) / levels
        out[i] = value
    return out


def peak(x):
    return max((abs(v) for v in x), default=0.0)


def normalize(x, peak_db):
    p = peak(x)
    if p == 0.0:
        raise SynthError("cannot normalize a silent sound")
    return scale(x, 10.0 ** (peak_db / 20.0) / p)


def remove_dc(x):
    mean = sum(x) / len(x) if x else 0.0
    return [v - mean for v in x]


def fade(x, fade_in=0.003, fade_out=0.01):
    """Short ramps at both ends so a sound never starts or stops with a click."""
    out = list(x)
    n = len(out)
    a = min(n, samples(fade_in))
    b = min(n, samples(fade_out))
    for i in range(a):
        out[i] *= i / a
    for i in range(b):
        out[n - 1 - i] *= i / b
    return out


def trim_tail(x, threshold_db=-70.0, keep=0.02):
    """Drops the silent end of a sound, keeping a little room for the fade."""
    limit = 10.0 ** (threshold_db / 20.0) * peak(x)
    end = len(x)
    while end > 1 and abs(x[end - 1]) < limit:
        end -= 1
    return x[: min(len(x), end + samples(keep))]


def finish_effect(x, peak_db=-1.0):
    """Final pass for a one-shot effect: no DC, no silent tail, no clicks, set level."""
    y = highpass(x, 20.0)
    y = trim_tail(y)
    y = fade(y)
    # A few ms of lead-in give the encoder room before a sharp attack, so the OGG
    # file still starts from silence.
    return [0.0] * samples(0.004) + normalize(y, peak_db)
