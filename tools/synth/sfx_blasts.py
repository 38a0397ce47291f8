"""Explosions and hits: enemy deaths, the player's wreck, the boss's shot."""

import random

import fx
import osc
from osc import samples
from sfx_tones import ding, sequence


def boom(seconds, rng, cutoff_from, cutoff_to, fall, thump_hz=(130.0, 40.0), thump=0.9):
    """Noise whose low-pass closes over time over a falling sine thump: the core of
    every explosion here. fall is the loudness time constant in seconds."""
    n = samples(seconds)
    cut = osc.sweep(n, cutoff_from, cutoff_to, 0.5)
    body = fx.svf(osc.noise(n, rng), cut, 0.8)
    body = fx.mul(body, osc.decay(n, fall, attack=0.002))
    low = osc.sine(osc.sweep(n, thump_hz[0], thump_hz[1], 0.4), n)
    low = fx.mul(low, osc.decay(n, fall * 0.7, attack=0.001))
    return fx.mix((body, 1.0), (low, thump))


def crackle(seconds, rng, density, start=0.05):
    """Sparse pops that make a big blast sound like burning debris."""
    n = samples(seconds)
    out = [0.0] * n
    pop = fx.highpass(osc.noise(samples(0.006), rng), 1500.0)
    t = start
    while t < seconds * 0.8:
        gain = rng.uniform(0.2, 0.6) * (1.0 - t / seconds)
        fx.add(out, pop, samples(t), gain)
        t += rng.expovariate(density)
    return out


def sparkle(seconds, rng, count, start=0.08):
    """Little high pings scattered after a blast."""
    hits = []
    for _ in range(count):
        t = rng.uniform(start, seconds * 0.65)
        f = rng.uniform(2400.0, 5200.0)
        n = samples(0.12)
        ping = fx.mul(osc.sine(f, n), osc.decay(n, 0.03))
        hits.append((t, ping, rng.uniform(0.15, 0.35)))
    return sequence(hits, seconds)


def mon_die():
    # Plays constantly: short, round and without harsh highs.
    rng = random.Random(101)
    blast = boom(0.5, rng, 2600.0, 250.0, 0.07, (150.0, 45.0), 1.0)
    return fx.soft_clip(blast, 1.5)


def bomb00():
    rng = random.Random(102)
    blast = boom(2.0, rng, 4200.0, 120.0, 0.45, (90.0, 28.0), 1.1)
    rumble = fx.lowpass(osc.noise(samples(2.0), rng), 160.0)
    rumble = fx.mul(rumble, osc.decay(samples(2.0), 0.6, attack=0.05))
    return fx.soft_clip(fx.mix((blast, 1.0), (rumble, 2.5), (crackle(2.0, rng, 28.0), 0.6)), 1.8)


def enemy_bomb():
    rng = random.Random(103)
    blast = boom(1.0, rng, 3600.0, 180.0, 0.2, (110.0, 35.0), 1.0)
    return fx.mix((fx.soft_clip(blast, 1.6), 1.0), (sparkle(1.0, rng, 9), 1.0), (crackle(1.0, rng, 20.0), 0.4))


def box_dead():
    rng = random.Random(104)
    # Wood: a few sharp, resonant knocks in quick succession.
    cracks = []
    t = 0.0
    for _ in range(5):
        n = samples(0.06)
        knock = fx.svf(osc.noise(n, rng), rng.uniform(500.0, 1200.0), 4.0, "band")
        cracks.append((t, fx.mul(knock, osc.decay(n, 0.012)), rng.uniform(0.7, 1.1)))
        t += rng.uniform(0.015, 0.04)
    wood = sequence(cracks, 1.0)
    blast = boom(1.0, rng, 2200.0, 200.0, 0.08, (140.0, 50.0), 0.7)
    coins = [(0.12 + i * rng.uniform(0.06, 0.1), ding(rng.choice(("E6", "B6", "G#6", "E7")), 0.14), 0.22)
             for i in range(7)]
    return fx.soft_clip(fx.mix((wood, 1.0), (blast, 0.8), (sequence(coins, 1.0), 0.8)), 1.5)


def role_dead():
    rng = random.Random(105)
    n = samples(1.2)
    hit = boom(0.35, rng, 5000.0, 400.0, 0.06, (200.0, 60.0), 0.8)
    grit = fx.mul(osc.pulse(osc.sweep(samples(0.3), 180.0, 70.0), samples(0.3), 0.3), osc.decay(samples(0.3), 0.06))
    crunch = fx.crush(fx.soft_clip(fx.mix((hit, 1.0), (grit, 0.6)), 3.0), 5, 3)
    fall = osc.saw(osc.sweep(n, 880.0, 55.0, 0.8), n)
    fall = fx.svf(fall, osc.sweep(n, 3000.0, 300.0), 1.2)
    fall = fx.mul(fall, osc.breakpoints(n, [(0.0, 0.0), (0.05, 0.6), (0.6, 0.45), (1.2, 0.0)]))
    return fx.mix((crunch, 1.0), (fall, 0.7))


def diyu_bullet():
    rng = random.Random(106)
    n = samples(0.5)
    index = fx.scale(osc.decay(n, 0.12), 4.0)
    zap = osc.fm(osc.sweep(n, 720.0, 110.0, 0.6), n, 0.5, index)
    zap = fx.mul(zap, osc.decay(n, 0.13, attack=0.002))
    thump = boom(0.5, rng, 1500.0, 150.0, 0.05, (110.0, 40.0), 1.0)
    return fx.soft_clip(fx.mix((zap, 0.9), (thump, 0.8)), 1.4)


def meteor():
    rng = random.Random(107)
    n = samples(1.5)
    swell = osc.breakpoints(n, [(0.0, 0.0), (0.35, 1.0), (1.0, 0.6), (1.5, 0.0)])
    whoosh = fx.svf(osc.noise(n, rng), osc.sweep(n, 3500.0, 180.0, 0.7), 1.5)
    whistle = fx.mul(osc.sine(osc.sweep(n, 1300.0, 240.0, 0.8), n), osc.decay(n, 0.4, attack=0.2))
    rumble_src = fx.lowpass(fx.lowpass(osc.noise(n, rng), 120.0), 120.0)
    drone = osc.sine(osc.sweep(n, 62.0, 36.0), n)
    tremolo = [0.7 + 0.3 * v for v in osc.sine(11.0, n)]
    rumble = fx.mul(fx.mix((rumble_src, 5.0), (drone, 0.6)), tremolo)
    return fx.mul(fx.mix((whoosh, 1.0), (whistle, 0.15), (rumble, 1.0)), swell)


SOUNDS = {
    "mon_die": mon_die,
    "bomb00": bomb00,
    "enemy_bomb": enemy_bomb,
    "box_dead": box_dead,
    "role_dead": role_dead,
    "diyu_bullet": diyu_bullet,
    "meteor": meteor,
}
