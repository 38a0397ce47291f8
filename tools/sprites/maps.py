"""The scrolling map: four 640 x 1134 tiles cut from one endless strip.

The strip is drawn once in strip coordinates (tile 3 at the top, tile 0 at the
bottom) and wraps around: anything crossing the strip's ends is drawn a second
time one strip length away, so bg3's top edge continues into bg0's bottom edge
just as every tile continues into the next one.
"""

import math
import random

from common import disc, group, oval, shape, smooth_d, sprite

W, TILE = 640, 1134
TILES = 4
STRIP = TILE * TILES

SEA = [(0, "#0f2f4c"), (0.3, "#123b58"), (0.5, "#15475f"), (0.72, "#113655"), (1, "#0f2f4c")]
SHALLOW = "#1d6275"
REEF = "#2a7d84"
SAND = "#b7a57a"
GRASS = "#3f6a3c"
FOREST = "#2d5232"
ROCK = "#6a6a58"


def _blob(cx, cy, rx, ry, seed, grow=0.0, n=28):
    """A wobbly closed outline; `grow` pushes it outwards by that many units, keeping its shape."""
    rnd = random.Random(seed)
    waves = [(rnd.uniform(0.05, 0.16), rnd.randint(2, 5), rnd.uniform(0, 6.28)) for _ in range(3)]
    out = []
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1 + sum(amp * math.sin(f * a + ph) for amp, f, ph in waves)
        out.append((cx + (rx * k + grow) * math.cos(a), cy + (ry * k + grow) * math.sin(a)))
    return out


class Feature:
    """Something drawn on the strip, with the vertical span it covers."""

    def __init__(self, top, bottom, elements):
        self.top, self.bottom, self.elements = top, bottom, elements


def _island(c, cx, cy, rx, ry, seed, trees=True):
    layers = [(40, SHALLOW, 0.55), (18, REEF, 0.6), (6, SAND, 1.0), (0, GRASS, 1.0)]
    els = [shape(smooth_d(_blob(cx, cy, rx, ry, seed, grow)), col, sw=0, opacity=op) for grow, col, op in layers]
    els.append(shape(smooth_d(_blob(cx, cy, rx, ry, seed, 0)), "none", sw=2, stroke="#d9cfa0", stroke_opacity=0.5))
    els.append(shape(smooth_d(_blob(cx + rx * 0.05, cy - ry * 0.05, rx * 0.6, ry * 0.6, seed + 1)), FOREST, sw=0))
    if trees:
        rnd = random.Random(seed * 7)
        for _ in range(int(rx * ry / 400)):
            a, d = rnd.uniform(0, 6.28), rnd.uniform(0, 0.7)
            x, y = cx + rx * d * math.cos(a), cy + ry * d * math.sin(a)
            els.append(disc(x, y, rnd.uniform(4, 9), "#24452a", sw=0, opacity=0.8))
        for _ in range(3):
            a, d = rnd.uniform(0, 6.28), rnd.uniform(0, 0.35)
            x, y = cx + rx * d * math.cos(a), cy + ry * d * math.sin(a)
            s = rnd.uniform(14, 24)
            els.append(shape(f"M{x - s},{y + s * 0.6} L{x},{y - s * 0.7} L{x + s},{y + s * 0.6} Z", ROCK, sw=0,
                             opacity=0.9))
            els.append(shape(f"M{x},{y - s * 0.7} L{x + s},{y + s * 0.6} L{x + s * 0.3},{y + s * 0.6} Z", "#4a4a3e",
                             sw=0, opacity=0.9))
    pad = 50
    return Feature(cy - ry * 1.5 - pad, cy + ry * 1.5 + pad, els)


