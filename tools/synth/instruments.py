"""Melodic instruments for the music: leads, basses, arps and pads.

Each factory returns a voice: a function of (MIDI note or tuple of notes for a
chord, seconds held) that gives the rendered note including its release tail.
"""

import fx
import osc
from osc import SynthError, midi_freq, samples

WAVES = {
    "saw": lambda f, n, phase=0.0: osc.saw(f, n, phase),
    "square": lambda f, n, phase=0.0: osc.pulse(f, n, 0.5, phase),
    "pulse25": lambda f, n, phase=0.0: osc.pulse(f, n, 0.25, phase),
    "pulse12": lambda f, n, phase=0.0: osc.pulse(f, n, 0.125, phase),
    "triangle": lambda f, n, phase=0.0: osc.triangle(f, n, 0, phase),
    "chiptri": lambda f, n, phase=0.0: osc.triangle(f, n, 8, phase),
    "sine": lambda f, n, phase=0.0: osc.sine(f, n, phase),
}


def _wave(name):
    if name not in WAVES:
        raise SynthError(f"unknown wave {name!r}; one of {sorted(WAVES)}")
    return WAVES[name]


def voice(
    wave="saw",
    env=(0.005, 0.1, 0.7, 0.1),
    voices=1,
    detune=0.0,
    cutoff=None,
    filter_env=None,
    resonance=0.8,
    vib=None,
    sub=0.0,
    drive=0.0,
    level=1.0,
    glide=0.0,
):
    """The one recipe behind every melodic instrument.

    env is (attack, decay, sustain, release) in seconds; filter_env is (peak Hz,
    seconds) for a cutoff that opens to peak and falls back to cutoff; vib is
    (rate Hz, depth semitones, delay seconds); sub mixes a sine an octave below;
    glide is how long a legato note takes to slide up or down from the one before.
    """
    fn = _wave(wave)
    attack, dec, sustain, release = env

    def play(note, seconds, slide_from=None):
        notes = note if isinstance(note, tuple) else (note,)
        n = samples(seconds + release)
        out = [0.0] * n
        for m in notes:
            freqs = [midi_freq(m)] * n
            if slide_from is not None:
                k = min(n, samples(glide))
                freqs[:k] = osc.sweep(k, midi_freq(slide_from), midi_freq(m))
            if vib:
                freqs = osc.vibrato(freqs, *vib)
            tone = osc.stack(fn, freqs, n, detune, voices) if voices > 1 else fn(freqs, n)
            if sub:
                fx.add(tone, osc.sine([f * 0.5 for f in freqs], n), 0, sub)
            fx.add(out, tone, 0, 1.0 / len(notes) ** 0.5)
        if cutoff is not None:
            if filter_env:
                peak_hz, fall = filter_env
                curve = osc.decay(n, fall, attack=max(attack, 0.002))
                cut = [cutoff + (peak_hz - cutoff) * c for c in curve]
            else:
                cut = cutoff
            out = fx.svf(out, cut, resonance)
        if drive:
            out = fx.soft_clip(out, drive)
        shape = osc.adsr(n, attack, dec, sustain, release, seconds)
        return [v * e * level for v, e in zip(out, shape)]

    play.glide = glide
    return play


def layered(*voices_with_gain):
    """Plays several voices as one instrument, e.g. a brass saw over a soft square."""

    def play(note, seconds):
        parts = [(v(note, seconds), g) for v, g in voices_with_gain]
        return fx.mix(*parts)

    return play


def wobble(base, rate_hz, low_hz, high_hz):
    """A bass whose filter swings between low and high rate_hz times a second."""

    def play(note, seconds):
        raw = base(note, seconds)
        n = len(raw)
        lfo = osc.sine(rate_hz, n, phase=0.75)
        cut = [low_hz * (high_hz / low_hz) ** (0.5 + 0.5 * v) for v in lfo]
        return fx.svf(raw, cut, 2.0)

    return play


# Ready-made instruments shared by several songs.
def chip_lead(duty="pulse25"):
    return voice(duty, (0.002, 0.08, 0.6, 0.06), vib=(5.5, 0.25, 0.18))


def chip_bass():
    return voice("chiptri", (0.002, 0.05, 0.9, 0.03), level=1.0)


def pluck(wave="saw", bright=3500.0):
    return voice(wave, (0.002, 0.18, 0.0, 0.08), cutoff=500.0, filter_env=(bright, 0.12))


def supersaw_lead(cutoff=4200.0, glide=0.0):
    return voice("saw", (0.01, 0.2, 0.75, 0.18), voices=3, detune=14.0, cutoff=cutoff, vib=(5.0, 0.2, 0.25),
                 glide=glide)


def brass(cutoff=900.0):
    return voice("saw", (0.04, 0.2, 0.8, 0.15), voices=2, detune=8.0, cutoff=cutoff,
                 filter_env=(3200.0, 0.25), vib=(4.8, 0.18, 0.3))


def strings(cutoff=2600.0):
    return voice("saw", (0.18, 0.3, 0.85, 0.35), voices=3, detune=18.0, cutoff=cutoff, resonance=0.6)


def warm_pad(cutoff=1400.0):
    return voice("saw", (0.25, 0.4, 0.8, 0.5), voices=3, detune=12.0, cutoff=cutoff, resonance=0.6)


def saw_bass(cutoff=350.0, peak=1600.0):
    return voice("saw", (0.003, 0.15, 0.8, 0.04), cutoff=cutoff, filter_env=(peak, 0.09),
                 resonance=1.3, sub=0.6)


def sub_bass():
    return voice("sine", (0.004, 0.1, 0.9, 0.05), drive=1.5)


def reese_bass(cutoff=700.0):
    return voice("saw", (0.005, 0.2, 0.9, 0.06), voices=2, detune=22.0, cutoff=cutoff, sub=0.8, drive=1.2)
