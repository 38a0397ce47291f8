"""Warnings and power-ups of the flight: the meteor alarm, the sprint charge and
boost, and the boss's entrance."""

import random

import fx
import osc
from osc import note_freq, samples


def alert_big():
    # Two tones, twice: it repeats fast during a meteor strike, so it stays short.
    blip = 0.15
    n = samples(blip)
    out = []
    for k in range(4):
        f = 988.0 if k % 2 == 0 else 740.0
        tone = osc.pulse(osc.sweep(n, f * 1.03, f), n, 0.5)
        tone = fx.mix((fx.lowpass(tone, 3800.0), 0.8), (osc.sine(f, n), 0.4))
        out += fx.mul(tone, osc.adsr(n, 0.004, 0.04, 0.8, 0.03, blip - 0.03))
    return out


def cc_ready():
    rng = random.Random(201)
    n = samples(1.0)
    rise = osc.sweep(n, 180.0, 1500.0, 1.6)
    wobble = [f * (1.0 + 0.04 * w) for f, w in zip(rise, osc.sine(osc.sweep(n, 6.0, 28.0), n))]
    charge = osc.stack(osc.saw, wobble, n, 10.0, 2)
    charge = fx.svf(charge, osc.sweep(n, 600.0, 6000.0), 1.5)
    hiss = fx.svf(osc.noise(n, rng), osc.sweep(n, 800.0, 8000.0), 2.0, "band")
    swell = osc.breakpoints(n, [(0.0, 0.0), (0.75, 0.8), (0.9, 1.0), (1.0, 0.0)])
    ping_n = samples(0.25)
    ping = fx.mul(osc.pulse(note_freq("E6"), ping_n, 0.25), osc.decay(ping_n, 0.07))
    body = fx.mul(fx.mix((charge, 0.8), (hiss, 0.3)), swell)
    return fx.add(body + [0.0] * samples(0.1), ping, samples(0.85), 0.5)


def cc_sound():
    rng = random.Random(202)
    n = samples(1.5)
    roar = fx.svf(osc.noise(n, rng), osc.breakpoints(n, [(0.0, 400.0), (0.12, 5000.0), (1.5, 500.0)]), 1.0)
    roar = fx.mul(roar, osc.breakpoints(n, [(0.0, 0.0), (0.03, 1.0), (0.4, 0.7), (1.5, 0.0)]))
    thump = fx.mul(osc.sine(osc.sweep(n, 120.0, 38.0, 0.4), n), osc.decay(n, 0.18, attack=0.002))
    jet = osc.stack(osc.saw, osc.sweep(n, 90.0, 260.0, 0.5), n, 25.0, 3)
    jet = fx.mul(fx.lowpass(jet, 1800.0), osc.breakpoints(n, [(0.0, 0.0), (0.08, 0.8), (1.5, 0.0)]))
    return fx.soft_clip(fx.mix((roar, 1.0), (thump, 1.0), (jet, 0.35)), 1.6)


def diyu_chuxian():
    rng = random.Random(203)
    n = samples(2.5)
    # A minor second on top of the root: ominous, not heroic.
    horn = [0.0] * n
    for note, gain in (("A1", 1.0), ("A2", 0.7), ("E3", 0.45), ("F3", 0.3)):
        fx.add(horn, osc.stack(osc.saw, note_freq(note), n, 9.0, 2), 0, gain)
    horn = fx.svf(horn, osc.breakpoints(n, [(0.0, 150.0), (0.7, 1400.0), (1.6, 900.0), (2.5, 200.0)]), 1.4)
    horn = fx.mul(horn, osc.breakpoints(n, [(0.0, 0.0), (0.4, 1.0), (1.8, 0.85), (2.5, 0.0)]))
    rumble = fx.svf(fx.svf(osc.noise(n, rng), 90.0, 0.7), 90.0, 0.7)
    drone = fx.mix((osc.sine(note_freq("A0"), n), 1.0), (osc.sine(note_freq("A1") * 1.005, n), 0.4), (rumble, 2.0))
    drone = fx.mul(drone, osc.breakpoints(n, [(0.0, 0.0), (0.2, 0.8), (2.0, 0.8), (2.5, 0.0)]))
    return fx.soft_clip(fx.mix((horn, 0.5), (drone, 0.6)), 1.3)


SOUNDS = {
    "alert_big": alert_big,
    "cc_ready": cc_ready,
    "cc_sound": cc_sound,
    "diyu_chuxian": diyu_chuxian,
}
