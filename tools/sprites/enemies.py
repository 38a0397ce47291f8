"""Enemy craft, pointing down, and their shadows.

Each craft is described once (outlines as right halves mirrored at the centre
line, nose at the bottom) and drawn twice: in full colour, and as the flat
translucent shadow the game lays under it.
"""

from dataclasses import dataclass, field

from common import (
    GOLD, bevel, disc, glow, glow_oval, group, line, mirror_d, poly_d, round_rect_d, shape, sprite
)

METAL = ("#8e8aa6", "#4b4662", "#1d1a2c")
RED = ("#ff9a8a", "#e8262c", "#6e0a1e")
ORANGE = ("#ffd08a", "#ff7a1a", "#8f2a06")
PURPLE = ("#d9a8ff", "#8a3ae0", "#3a0e72")
CRIMSON = ("#ff8aa8", "#c8104a", "#5a0424")
MAGENTA = ("#ffa8f0", "#d22ab0", "#5e0a58")
AMBER = ("#ffe08a", "#f0a020", "#7a3a04")


@dataclass
class Craft:
    box: tuple  # (w, h) of the drawing coordinates
    pal: tuple  # armour colour (light, mid, dark)
    hull: list  # right half, listed from the tail (top) to the nose (bottom)
    wings: list
    under: list = field(default_factory=list)  # right-side parts under the wings, mirrored
    over: list = field(default_factory=list)  # right-side armour plates over the hull, mirrored
    guns: list = field(default_factory=list)  # (x, y, length, width), mirrored
    turrets: list = field(default_factory=list)  # (x, y, r), mirrored unless on the centre line
    engines: list = field(default_factory=list)  # (x, y, r) at the tail, mirrored unless centred
    eye: tuple = None  # (cx, cy, rx, ry) glowing sensor
    trim: str = None  # gold edge for leaders
    crate: tuple = None  # (y, w, h) cargo crate on the centre line
    core: tuple = None  # (cx, cy, r) glowing reactor
    lights: list = field(default_factory=list)  # (x, y, r) red running lights, mirrored
    plate: list = None  # right half of the raised wing plate; by default the wing pulled inwards


def _both(points, cx):
    return poly_d(points) + " " + poly_d([(2 * cx - x, y) for x, y in points])


def _pairs(items, cx):
    for item in items:
        x = item[0]
        yield item
        if abs(x - cx) > 0.01:
            yield (2 * cx - x,) + tuple(item[1:])


def silhouette(craft):
    """Path data of everything that casts a shadow."""
    cx = craft.box[0] / 2
    ds = [mirror_d(craft.wings, cx), mirror_d(craft.hull, cx)]
    ds += [_both(p, cx) for p in craft.under + craft.over]
    for x, y, length, w in _pairs(craft.guns, cx):
        ds.append(round_rect_d(x - w / 2, y, w, length, w / 3))
    for x, y, r in _pairs(craft.turrets, cx):
        ds.append(f"M{x - r},{y} a{r},{r} 0 1 0 {2 * r},0 a{r},{r} 0 1 0 {-2 * r},0 Z")
    if craft.crate:
        y, w, h = craft.crate
        ds.append(round_rect_d(cx - w / 2, y, w, h, 3))
    return ds


def _inner_plate(points, k=0.58):
    """The half outline pulled towards its own centre: a raised armour plate on a wing."""
    mx = sum(x for x, _ in points) / len(points)
    my = sum(y for _, y in points) / len(points)
    return [(mx + (x - mx) * k, my + (y - my) * k) for x, y in points]


def _armoured(c, d, fill, sw, light=0.45):
    return [shape(d, fill, sw=sw), bevel(c, d, sw * 1.3, light_op=light, dark_op=0.4)]


def _visor(c, x, y, rx, ry, sw):
    """The craft's red glass canopy, pointed the way it flies."""
    d = poly_d([(x, y - ry), (x + rx, y - ry * 0.45), (x + rx * 0.85, y + ry * 0.45), (x, y + ry * 1.15),
                (x - rx * 0.85, y + ry * 0.45), (x - rx, y - ry * 0.45)])
    return [
        glow_oval(c, x, y, rx * 2.4, ry * 2, "#ff3030", 0.7),
        shape(d, c.linear([(0, "#5a0010"), (0.5, "#ff3a2a"), (1, "#ffe0a0")]), sw=sw * 0.8),
        shape(poly_d([(x - rx * 0.15, y - ry * 0.75), (x - rx * 0.7, y - ry * 0.35), (x - rx * 0.55, y + ry * 0.2)]),
              "#ffffff", sw=0, opacity=0.65),
    ]


