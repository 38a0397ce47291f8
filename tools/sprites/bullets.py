"""Player bullets, pointing up: one colour per plane, fancier with every look.

A plane's looks are numbered by the level they start at (1, 10, 20, ...); look t
(0 for level 1) adds, in order: a glow, a pointed bolt, twin bolts, a third bolt,
fins, energy rings, a longer lance and finally a star core.
"""

from common import OUTLINE, disc, glow_oval, group, oval, poly_d, shape, sprite, star_points

# Per plane: (core light, main, deep) colours.
COLOURS = {
    1: ("#f2ffff", "#36e0ff", "#0a72c8"),
    2: ("#f7eeff", "#b07bff", "#5526c4"),
    3: ("#fff3d6", "#ff8a2a", "#c3360c"),
    4: ("#e8fff6", "#2ff0b0", "#0b8a70"),
    5: ("#fffbe0", "#ffd02a", "#c27a00"),
}
TOP_LOOK = {1: 4, 2: 5, 3: 6, 4: 7, 5: 8}


def levels(p):
    return [1] + [10 * i for i in range(1, TOP_LOOK[p] + 1)]


def size_of(t):
    return 16 + 3 * t, 40 + round(3.75 * t)


def _bolt(c, cx, top, bottom, half_w, pal, pointed):
    """One energy bolt: a bright core in a coloured sheath."""
    body = c.linear([(0, pal[0]), (0.4, pal[1]), (1, pal[2], 0.9)])
    if pointed:
        d = (f"M{cx},{top} C{cx + half_w},{top + (bottom - top) * 0.3} {cx + half_w},{bottom - half_w}"
             f" {cx},{bottom} C{cx - half_w},{bottom - half_w} {cx - half_w},{top + (bottom - top) * 0.3} {cx},{top} Z")
    else:
        r = half_w
        d = (f"M{cx - r},{top + r} A{r},{r} 0 0 1 {cx + r},{top + r} V{bottom - r}"
             f" A{r},{r} 0 0 1 {cx - r},{bottom - r} Z")
    core_w = half_w * 0.42
    core = (f"M{cx},{top + half_w * 0.5} C{cx + core_w},{top + half_w * 1.2} {cx + core_w},{bottom - half_w * 1.6}"
            f" {cx},{bottom - half_w * 0.8} C{cx - core_w},{bottom - half_w * 1.6} {cx - core_w},{top + half_w * 1.2}"
            f" {cx},{top + half_w * 0.5} Z")
    return [shape(d, body, sw=1.4, stroke=OUTLINE), shape(core, "#ffffff", sw=0, opacity=0.95)]


def _look(c, w, h, t, pal):
    out = []
    cx = w / 2
    if t >= 1:
        out.append(glow_oval(c, cx, h / 2, w / 2, h / 2, pal[1], 0.55 + 0.04 * t))
    if t >= 5:
        fin = poly_d([(cx, h * 0.25), (w * 0.97, h * 0.7), (w * 0.8, h * 0.78), (cx, h * 0.6), (w * 0.2, h * 0.78),
                      (w * 0.03, h * 0.7)])
        out.append(shape(fin, c.linear([(0, pal[0]), (1, pal[2], 0.6)]), sw=1.2, stroke=OUTLINE, opacity=0.9))
    side_w = w * 0.13
    if t >= 4:
        for x in (w * 0.2, w * 0.8):
            out += _bolt(c, x, h * 0.3, h * 0.92, side_w, pal, True)
    elif t == 3:
        for x in (w * 0.3, w * 0.7):
            out += _bolt(c, x, h * 0.05, h * 0.95, w * 0.17, pal, True)
    if t != 3:
        top = h * (0.02 if t >= 7 else 0.04)
        half_w = w * (0.34 if t <= 1 else 0.3 if t == 2 else 0.24 if t < 7 else 0.28)
        out += _bolt(c, cx, top, h * 0.97, half_w, pal, t >= 2)
    if t >= 6:
        for i, y in enumerate((h * 0.55, h * 0.72)):
            out.append(oval(cx, y, w * (0.32 - 0.06 * i), h * 0.035, "none", sw=2, stroke=pal[0], opacity=0.9))
    if t >= 8:
        out.append(shape(poly_d(star_points(cx, h * 0.3, w * 0.3, w * 0.1, n=4, rot=-90)), "#ffffff", sw=1.2,
                         stroke=pal[1]))
        out.append(disc(cx, h * 0.3, w * 0.08, pal[0], sw=0))
    return group(out)


def sprites():
    out = []
    for p, pal in COLOURS.items():
        for t, level in enumerate(levels(p)):
            w, h = size_of(t)

            def draw(c, w=w, h=h, t=t, pal=pal):
                c.add(_look(c, w, h, t, pal))

            out.append(sprite(f"buttle/{p}_{level}", w, h, "Bullets", f"Plane {p - 1} bullet from level {level}",
                              draw))
    return out
