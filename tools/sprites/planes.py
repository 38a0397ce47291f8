"""The five player jets and everything drawn per plane (icons, name plates, skills)."""

from dataclasses import dataclass, field

import icons
from common import (
    GOLD, GREEN, ORANGE, bevel, disc, gloss_text, glossy_button, glow, group, line, mirror_d, oval,
    poly_d, round_button, round_rect_d, shape, sprite, star_points, text
)

NAMES = ["疾风", "雷霆", "烈焰", "苍穹", "天罚"]


@dataclass
class Jet:
    """One plane drawn in a 100 x 100 box, nose up; every outline is a right half mirrored at x = 50."""

    body: tuple  # (light, mid, dark) of the airframe
    accent: tuple  # (light, mid, dark) of the plane's colour accent
    hull: list
    wings: list
    back: list = field(default_factory=list)  # parts under the wings (tailplanes, pods)
    top: list = field(default_factory=list)  # parts over the hull (fins, pods)
    stripes: list = field(default_factory=list)  # accent decals, mirrored
    canopy: tuple = (50, 28, 4.5, 11)
    nozzles: list = field(default_factory=list)  # (x, y, r): x right of centre, mirrored unless x == 50
    core: tuple = None  # (x, y, r) glowing energy core
    panel_lines: list = field(default_factory=list)  # open polylines (right half) for the big picture


JETS = [
    # 0 Gale: a slim dart with cropped delta wings.
    Jet(
        body=("#ffffff", "#cfdcec", "#6d7f9c"),
        accent=("#c8fbff", "#2fd5ff", "#0a6aa8"),
        hull=[(50, 2), (53.5, 12), (56, 30), (57, 62), (58, 86), (55, 92), (50, 90)],
        wings=[(55, 36), (91, 70), (91, 79), (57, 75)],
        back=[[(56, 78), (73, 91), (73, 96), (55, 94)]],
        top=[[(51.5, 70), (54, 72), (54, 92), (51.5, 94)]],
        stripes=[[(64, 48), (84, 66), (84, 71), (64, 55)], [(86, 71), (91, 70), (91, 79), (86, 78.5)]],
        canopy=(50, 26, 4.2, 11),
        nozzles=[(50, 92, 4)],
        panel_lines=[[(57, 44), (57, 72)], [(60, 75), (88, 77)], [(53, 14), (55, 30)]],
    ),
    # 1 Thunder: forward-swept wings, canards and twin engines.
    Jet(
        body=("#dfeaff", "#6f94d8", "#24407f"),
        accent=("#f4e8ff", "#a46bff", "#4b1f9e"),
        hull=[(50, 4), (54, 14), (58, 28), (60, 60), (61, 86), (57, 94), (50, 90)],
        wings=[(58, 60), (92, 42), (95, 48), (94, 56), (60, 82)],
        back=[[(59, 82), (76, 92), (76, 97), (58, 95)]],
        top=[[(55, 24), (70, 30), (70, 35), (56, 34)]],
        stripes=[[(80, 48), (93, 42), (95, 48), (82, 55)], [(62, 64), (72, 60), (72, 66), (62, 70)]],
        canopy=(50, 24, 4.5, 10),
        nozzles=[(55, 93, 3.6)],
        panel_lines=[[(58, 36), (58, 84)], [(62, 72), (90, 52)]],
    ),
    # 2 Blaze: a heavy twin-tail fighter with broad wings.
    Jet(
        body=("#eef4fb", "#9fb4cc", "#4b5f7e"),
        accent=("#ffe2b0", "#ff7a1f", "#b02a0a"),
        hull=[(50, 6), (54, 14), (57, 24), (62, 34), (63, 66), (62, 88), (57, 94), (50, 92)],
        wings=[(62, 38), (95, 64), (95, 73), (62, 70)],
        back=[[(60, 80), (84, 92), (84, 98), (59, 97)]],
        top=[[(63, 62), (68, 64), (70, 88), (66, 90), (63, 86)]],
        stripes=[[(70, 48), (90, 62), (86, 64), (70, 54)], [(62, 40), (66, 38), (66, 60), (62, 60)]],
        canopy=(50, 25, 5, 11),
        nozzles=[(56, 94, 4)],
        panel_lines=[[(57, 30), (57, 86)], [(64, 70), (94, 71)]],
    ),
    # 3 Sky Vault: a flying wing with a saw-tooth trailing edge.
    Jet(
        body=("#f2fcff", "#a9d6e6", "#3f7890"),
        accent=("#d2fff0", "#2fe0b0", "#0b7a66"),
        hull=[(50, 10), (56, 24), (59, 52), (56, 74), (50, 78)],
        wings=[(52, 18), (97, 62), (94, 68), (82, 66), (74, 76), (64, 68), (56, 78), (50, 76)],
        stripes=[[(70, 40), (95, 62), (92, 64), (68, 44)], [(58, 30), (62, 34), (62, 60), (58, 62)]],
        canopy=(50, 30, 5, 9),
        nozzles=[(55, 76, 3.2)],
        panel_lines=[[(60, 40), (86, 64)], [(56, 60), (74, 72)]],
    ),
    # 4 Judgement: the flagship, a double delta with wing pods and an energy core.
    Jet(
        body=("#ffffff", "#dfe6f0", "#7d8aa3"),
        accent=("#fff6c0", "#ffc21f", "#a86400"),
        hull=[(50, 2), (54, 10), (57, 22), (60, 40), (61, 74), (60, 90), (55, 96), (50, 94)],
        wings=[(57, 24), (70, 40), (96, 72), (96, 82), (60, 80)],
        back=[[(60, 82), (78, 94), (78, 99), (58, 98)], [(58, 30), (68, 22), (70, 26), (60, 40)]],
        top=[[(80, 50), (84, 52), (86, 80), (82, 84), (78, 80), (78, 54)]],
        stripes=[[(66, 44), (92, 72), (88, 74), (64, 50)], [(57, 56), (61, 56), (61, 74), (57, 76)]],
        canopy=(50, 22, 4.6, 10),
        nozzles=[(50, 96, 4.2), (56, 94, 3)],
        core=(50, 56, 6),
        panel_lines=[[(62, 78), (94, 80)], [(57, 28), (59, 52)], [(82, 56), (84, 78)]],
    ),
]