def craft_elements(c, craft, sw):
    cx = craft.box[0] / 2
    p = craft.pal
    armour = c.linear([(0, p[2]), (0.35, p[1]), (0.75, p[0]), (1, p[1])])
    plate = c.linear([(0, p[0]), (0.5, p[1]), (1, p[2])])
    metal = c.linear([(0, METAL[2]), (0.3, METAL[1]), (0.6, METAL[0]), (1, METAL[2])], x2=1, y2=0)
    dark = c.linear([(0, METAL[1]), (1, METAL[2])])
    out = []
    for x, y, r in _pairs(craft.engines, cx):
        out.append(glow_oval(c, x, y - r * 0.6, r * 1.8, r * 2.6, "#ff8a3a", 0.85))
        out.append(shape(f"M{x - r * 0.8},{y} Q{x},{y - r * 4} {x + r * 0.8},{y} Z",
                         c.linear([(0, "#ff6a1a", 0), (0.6, "#ffb040"), (1, "#fff2c0")]), sw=0))
    for part in craft.under:
        out += _armoured(c, _both(part, cx), dark, sw, light=0.3)
    for x, y, length, w in _pairs(craft.guns, cx):
        reach = length * 0.8
        out.append(shape(round_rect_d(x - w * 0.32, y, w * 0.64, reach, w * 0.2), metal, sw=sw * 0.7))
        out.append(shape(round_rect_d(x - w * 0.9, y, w * 1.8, reach * 0.5, w * 0.45), dark, sw=sw * 0.8))
        out.append(glow(c, x, y + reach, w * 0.9, "#ff4a2a", 0.8))
    wings = mirror_d(craft.wings, cx)
    out += _armoured(c, wings, armour, sw)
    plate_pts = craft.plate or _inner_plate(craft.wings[:1] + [pt for pt in craft.wings[1:] if pt[0] > cx + 2])
    plate_d = _both(plate_pts, cx)
    out.append(shape(plate_d, plate, sw=sw * 0.55, stroke=p[2]))
    if craft.trim:
        clip = c.clip(shape(wings, "#000", sw=0))
        out.append(group([shape(wings, "none", sw=sw * 2.2, stroke=craft.trim)], clip_path=clip))
        out.append(shape(plate_d, "none", sw=sw * 0.7, stroke=craft.trim))
    hull = mirror_d(craft.hull, cx)
    out += _armoured(c, hull, metal, sw)
    top, bottom = craft.hull[0][1], craft.hull[-1][1]
    out.append(line(cx, top + (bottom - top) * 0.08, cx, top + (bottom - top) * 0.7, "#ffffff", sw * 0.6,
                    opacity=0.35))
    for part in craft.over:
        out += _armoured(c, _both(part, cx), plate, sw * 0.8)
    if craft.crate:
        out += _crate(c, cx, *craft.crate, sw)
    for x, y, r in _pairs(craft.turrets, cx):
        out.append(disc(x, y, r * 1.15, METAL[2], sw=0, opacity=0.6))
        out.append(disc(x, y, r, c.radial([(0, METAL[0]), (0.7, METAL[1]), (1, METAL[2])], fx=0.4, fy=0.35),
                        sw=sw * 0.8))
        out.append(shape(round_rect_d(x - r * 0.22, y, r * 0.44, r * 1.7, r * 0.15), METAL[2], sw=sw * 0.6))
        out.append(disc(x, y, r * 0.38, p[1], sw=sw * 0.4))
    for x, y, r in _pairs(craft.engines, cx):
        out.append(disc(x, y, r, "#2a2438", sw=sw * 0.8))
        out.append(disc(x, y, r * 0.55, c.radial([(0, "#ffffff"), (0.5, "#ffd06a"), (1, "#ff7a1a")]), sw=0))
    if craft.core:
        x, y, r = craft.core
        out.append(glow(c, x, y, r * 2.5, "#ff3a6a", 0.9))
        out.append(disc(x, y, r * 1.25, METAL[2], sw=sw * 0.8))
        out.append(disc(x, y, r, c.radial([(0, "#ffffff"), (0.4, "#ff9ac0"), (1, "#d0104a")]), sw=sw * 0.6))
    for x, y, r in _pairs(craft.lights, cx):
        out.append(glow(c, x, y, r * 3, "#ff3a3a", 0.8))
        out.append(disc(x, y, r, "#ffd0c0", sw=sw * 0.3))
    if craft.eye:
        out += _visor(c, *craft.eye, sw)
    return out


