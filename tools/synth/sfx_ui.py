"""Menu sounds: the button click, the results' counting tick, the two reward fanfares and the new-record flourish."""

import random

import fx
import osc
from osc import samples
from sfx_tones import brass_stab, ding, sequence


def click():
    n = samples(0.08)
    tick = fx.mul(osc.sine(osc.sweep(n, 1800.0, 900.0), n), osc.decay(n, 0.012, attack=0.001))
    tap = fx.lowpass(osc.noise(n, random.Random(401)), 2500.0)
    return fx.mix((tick, 1.0), (fx.mul(tap, osc.decay(n, 0.004, attack=0.0005)), 0.4))


def count_tick():
    n = samples(0.05)
    return fx.mul(osc.sine(osc.sweep(n, 2600.0, 2200.0), n), osc.decay(n, 0.008, attack=0.0005))


def star_up():
    rng = random.Random(402)
    hits = [
        (0.0, brass_stab(("G4", "C5"), 0.16), 0.8),
        (0.14, brass_stab(("G4", "C5"), 0.16), 0.8),
        (0.28, brass_stab(("B4", "D5"), 0.16), 0.85),
        (0.42, brass_stab(("C4", "E4", "G4", "C5", "E5"), 0.75), 1.0),
    ]
    hits += [(0.45 + i * 0.05, ding(note, 0.25), 0.25) for i, note in enumerate(("C6", "E6", "G6", "C7"))]
    hits += [(rng.uniform(0.6, 1.0), ding(rng.choice(("E7", "G7")), 0.12), 0.12) for _ in range(4)]
    return sequence(hits, 1.2)


def reward():
    hits = [(i * 0.06, ding(note, 0.15), 0.6) for i, note in enumerate(("D5", "F#5", "A5", "D6"))]
    hits.append((0.26, brass_stab(("D4", "F#4", "A4", "D5"), 0.6), 0.9))
    hits += [(0.3 + i * 0.07, ding(note, 0.2), 0.3) for i, note in enumerate(("A6", "D7", "F#7"))]
    return sequence(hits, 1.0)


def new_best():
    rng = random.Random(403)
    hits = [(i * 0.09, ding(note, 0.22), 0.7) for i, note in enumerate(("C5", "E5", "G5", "C6", "E6"))]
    hits.append((0.45, brass_stab(("C4", "G4", "C5", "E5", "G5"), 0.9), 1.0))
    hits += [(rng.uniform(0.5, 1.2), ding(rng.choice(("C7", "E7", "G7")), 0.14), 0.18) for _ in range(6)]
    return sequence(hits, 1.5)


SOUNDS = {
    "click": click,
    "count_tick": count_tick,
    "star_up": star_up,
    "reward": reward,
    "new_best": new_best,
}