def _mirror_all(points):
    return mirror_d(points, 50)


def _mirrored_copy(points):
    return poly_d(points) + " " + poly_d([(100 - x, y) for x, y in points])


def jet_elements(c, jet, sw, big=False):
    """The jet in its 100 x 100 box; sw is the outline width in box units."""
    b, a = jet.body, jet.accent
    skin = c.linear([(0, b[2]), (0.3, b[0]), (0.62, b[1]), (1, b[2])], x2=1, y2=0)
    wing_fill = c.linear([(0, b[0]), (0.55, b[1]), (1, b[2])])
    accent = c.linear([(0, a[0]), (0.5, a[1]), (1, a[2])])
    out = []
    flame_len = 20 if big else 14
    for x, y, r in jet.nozzles:
        xs = [x] if x == 50 else [x, 100 - x]
        for nx in xs:
            flame = c.linear([(0, "#ffffff"), (0.3, a[0]), (0.7, a[1], 0.7), (1, a[1], 0)])
            out.append(shape(f"M{nx - r},{y} Q{nx},{y + flame_len * 2.2} {nx + r},{y} Z", flame, sw=0))
            out.append(glow(c, nx, y + 2, r * 2.6, a[1], 0.6))
    for part in jet.back:
        d = _mirrored_copy(part)
        out += [shape(d, wing_fill, sw=sw), bevel(c, d, sw * 0.9, dark=b[2], dark_op=0.5)]
    wings = _mirror_all(jet.wings)
    out += [shape(wings, wing_fill, sw=sw), bevel(c, wings, sw * 1.1, dark=b[2], dark_op=0.5)]
    for stripe in jet.stripes[:1]:
        out.append(shape(_mirrored_copy(stripe), accent, sw=sw * 0.6))
    hull = _mirror_all(jet.hull)
    out += [shape(hull, skin, sw=sw), bevel(c, hull, sw * 0.8, dark=b[2], dark_op=0.35, light_op=0.4)]
    for stripe in jet.stripes[1:]:
        out.append(shape(_mirrored_copy(stripe), accent, sw=sw * 0.6))
    for part in jet.top:
        out.append(shape(_mirrored_copy(part), c.linear([(0, b[1]), (1, b[2])], x2=1, y2=0), sw=sw))
    for x, y, r in jet.nozzles:
        xs = [x] if x == 50 else [x, 100 - x]
        for nx in xs:
            out.append(disc(nx, y - 1, r, "#3a4256", sw=sw * 0.8))
            out.append(disc(nx, y - 1, r * 0.55, a[0], sw=0))
    if jet.core:
        x, y, r = jet.core
        out.append(glow(c, x, y, r * 2.6, a[1], 0.9))
        out.append(disc(x, y, r, c.radial([(0, "#ffffff"), (0.5, a[0]), (1, a[1])]), sw=sw * 0.7))
    if big:
        for pl in jet.panel_lines:
            d = poly_d(pl, closed=False) + " " + poly_d([(100 - x, y) for x, y in pl], closed=False)
            out.append(shape(d, "none", sw=sw * 0.45, stroke=b[2], stroke_opacity=0.8))
    out.append(line(50, jet.canopy[1] + jet.canopy[3] + 2, 50, jet.hull[-1][1] - 8, "#ffffff", sw * 0.5,
                    opacity=0.55))
    tip = max(jet.wings, key=lambda pt: pt[0])
    for x in (tip[0] - 1.5, 101.5 - tip[0]):
        out.append(glow(c, x, tip[1] + 2, 5, a[1], 0.9))
        out.append(disc(x, tip[1] + 2, 1.4, "#ffffff", sw=0))
    cx, cy, rx, ry = jet.canopy
    glass = c.linear([(0, "#d8fbff"), (0.35, "#49b6f0"), (1, "#10306e")])
    out.append(oval(cx, cy + 1, rx + 1.6, ry + 1.6, b[2], sw=sw * 0.6))
    out.append(oval(cx, cy, rx, ry, glass, sw=sw * 0.6))
    out.append(oval(cx - rx * 0.3, cy - ry * 0.35, rx * 0.35, ry * 0.4, "#ffffff", sw=0, opacity=0.8))
    return out


