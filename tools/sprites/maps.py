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
    """A long stretch of mainland on the left through tiles 1 and 2: fields, woods, a harbour town."""
    cx, cy, rx, ry, seed = -120, 2270, 330, 820, 11
    f = _island(c, cx, cy, rx, ry, seed, trees=False)
    land = smooth_d(_blob(cx, cy, rx, ry, seed, 0))
    rnd = random.Random(5)
    fields = []
    greens = ["#456f3e", "#3a6236", "#52773f", "#5e7a42", "#4a6a3a", "#6a7a48"]
    for row in range(34):
        y = cy - ry + row * 50
        x = -20
        while x < 260:
            w = rnd.uniform(50, 110)
            fields.append(shape(f"M{x},{y} h{w} l6,48 h{-w} Z", rnd.choice(greens), sw=0, opacity=0.9))
            fields.append(shape(f"M{x},{y} h{w}", "none", sw=1.5, stroke="#2e4a2c", stroke_opacity=0.6))
            x += w
    for _ in range(9):
        y = rnd.uniform(cy - ry * 0.8, cy + ry * 0.8)
        fields.append(shape(smooth_d(_blob(rnd.uniform(-20, 120), y, rnd.uniform(40, 80), rnd.uniform(40, 90),
                                           rnd.randint(100, 999))), FOREST, sw=0, opacity=0.95))
    river = (f"M-40,{cy - 420} C60,{cy - 380} 40,{cy - 260} 120,{cy - 220} C180,{cy - 190} 170,{cy - 120}"
             f" 240,{cy - 90}")
    fields.append(shape(river, "none", sw=14, stroke=SHALLOW))
    fields.append(shape(river, "none", sw=6, stroke="#2f8a9a"))
    road = f"M-20,{cy + 520} C80,{cy + 380} 60,{cy + 160} 150,{cy + 60} C200,{cy} 190,{cy - 300} 160,{cy - 620}"
    fields.append(shape(road, "none", sw=8, stroke="#8a8068", stroke_opacity=0.85))
    fields.append(shape(road, "none", sw=1.5, stroke="#d8d0b0", stroke_dasharray="8 8", stroke_opacity=0.7))
    roofs = ["#8a5a4a", "#9a6a50", "#6a6a72", "#7a4a40", "#a08a70"]
    for _ in range(46):
        x, y = rnd.uniform(110, 190), rnd.uniform(cy + 80, cy + 300)
        w, h = rnd.uniform(10, 22), rnd.uniform(8, 16)
        fields.append(shape(f"M{x},{y} h{w} v{h} h{-w} Z", "#1a2420", sw=0, opacity=0.45,
                            transform="translate(3 3)"))
        fields.append(shape(f"M{x},{y} h{w} v{h} h{-w} Z", rnd.choice(roofs), sw=0))
    f.elements.append(group(fields, clip_path=c.clip(shape(land, "#000", sw=0))))
    for y in (cy + 150, cy + 250):
        f.elements.append(shape(f"M{_coast_x(cx, cy, rx, ry, seed, y) - 24},{y} h60 v7 h-60 Z", "#8a8a80", sw=1,
                                stroke="#3a3a36"))
    f.elements.append(shape(land, "none", sw=3, stroke="#e0d4a8", stroke_opacity=0.6))
    return f


def _coast_x(cx, cy, rx, ry, seed, y):
    """Where the coastline crosses a given height on its seaward side, for the harbour piers."""
    pts = _blob(cx, cy, rx, ry, seed, 0)
    for (x1, y1), (x2, y2) in zip(pts, pts[1:] + pts[:1]):
        if x1 > cx and x2 > cx and min(y1, y2) <= y <= max(y1, y2) and y1 != y2:
            return x1 + (x2 - x1) * (y - y1) / (y2 - y1)
    return cx + rx


def _ship(x, y, heading, size):
    """A small boat and its wake, seen from high above."""
    wake = shape(f"M0,0 L{-size * 0.9},{size * 5} M0,0 L{size * 0.9},{size * 5}", "none", sw=2, stroke="#cfeaf2",
                 stroke_opacity=0.35)
    hull = shape(f"M0,{-size * 1.4} C{size * 0.6},{-size * 0.8} {size * 0.5},{size} 0,{size}"
                 f" C{-size * 0.5},{size} {-size * 0.6},{-size * 0.8} 0,{-size * 1.4} Z", "#e8e4da", sw=1.2,
                 stroke="#1a2430")
    deck = shape(f"M{-size * 0.25},{-size * 0.3} h{size * 0.5} v{size * 0.7} h{-size * 0.5} Z", "#9a5a3a", sw=0)
    reach = size * 6
    return Feature(y - reach, y + reach, [group([wake, hull, deck], transform=f"translate({x} {y}) rotate({heading})")])


def _deeps(c):
    """Broad darker patches of deep water that keep the open sea from looking flat."""
    fill = c.radial([(0, "#061a30", 0.5), (1, "#061a30", 0)])
    out = []
    for x, y, rx, ry in ((420, 700, 300, 420), (200, 3100, 260, 380), (560, 1900, 220, 500), (300, 4300, 320, 300)):
        out.append(Feature(y - ry, y + ry, [oval(x, y, rx, ry, fill, sw=0)]))
    return out


def features(c):
    out = _deeps(c) + _waves(3, 340)
    out += [_ship(380, 2200, 200, 5), _ship(250, 900, 20, 4), _ship(520, 3350, 160, 4.5), _ship(330, 4520, 10, 4)]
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


def draw_window(c, y0):
    """Paint the stretch of strip from y0 to y0 + TILE (strip coordinates, wrapping) onto a tile-sized canvas."""
    sea = c.linear(SEA, x1=0, y1=0, x2=0, y2=STRIP, user=True, spread="repeat")
    body = [shape(f"M0,{y0} H{W} V{y0 + TILE} H0 Z", sea, sw=0)]
    for f in features(c):
        for shift in (-STRIP, 0, STRIP):
            if f.bottom + shift > y0 and f.top + shift < y0 + TILE:
                body.append(group(f.elements, transform=f"translate(0 {shift})") if shift else group(f.elements))
    c.add(group(body, transform=f"translate(0 {-y0})"))


def tile_top(k):
    """Strip coordinate of tile k's top edge: tile 3 is at the top of the strip, tile 0 at the bottom."""
    return (TILES - 1 - k) * TILE


def _tile(k):
    return sprite(f"map/bg{k}", W, TILE, "Map", f"Map tile {k} (sea, coast, islands, clouds); seamless strip",
                  lambda c: draw_window(c, tile_top(k)))


def sprites():
    return [_tile(k) for k in range(TILES)]