def _crate(c, cx, y, w, h, sw):
    x = cx - w / 2
    wood = c.linear([(0, "#e0a060"), (0.5, "#b06a2a"), (1, "#6a3410")])
    return [
        shape(round_rect_d(x, y, w, h, 3), wood, sw=sw),
        shape(f"M{x + 3},{y + 3} L{x + w - 3},{y + h - 3} M{x + w - 3},{y + 3} L{x + 3},{y + h - 3}", "none",
              sw=sw * 1.6, stroke="#5a2a0a"),
        shape(round_rect_d(x + 2, y + 2, w - 4, h - 4, 2), "none", sw=sw * 0.9, stroke=GOLD[1]),
        *[disc(px, py, 2.2, GOLD[0], sw=0.8) for px in (x + 4, x + w - 4) for py in (y + 4, y + h - 4)],
    ]


def _sprite_of(path, size, craft, desc, shadow):
    w, h = size
    k = w / craft.box[0]

    def draw(c):
        if shadow:
            body = [shape(d, "#000000", sw=0) for d in silhouette(craft)]
            c.add(group(body, opacity=0.35, transform=f"scale({k:.4f})"))
        else:
            c.add(group(craft_elements(c, craft, 2.5 / k), transform=f"scale({k:.4f})"))

    grp_desc = f"Shadow of {desc[0].lower() + desc[1:]} (black, 35%)" if shadow else desc
    return sprite(path, w, h, "Enemies", grp_desc, draw)


