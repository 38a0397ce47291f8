"""Drum kits and small helpers the songs share."""

import drums
from sequencer import STEPS_PER_BAR


def band_kit():
    return {
        "kick": drums.kick(),
        "snare": drums.snare(),
        "clap": drums.clap(),
        "hat": drums.hat(),
        "ohat": drums.open_hat(),
        "crash": drums.crash(),
        "tom": drums.tom(),
        "shaker": drums.shaker(),
    }


def chip_kit():
    return {
        "kick": drums.chip_kick(),
        "snare": drums.chip_snare(),
        "hat": drums.chip_hat(),
        "crash": drums.crash(1.0),
    }


def once(bars):
    """A lane that hits only on the section's first step (a crash at a new section)."""
    return "X" + "." * (bars * STEPS_PER_BAR - 1)


def rest(bars):
    return f"r:{bars * STEPS_PER_BAR}"