def placed_jet(c, k, x, y, size, outline, big=False):
    k_scale = size / 100
    elems = jet_elements(c, JETS[k], outline / k_scale, big)
    return group(elems, transform=f"translate({x:.2f} {y:.2f}) scale({k_scale:.4f})")


def _body(k):
    size = 140 if k == 4 else 120

    def draw(c):
        # A little under full size so the exhaust flame stays inside the sprite.
        c.add(placed_jet(c, k, size * 0.05, 0, size * 0.9, 2.5))

    return sprite(f"plane/role{k}_0", size, size, "Planes", f"Plane {k} ({NAMES[k]}) body, nose up", draw)


def _big(k):
    def draw(c):
        a = JETS[k].accent
        c.add(glow(c, 210, 195, 205, a[1], 0.55))
        c.add(glow(c, 210, 195, 120, "#ffffff", 0.35))
        for i, (x, y) in enumerate([(70, 80), (350, 110), (90, 330), (340, 320), (300, 60)]):
            r = 7 if i % 2 else 10
            c.add(shape(poly_d(star_points(x, y, r, r * 0.3, n=4, rot=0)), "#ffffff", sw=0, opacity=0.8))
        c.add(placed_jet(c, k, 40, 6, 340, 4.5, big=True))

    return sprite(f"plane/role_big{k}_0", 420, 420, "Planes", f"Plane {k} showcase picture with glow", draw)


