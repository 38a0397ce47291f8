"""Pickups: coins, power-ups, gold bags and the extra-life chime."""

import random

import fx
from sfx_tones import bell, ding, sequence


def get_coin():
    # Heard dozens of times a minute: short and bright, no tail.
    return sequence([(0.0, ding("B5", 0.07), 0.8), (0.055, ding("E6", 0.15), 1.0)], 0.21)


def get_item():
    notes = ("C5", "E5", "G5", "C6", "E6")
    hits = [(i * 0.055, ding(note, 0.16, 0.5), 0.7 + 0.06 * i) for i, note in enumerate(notes)]
    return sequence(hits, 0.42)


def get_bs():
    notes = ("G5", "B5", "D6", "G6")
    hits = [(i * 0.06, ding(note, 0.2), 0.8) for i, note in enumerate(notes)]
    hits += [(i * 0.06 + 0.02, bell(note, 0.3, 1.5), 0.35) for i, note in enumerate(notes)]
    hits.append((0.26, bell("D7", 0.24, 2.0), 0.3))
    return sequence(hits, 0.52)


def can_dead():
    rng = random.Random(301)
    notes = ("C5", "G5", "E6", "G6", "C7", "E7")
    hits = [(i * 0.09, bell(note, 0.9, 2.0), 0.6) for i, note in enumerate(notes)]
    hits += [(rng.uniform(0.3, 0.9), bell(rng.choice(("G7", "C8", "E7")), 0.3, 1.0), 0.15) for _ in range(6)]
    chime = sequence(hits, 1.5)
    return fx.echo(chime, 0.11, 0.35, 0.35)[: len(chime)]


SOUNDS = {
    "get_coin": get_coin,
    "get_item": get_item,
    "get_bs": get_bs,
    "can_dead": can_dead,
}