B = (100, 100)
GRUNTS = [
    # 0: a small red dart.
    Craft(B, RED, hull=[(50, 10), (57, 18), (58, 60), (50, 90)], wings=[(50, 22), (86, 30), (80, 44), (54, 70)],
          engines=[(50, 14, 5)], eye=(50, 58, 4, 7)),
    # 1: orange arrowhead with two guns.
    Craft(B, ORANGE, hull=[(50, 8), (58, 16), (60, 56), (50, 92)],
          wings=[(52, 14), (90, 20), (92, 34), (70, 50), (54, 74)], guns=[(74, 38, 24, 6)],
          engines=[(56, 14, 4)], eye=(50, 60, 4.5, 7)),
    # 2: purple bat wing.
    Craft(B, PURPLE, hull=[(50, 12), (58, 20), (59, 56), (50, 86)],
          wings=[(52, 16), (80, 10), (96, 26), (88, 44), (76, 38), (70, 56), (56, 66)],
          engines=[(50, 14, 5.5)], eye=(50, 54, 5, 8)),
    # 3: crimson claw with forward prongs.
    Craft(B, CRIMSON, hull=[(50, 6), (57, 14), (60, 50), (54, 80), (50, 84)],
          wings=[(56, 16), (88, 26), (92, 58), (84, 78), (80, 56), (60, 52)], guns=[(84, 60, 26, 5)],
          engines=[(55, 12, 4)], eye=(50, 58, 4.5, 8)),
    # 4: magenta ray with spikes.
    Craft(B, MAGENTA, hull=[(50, 10), (58, 18), (60, 60), (50, 94)],
          wings=[(54, 20), (84, 24), (97, 46), (86, 48), (78, 62), (58, 70)],
          under=[[(60, 30), (74, 6), (78, 8), (66, 36)]], guns=[(66, 56, 26, 5)],
          engines=[(50, 14, 5.5)], eye=(50, 62, 5, 8)),
    # 5: amber twin-boom bomber.
    Craft(B, AMBER, hull=[(50, 10), (56, 16), (58, 62), (50, 90)],
          wings=[(54, 26), (96, 32), (96, 44), (56, 56)],
          under=[[(70, 10), (80, 10), (82, 66), (75, 78), (68, 66)]], guns=[(75, 60, 24, 6)],
          engines=[(75, 14, 4.5), (50, 13, 4.5)], eye=(50, 60, 4.5, 7)),
    # 6: red heavy with armour plates and three guns.
    Craft(B, RED, hull=[(50, 6), (60, 12), (63, 58), (56, 84), (50, 92)],
          wings=[(58, 14), (92, 22), (96, 40), (82, 58), (60, 66)],
          over=[[(63, 26), (88, 30), (90, 38), (63, 40)]], guns=[(78, 50, 26, 6), (50, 80, 18, 6)],
          engines=[(55, 10, 4.5)], eye=(50, 60, 5, 7)),
    # 7: purple crescent with blade tips.
    Craft(B, PURPLE, hull=[(50, 8), (58, 14), (61, 56), (50, 90)],
          wings=[(54, 12), (78, 18), (96, 40), (98, 72), (86, 54), (72, 48), (58, 66)],
          guns=[(96, 62, 24, 5), (68, 54, 22, 5)], engines=[(50, 12, 6)], eye=(50, 60, 5, 8)),
    # 8: orange fortress with turrets.
    Craft(B, ORANGE, hull=[(50, 6), (62, 10), (66, 60), (56, 88), (50, 92)],
          wings=[(60, 12), (94, 18), (98, 48), (84, 64), (62, 70)],
          under=[[(84, 16), (92, 2), (96, 4), (92, 22)]], turrets=[(80, 40, 7)], guns=[(50, 84, 14, 7)],
          engines=[(56, 8, 5)], eye=(50, 62, 5.5, 7)),
    # 9: black-red reaper, the meanest of the line.
    Craft(B, CRIMSON, hull=[(50, 4), (60, 10), (64, 54), (56, 86), (50, 96)],
          wings=[(58, 10), (84, 4), (98, 22), (96, 58), (90, 90), (80, 64), (64, 66)],
          under=[[(66, 30), (78, 26), (80, 80), (72, 92), (66, 70)]], over=[[(64, 24), (86, 18), (88, 28), (64, 36)]],
          guns=[(88, 62, 30, 5), (74, 70, 24, 5)], turrets=[(50, 40, 7)], engines=[(56, 8, 5)],
          eye=(50, 66, 5.5, 9)),
]
GRUNT_SIZES = [90, 92, 95, 98, 100, 103, 106, 109, 112, 115]

LEADER = Craft(B, RED, hull=[(50, 4), (60, 10), (64, 56), (56, 84), (50, 94)],
               wings=[(58, 12), (86, 6), (98, 26), (96, 54), (84, 74), (64, 70)],
               under=[[(66, 10), (72, 0), (76, 2), (74, 16)], [(86, 50), (92, 50), (94, 88), (88, 92)]],
               over=[[(64, 26), (90, 24), (92, 34), (64, 42)]], guns=[(90, 70, 24, 5), (70, 66, 22, 5)],
               turrets=[(50, 36, 7)], engines=[(56, 8, 5)], eye=(50, 64, 6, 9), trim=GOLD[1])

CARGO = Craft(B, ORANGE, hull=[(50, 6), (68, 8), (72, 70), (60, 90), (50, 94)],
              wings=[(70, 24), (94, 28), (96, 50), (72, 60)], under=[[(82, 26), (90, 14), (94, 16), (90, 30)]],
              engines=[(60, 8, 5)], crate=(20, 46, 46), eye=(50, 82, 6, 5))

