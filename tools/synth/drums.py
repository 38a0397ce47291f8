"""Drum voices for the music. Each factory returns a function of velocity (0..1)
that gives one hit; the sequencer renders each velocity once and reuses it."""

import random

import fx
import osc
from osc import samples


def _seeded(seed):
    return random.Random(seed)


def kick(punch=1.0, low=48.0, length=0.32, click=0.5):
    def hit(vel):
        n = samples(length)
        body = osc.sine(osc.sweep(n, 160.0 * punch + low, low, 0.35), n)
        body = fx.mul(body, osc.decay(n, length * 0.45, attack=0.001))
        k = samples(0.006)
        snap = fx.lowpass(osc.noise(k, _seeded(11)), 3000.0)
        fx.add(body, fx.mul(snap, osc.decay(k, 0.002)), 0, click)
        return fx.scale(fx.soft_clip(body, 1.6), vel)

    return hit


def snare(tone_hz=190.0, length=0.22, brightness=5200.0, body=0.45):
    def hit(vel):
        n = samples(length)
        rattle = fx.svf(osc.noise(n, _seeded(23)), brightness, 0.6)
        rattle = fx.highpass(rattle, 900.0)
        rattle = fx.mul(rattle, osc.decay(n, length * 0.3))
        drum = osc.sine(osc.sweep(n, tone_hz * 1.6, tone_hz, 0.3), n)
        drum = fx.mul(drum, osc.decay(n, 0.05))
        return fx.scale(fx.mix((rattle, 1.0), (drum, body)), vel)

    return hit


def clap(length=0.25):
    def hit(vel):
        n = samples(length)
        src = fx.svf(osc.noise(n, _seeded(37)), 1500.0, 1.4, "band")
        env = [0.0] * n
        for burst in (0.0, 0.011, 0.022):
            fx.add(env, osc.decay(samples(0.012), 0.004), samples(burst))
        fx.add(env, osc.decay(n - samples(0.03), length * 0.28), samples(0.03), 0.8)
        return fx.scale(fx.mul(src, env), vel * 1.6)

    return hit


def hat(length=0.05, cutoff=7000.0):
    def hit(vel):
        n = samples(length)
        src = fx.highpass(osc.noise(n, _seeded(41)), cutoff)
        return fx.scale(fx.mul(src, osc.decay(n, length * 0.3, attack=0.0005)), vel)

    return hit


def open_hat(length=0.3):
    return hat(length, 6000.0)


def crash(length=1.6):
    def hit(vel):
        n = samples(length)
        src = fx.highpass(osc.noise(n, _seeded(53)), 4000.0)
        ring = osc.fm(3150.0, n, 1.47, 2.0)
        body = fx.mix((src, 1.0), (ring, 0.12))
        return fx.scale(fx.mul(body, osc.decay(n, length * 0.3)), vel * 0.8)

    return hit


def tom(pitch_hz=110.0, length=0.35):
    def hit(vel):
        n = samples(length)
        body = osc.sine(osc.sweep(n, pitch_hz * 1.8, pitch_hz, 0.4), n)
        skin = fx.lowpass(osc.noise(n, _seeded(67)), 1200.0)
        tone = fx.mix((body, 1.0), (skin, 0.25))
        return fx.scale(fx.soft_clip(fx.mul(tone, osc.decay(n, length * 0.35)), 1.3), vel)

    return hit


def chip_snare(length=0.16):
    def hit(vel):
        n = samples(length)
        src = osc.chip_noise(n, 9000.0, _seeded(71))
        blip = osc.pulse(osc.sweep(n, 420.0, 160.0), n, 0.5)
        mixed = fx.mix((src, 0.8), (fx.mul(blip, osc.decay(n, 0.03)), 0.5))
        return fx.scale(fx.mul(mixed, osc.decay(n, length * 0.3)), vel * 0.7)

    return hit


def chip_hat(length=0.04):
    def hit(vel):
        n = samples(length)
        src = osc.chip_noise(n, 16000.0, _seeded(79))
        return fx.scale(fx.mul(src, osc.decay(n, length * 0.3)), vel * 0.45)

    return hit


def chip_kick(length=0.18):
    def hit(vel):
        n = samples(length)
        body = osc.triangle(osc.sweep(n, 300.0, 45.0, 0.4), n, steps=8)
        return fx.scale(fx.mul(body, osc.decay(n, length * 0.5, attack=0.001)), vel)

    return hit


def shaker(length=0.07):
    def hit(vel):
        n = samples(length)
        src = fx.svf(osc.noise(n, _seeded(83)), 8000.0, 0.9, "band")
        env = osc.breakpoints(n, [(0.0, 0.0), (length * 0.35, 1.0), (length, 0.0)])
        return fx.scale(fx.mul(src, env), vel * 0.8)

    return hit


def riser(length):
    """Noise sweeping up over length seconds: the lift into a new section."""

    def hit(vel):
        n = samples(length)
        src = fx.svf(osc.noise(n, _seeded(89)), osc.sweep(n, 300.0, 9000.0, 0.7), 2.5, "band")
        env = osc.breakpoints(n, [(0.0, 0.0), (length * 0.85, 1.0), (length, 0.0)])
        return fx.scale(fx.mul(src, env), vel * 0.5)

    return hit