def _card_back(c, w, h, accent):
    fill = c.linear([(0, "#28477f"), (1, "#0d1a38")])
    c.add(shape(round_rect_d(2, 2, w - 4, h - 4, 18), fill, sw=3))
    c.add(glow(c, w / 2, h * 0.55, w * 0.45, accent[1], 0.45))
    c.add(shape(round_rect_d(6, 6, w - 12, h - 12, 14), "none", sw=2, stroke=accent[1]))
    c.add(shape(round_rect_d(8, 8, w - 16, h * 0.32, 12), c.linear([(0, "#ffffff", 0.22), (1, "#ffffff", 0)]),
                sw=0))


def _icon(k):
    def draw(c):
        _card_back(c, 110, 110, JETS[k].accent)
        c.add(placed_jet(c, k, 13, 12, 84, 2.2))

    return sprite(f"plane/icon_plane{k}_0", 110, 110, "Planes", f"Plane {k} icon on a rounded card", draw)


def _name_plate(k):
    def draw(c):
        a = JETS[k].accent
        wing = c.linear([(0, a[0]), (0.5, a[1]), (1, a[2])])
        outer = poly_d([(4, 45), (30, 8), (330, 8), (356, 45), (330, 82), (30, 82)])
        c.add(shape(outer, wing, sw=3))
        inner = poly_d([(26, 45), (44, 18), (316, 18), (334, 45), (316, 72), (44, 72)])
        c.add(shape(inner, c.linear([(0, "#1f3a70"), (1, "#0b1733")]), sw=2.5, fill_opacity=0.95))
        c.add(shape(poly_d([(46, 21), (314, 21), (322, 33), (38, 33)]), "#ffffff", sw=0, opacity=0.14))
        for x in (60, 300):
            c.add(shape(poly_d(star_points(x, 45, 8, 3, n=4, rot=0)), a[0], sw=1.5))
        c.add(gloss_text(c, 180, 44, NAMES[k], 42, sw=6, room=210))

    return sprite(f"plane/ui_role_info{k}_0", 360, 90, "Planes", f"Name plate \u201c{NAMES[k]}\u201d", draw)


def _skill(k):
    def draw(c):
        a = JETS[k].accent
        c.add(glow(c, 55, 55, 55, a[1], 0.7))
        c.add(round_button(c, 55, 55, 46, a))
        c.add(icons.place(icons.rays(c, "#ffffff", n=10, opacity=0.35), 55, 55, 80))
        c.add(icons.place(icons.burst(c, a[0], n=10, r_out=40, r_in=22), 55, 55, 80))
        c.add(icons.place(icons.bolt(c, ("#ffffff", "#fff6b8", GOLD[1]), sw=6), 55, 56, 64))

    return sprite(f"plane/icon_skill{k}_0", 110, 110, "Planes", f"Plane {k} skill button (energy burst)", draw)


def _pip(full):
    def draw(c):
        c.add(icons.place(icons.energy_cell(c, full), 18, 18, 34))

    return sprite(f"plane/plane_blood{1 if full else 0}", 36, 36, "Planes",
                  "Full hit-point pip (charged cell)" if full else "Empty hit-point pip", draw)


def label_button(path, grp, desc, w, h, pal, label=None, size=None):
    """A glossy button, with its label drawn in when given (used by plane, menu and ui sprites);
    a button the game labels itself is drawn bare."""

    def draw(c):
        c.add(glossy_button(c, 2, 2, w - 4, h - 5, pal))
        if label:
            c.add(text(w / 2, h * 0.43, label, size or h * 0.46, sw=max(3, h * 0.07), room=w - 24))

    return sprite(path, w, h, grp, desc, draw)


def sprites():
    out = []
    for k in range(5):
        out += [_body(k), _big(k), _icon(k), _name_plate(k), _skill(k)]
    out += [_pip(False), _pip(True)]
    out.append(label_button("plane/btn_buy_role", "Planes", "Green buy button (the game draws its label)", 150, 60,
                            GREEN))
    out.append(label_button("plane/btn_buy_powerup", "Planes",
                            "Orange power-up button (the game draws its label)", 150, 60, ORANGE))
    return out
