"""Pitched one-shots shared by pickups, chimes and fanfares: dings, bells and brass
stabs, plus placing a row of them in time."""

import fx
import osc
from osc import note_freq, samples


def ding(note, seconds=0.18, duty=0.25):
    """The bright coin-style ding: a thin pulse over a sine, quick fall."""
    n = samples(seconds)
    f = note_freq(note)
    tone = fx.mix((osc.pulse(f, n, duty), 0.45), (osc.sine(f, n), 0.8), (osc.sine(2.0 * f, n), 0.2))
    tone = fx.lowpass(tone, 7000.0)
    return fx.fade(fx.mul(tone, osc.decay(n, seconds * 0.35, attack=0.001)), 0.0, 0.02)


def bell(note, seconds=0.8, bright=2.5):
    """An FM bell; the brightness dies away faster than the tone, like struck metal."""
    n = samples(seconds)
    f = note_freq(note)
    index = fx.scale(osc.decay(n, seconds * 0.2), bright)
    tone = fx.mix((osc.fm(f, n, 3.5, index), 0.7), (osc.sine(f, n), 0.5))
    return fx.fade(fx.mul(tone, osc.decay(n, seconds * 0.3, attack=0.002)), 0.0, 0.05)


def brass_stab(notes, seconds, cutoff=3500.0):
    """A bright saw chord with a filter that opens on the attack, for fanfares."""
    n = samples(seconds)
    out = [0.0] * n
    for note in notes:
        fx.add(out, osc.stack(osc.saw, note_freq(note), n, 12.0, 2), 0, 1.0 / len(notes) ** 0.5)
    attack = osc.decay(n, seconds * 0.3, attack=0.02)
    cut = [400.0 + cutoff * a for a in attack]
    out = fx.svf(out, cut, 0.9)
    env = osc.adsr(n, 0.015, seconds * 0.3, 0.6, seconds * 0.45, seconds * 0.55)
    return fx.fade(fx.mul(out, env), 0.0, 0.02)


def sequence(hits, total_seconds):
    """Lays (start seconds, signal, gain) hits onto one timeline."""
    out = [0.0] * samples(total_seconds)
    for start, signal, gain in hits:
        fx.add(out, signal, samples(start), gain)
    return out