SPECIALS = {
    22: ("Heavy gunship", (180, 160), Craft(
        (180, 160), RED, hull=[(90, 6), (110, 10), (118, 60), (112, 130), (90, 154)],
        wings=[(110, 20), (170, 34), (176, 70), (160, 96), (118, 104)],
        under=[[(140, 40), (154, 42), (156, 118), (146, 128), (138, 116)]],
        over=[[(118, 50), (166, 50), (168, 60), (118, 64)]],
        guns=[(146, 112, 34, 8), (126, 100, 30, 7)], turrets=[(90, 70, 12), (150, 72, 9)],
        engines=[(100, 10, 7), (146, 40, 6)], eye=(90, 126, 8, 11))),
    23: ("The boss mothership", (420, 300), Craft(
        (420, 300), CRIMSON,
        hull=[(210, 4), (250, 8), (276, 30), (290, 80), (292, 150), (276, 210), (246, 262), (222, 290), (210, 298)],
        wings=[(250, 24), (330, 20), (398, 50), (418, 110), (414, 180), (392, 230), (372, 206), (350, 238),
               (318, 212), (282, 238)],
        under=[[(384, 120), (406, 124), (410, 250), (396, 276), (382, 250)],
               [(300, 196), (318, 200), (314, 266), (302, 280), (294, 240)],
               [(320, 26), (350, 2), (364, 8), (346, 34)]],
        over=[[(264, 40), (286, 82), (288, 140), (262, 128)], [(262, 168), (286, 168), (268, 222), (244, 240)],
              [(300, 62), (386, 72), (402, 112), (302, 104)]],
        guns=[(396, 262, 30, 12), (306, 270, 26, 10), (234, 282, 20, 8)],
        turrets=[(210, 66, 20), (342, 148, 15), (372, 94, 10), (238, 112, 10)],
        engines=[(232, 10, 9), (300, 26, 8), (376, 40, 7)], core=(210, 172, 24), eye=(210, 246, 14, 16),
        lights=[(330, 24, 3), (398, 54, 3), (416, 150, 3), (392, 226, 3), (350, 234, 3)],
        plate=[(296, 118), (396, 126), (398, 190), (372, 184), (350, 204), (322, 184), (298, 196)])),
    24: ("Armoured cruiser", (200, 200), Craft(
        (200, 200), PURPLE, hull=[(100, 4), (128, 10), (136, 70), (130, 160), (112, 190), (100, 196)],
        wings=[(126, 40), (182, 56), (194, 96), (180, 120), (134, 130)],
        over=[[(130, 30), (150, 34), (152, 150), (132, 170)], [(136, 80), (186, 90), (188, 104), (136, 108)]],
        guns=[(176, 110, 36, 8), (142, 160, 30, 8)], turrets=[(100, 60, 14), (100, 120, 12), (166, 70, 9)],
        engines=[(112, 10, 8)], eye=(100, 176, 8, 10))),
    25: ("Fast interceptor", (150, 150), Craft(
        (150, 150), ORANGE, hull=[(75, 4), (84, 12), (86, 80), (80, 130), (75, 148)],
        wings=[(82, 14), (110, 20), (146, 84), (140, 98), (114, 70), (88, 100)],
        under=[[(90, 30), (124, 2), (130, 6), (98, 44)]], guns=[(120, 86, 40, 5), (92, 96, 34, 5)],
        engines=[(80, 10, 6)], eye=(75, 112, 5.5, 12))),
    26: ("Drone carrier", (170, 150), Craft(
        (170, 150), MAGENTA, hull=[(85, 6), (120, 12), (140, 56), (132, 110), (104, 138), (85, 144)],
        wings=[(130, 40), (166, 60), (164, 92), (134, 100)],
        under=[[(140, 50), (168, 44), (168, 54), (146, 66)]],
        over=[[(100, 30), (126, 34), (128, 64), (100, 64)], [(100, 76), (126, 76), (124, 104), (100, 110)]],
        turrets=[(148, 76, 9)], engines=[(102, 12, 7), (85, 8, 6)], core=(85, 70, 12), eye=(85, 128, 7, 7))),
}


def sprites():
    out = []
    kinds = [(e, f"Enemy kind {e}, {'small' if e < 4 else 'mid' if e < 7 else 'big'} fighter",
              (GRUNT_SIZES[e],) * 2, GRUNTS[e]) for e in range(10)]
    kinds.append((20, "Wave leader (gold trim)", (130, 130), LEADER))
    kinds.append((21, "Box enemy: armoured cargo craft with a crate", (120, 120), CARGO))
    kinds += [(e, name, size, craft) for e, (name, size, craft) in SPECIALS.items()]
    for e, desc, size, craft in kinds:
        out.append(_sprite_of(f"enemy/enemy{e}", size, craft, desc, shadow=False))
        out.append(_sprite_of(f"enemy/shadow{e}", size, craft, desc, shadow=True))
    return out