def _waves(seed, count):
    rnd = random.Random(seed)
    out = []
    for _ in range(count):
        x, y = rnd.uniform(0, W), rnd.uniform(0, STRIP)
        s = rnd.uniform(10, 26)
        els = [shape(f"M{x - s},{y} Q{x},{y - s * 0.4} {x + s},{y}", "none", sw=2, stroke="#8fd0e0",
                     stroke_opacity=rnd.uniform(0.12, 0.28), stroke_linecap="round")]
        out.append(Feature(y - s, y + s, els))
    return out


def _cloud(c, cx, cy, scale, seed):
    """Soft puffs shaded by radial gradients (no blur filter, so halves on two tiles match exactly)."""
    rnd = random.Random(seed)
    puffs = [(rnd.uniform(-1, 1) * 90, rnd.uniform(-1, 1) * 30, rnd.uniform(45, 75)) for _ in range(7)]
    shade_fill = c.radial([(0, "#04101e", 0.5), (0.6, "#04101e", 0.25), (1, "#04101e", 0)])
    body_fill = c.radial([(0, "#f4faff", 0.75), (0.55, "#e0eefa", 0.45), (1, "#d0e4f6", 0)])
    shade = [oval(cx + x * scale + 30, cy + y * scale + 44, r * scale, r * scale * 0.8, shade_fill, sw=0)
             for x, y, r in puffs]
    body = [oval(cx + x * scale, cy + y * scale, r * scale, r * scale * 0.8, body_fill, sw=0) for x, y, r in puffs]
    els = [group(shade, opacity=0.5), group(body, opacity=0.6)]
    reach = 170 * scale
    return Feature(cy - reach, cy + reach + 50, els)


def _coast(c):
    """A long coastline on the left through tiles 1 and 2."""
    cx, cy, rx, ry = -120, 2270, 330, 820
    f = _island(c, cx, cy, rx, ry, 11)
    rnd = random.Random(5)
    for _ in range(8):
        y = rnd.uniform(cy - ry * 0.6, cy + ry * 0.6)
        f.elements.append(shape(f"M-20,{y} Q{rnd.uniform(60, 140)},{y + rnd.uniform(-60, 60)} {rnd.uniform(150, 200)},"
                                f"{y + rnd.uniform(-20, 20)}", "none", sw=3, stroke="#6a8a5a", stroke_opacity=0.5))
    return f


def features(c):
    out = _waves(3, 340)
    out += [
        _coast(c),
        _island(c, 470, 3950, 120, 90, 21),
        _island(c, 560, 3620, 36, 28, 22),
        _island(c, 200, 520, 90, 70, 23),
        _island(c, 470, 1200, 55, 42, 24),
        _island(c, 520, 2800, 70, 110, 25),
        _island(c, 130, 3300, 40, 30, 26),
        _island(c, 330, 150, 30, 24, 27, trees=False),
    ]
    clouds = [(120, 4500, 1.2), (520, 3000, 1.0), (380, 1700, 1.3), (560, 1130, 0.9), (140, 60, 1.0),
              (280, 3420, 0.8), (480, 420, 1.1), (90, 2400, 0.7)]
    out += [_cloud(c, x, y, s, i + 40) for i, (x, y, s) in enumerate(clouds)]
    return out


def _tile(k):
    y0 = (TILES - 1 - k) * TILE

    def draw(c):
        sea = c.linear(SEA, x1=0, y1=0, x2=0, y2=STRIP, user=True)
        body = [shape(f"M0,{y0} H{W} V{y0 + TILE} H0 Z", sea, sw=0)]
        for f in features(c):
            for shift in (-STRIP, 0, STRIP):
                if f.bottom + shift > y0 and f.top + shift < y0 + TILE:
                    body.append(group(f.elements, transform=f"translate(0 {shift})") if shift else group(f.elements))
        c.add(group(body, transform=f"translate(0 {-y0})"))

    return sprite(f"map/bg{k}", W, TILE, "Map", f"Map tile {k} (sea, coast, islands, clouds); seamless strip", draw)


def sprites():
    return [_tile(k) for k in range(TILES)]
