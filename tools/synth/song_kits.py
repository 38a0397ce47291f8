"""Drum kits and small helpers the songs share."""

import drums
from sequencer import STEPS_PER_BAR

# A pad chord struck on the bar and held through it (it still changes with the chords).
HOLD = "x" + "-" * (STEPS_PER_BAR - 1)


def band_kit(bpm):
    bar = 240.0 / bpm
    return {
        "kick": drums.kick(),
        "snare": drums.snare(),
        "clap": drums.clap(),
        "hat": drums.hat(),
        "ohat": drums.open_hat(),
        "crash": drums.crash(),
        "tom": drums.tom(),
        "lowtom": drums.tom(80.0, 0.4),
        "shaker": drums.shaker(),
        "riser": drums.riser(bar),
    }


def chip_kit(bpm):
    return {
        "kick": drums.chip_kick(),
        "snare": drums.chip_snare(),
        "hat": drums.chip_hat(),
        "crash": drums.crash(1.0),
        "riser": drums.riser(240.0 / bpm),
    }


def _bar(pattern):
    return (pattern * STEPS_PER_BAR)[:STEPS_PER_BAR] if len(pattern) < STEPS_PER_BAR else pattern


def beat(groove, bars, fill=None, crash=True, lift=False):
    """A section's drums: the one-bar groove repeated, its last bar swapped for the fill
    lanes, a crash on the downbeat and, with lift, a riser through the last bar."""
    fill = fill or {}
    lanes = {}
    for lane in set(groove) | set(fill):
        body = _bar(groove.get(lane, "." * STEPS_PER_BAR))
        lanes[lane] = body * (bars - 1) + _bar(fill.get(lane, body))
    if crash:
        lanes["crash"] = "X" + "." * (bars * STEPS_PER_BAR - 1)
    if lift:
        lanes["riser"] = "." * ((bars - 1) * STEPS_PER_BAR) + "x" + "." * (STEPS_PER_BAR - 1)
    return lanes


def rest(bars):
    return f"r:{bars * STEPS_PER_BAR}"
