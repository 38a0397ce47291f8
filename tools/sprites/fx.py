"""Meteors, warnings, the shield bubble, wreck, flames, enemy fire and hit points bars."""

import math
import random

import planes
from common import (
    LATIN_FONT, disc, glow, group, line, mirror_d, oval, poly_d, round_rect_d, shape, smooth_d, sprite,
    text
)

FX = "Meteors and effects"
WARN = "#ff2a3a"


def _rock_outline(cx, cy, r, seed, n=11, rough=0.18):
    rnd = random.Random(seed)
    out = []
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1 + rnd.uniform(-rough, rough)
        out.append((cx + r * k * math.cos(a), cy + r * k * math.sin(a)))
    return out


def _meteor(c):
    trail = c.linear([(0, "#ff3a1a", 0), (0.45, "#ff7a1a", 0.7), (0.8, "#ffc040"), (1, "#fff6c0")])
    c.add(shape("M30,0 C36,60 22,120 20,160 C30,210 100,210 110,160 C108,120 94,60 100,0 C86,40 76,60 65,40"
                " C56,60 44,40 30,0 Z", trail, sw=0))
    inner = c.linear([(0, "#ffd040", 0), (0.6, "#ffe080", 0.8), (1, "#ffffff")])
    c.add(shape("M48,30 C52,80 40,120 40,160 H90 C90,120 78,80 82,30 C74,60 70,70 65,56 C60,70 54,60 48,30 Z",
                inner, sw=0))
    c.add(glow(c, 65, 166, 56, "#ff8a2a", 0.7))
    rock = c.radial([(0, "#a88a7a"), (0.6, "#5e4a44"), (1, "#2a1e1e")], cx=0.45, cy=0.65, r=0.7)
    c.add(shape(smooth_d(_rock_outline(65, 170, 40, 7)), rock, sw=3))
    for x, y, r in ((50, 176, 8), (78, 186, 6), (72, 160, 5)):
        c.add(disc(x, y, r, "#3a2a28", sw=1.5, stroke="#2a1e1e"))
    c.add(shape("M34,156 C44,136 86,136 96,156 C86,148 44,148 34,156 Z", "#ffcf5a", sw=0, opacity=0.9))


def _warn_line(c):
    fill = c.linear([(0, WARN, 0.05), (0.3, WARN, 0.35), (0.5, WARN, 0.5), (0.7, WARN, 0.35), (1, WARN, 0.05)],
                    x2=1, y2=0)
    c.add(el_rect(0, 0, 100, 1136, fill))
    for x in (3, 97):
        c.add(line(x, 0, x, 1136, "#ff6a6a", 3, opacity=0.8, stroke_dasharray="30 18"))


def el_rect(x, y, w, h, fill, **kw):
    return shape(round_rect_d(x, y, w, h, 0.01), fill, sw=0, **kw)


def _warn_sign(c):
    d = "M45,6 C48,6 50,8 52,11 L86,68 C89,73 86,76 81,76 H9 C4,76 1,73 4,68 L38,11 C40,8 42,6 45,6 Z"
    c.add(glow(c, 45, 48, 45, WARN, 0.6))
    c.add(shape(d, c.linear([(0, "#ff8a7a"), (0.5, "#f0202a"), (1, "#900a14")]), sw=3))
    c.add(shape("M45,16 L76,68 H14 Z", "none", sw=2, stroke="#ffd0c8", stroke_opacity=0.6))
    c.add(text(45, 50, "!", 44, fill="#ffffff", sw=5, font=LATIN_FONT))


def _lock_mark(c):
    c.add(disc(70, 70, 56, "none", sw=6, stroke=WARN, opacity=0.9))
    c.add(disc(70, 70, 40, "none", sw=3, stroke="#ff7a7a", stroke_dasharray="14 9"))
    for a in (0, 90, 180, 270):
        c.add(shape("M70,2 L76,22 L64,22 Z", WARN, sw=2, transform=f"rotate({a} 70 70)"))
    c.add(line(70, 52, 70, 88, WARN, 3))
    c.add(line(52, 70, 88, 70, WARN, 3))
    c.add(disc(70, 70, 5, "#ffffff", sw=2, stroke=WARN))


def _shield(c):
    c.add(disc(95, 95, 90, c.radial([(0, "#8ff6ff", 0.05), (0.7, "#4fd8ff", 0.2), (0.93, "#6fe8ff", 0.6),
                                     (1, "#c8fbff", 0.9)]), sw=0))
    c.add(disc(95, 95, 89, "none", sw=2.5, stroke="#d8fdff", opacity=0.85))
    c.add(oval(70, 52, 34, 18, c.linear([(0, "#ffffff", 0.6), (1, "#ffffff", 0)]), sw=0,
               transform="rotate(-30 70 52)"))
    c.add(shape("M38,130 C52,160 100,176 140,150", "none", sw=3, stroke="#ffffff", stroke_opacity=0.4,
                stroke_linecap="round"))


def _wreck(c):
    """Plane 0's airframe burnt out: charred, one wing tip torn off, embers still glowing."""
    jet = planes.JETS[0]
    charred = c.linear([(0, "#8a8078"), (0.5, "#4a4244"), (1, "#1e1a1c")])
    parts = [mirror_d(p, 50) for p in (jet.wings, jet.hull)] + [poly_d(p) + " " + poly_d([(100 - x, y) for x, y in p])
                                                                for p in jet.back]
    torn = c.clip(shape(poly_d([(0, 0), (100, 0), (100, 56), (86, 60), (80, 66), (84, 72), (76, 78), (100, 86),
                                (100, 100), (0, 100)]), "#000", sw=0))
    body = [shape(d, charred, sw=2.2) for d in parts]
    body.append(shape("M40,52 L47,56 L44,61 L52,64 L50,70 L58,72", "none", sw=2.4, stroke="#0e0a0c"))
    body.append(shape("M60,70 L66,66 L70,72", "none", sw=2, stroke="#0e0a0c"))
    for x, y, r in ((50, 40, 10), (30, 72, 8), (68, 80, 7)):
        body.append(disc(x, y, r, c.radial([(0, "#0e0a0c", 0.8), (1, "#0e0a0c", 0)]), sw=0))
    for x, y, r in ((48, 58, 3.5), (72, 70, 3), (26, 74, 2.5), (56, 86, 2.5)):
        body.append(glow(c, x, y, r * 3, "#ff7a1a", 0.85))
        body.append(disc(x, y, r * 0.6, "#ffe08a", sw=0))
    c.add(group([group(body, clip_path=torn)], transform="translate(60 62) rotate(-24) translate(-50 -50)"))
    for x, y, r in ((40, 26, 20), (62, 16, 16), (78, 30, 12)):
        c.add(disc(x, y, r, c.radial([(0, "#5a5a62", 0.55), (1, "#5a5a62", 0)]), sw=0))


def _flame(c):
    outer = c.linear([(0, "#ffffff"), (0.25, "#a8f4ff"), (0.6, "#2fb8ff", 0.8), (1, "#1a5aff", 0)])
    c.add(shape("M6,0 H34 C36,24 28,48 20,70 C12,48 4,24 6,0 Z", outer, sw=0))
    inner = c.linear([(0, "#ffffff"), (0.6, "#e8fbff", 0.8), (1, "#ffffff", 0)])
    c.add(shape("M13,0 H27 C28,16 24,32 20,46 C16,32 12,16 13,0 Z", inner, sw=0))


def _hit_frame(c):
    w, h = 640, 1136
    edge = [(0, WARN, 0.75), (0.35, WARN, 0.25), (1, WARN, 0)]
    c.add(el_rect(0, 0, w, 120, c.linear(edge)))
    c.add(el_rect(0, h - 120, w, 120, c.linear(edge, y1=1, y2=0)))
    c.add(el_rect(0, 0, 110, h, c.linear(edge, x2=1, y2=0)))
    c.add(el_rect(w - 110, 0, 110, h, c.linear(edge, x1=1, x2=0, y2=0)))
    c.add(shape(round_rect_d(3, 3, w - 6, h - 6, 24), "none", sw=5, stroke="#ff5a5a", stroke_opacity=0.7))


# Acid green, a colour no enemy wears, in a dark ring and a light rim, so a shot reads over the
# magenta enemies, the boss and the sea alike.
def _enemy_bullet(c):
    c.add(glow(c, 18, 18, 18, "#c8ff2a", 0.7))
    c.add(disc(18, 18, 13, "none", sw=2, stroke="#ffffff", opacity=0.9))
    c.add(disc(18, 18, 11, c.radial([(0, "#ffffff"), (0.4, "#eaff9a"), (1, "#8ad800")]), sw=3))
    c.add(disc(15, 15, 3, "#ffffff", sw=0, opacity=0.9))


def _hp_bar(fill):
    def draw(c):
        if fill:
            c.add(shape(round_rect_d(0, 0, 100, 12, 6), c.linear([(0, "#ff2a2a"), (1, "#ffae2a")], x2=1, y2=0),
                        sw=0))
            c.add(shape(round_rect_d(3, 1.5, 94, 4, 2), "#ffffff", sw=0, opacity=0.45))
        else:
            c.add(shape(round_rect_d(1, 1, 98, 10, 5), "#1a1426", sw=2, fill_opacity=0.85))

    return sprite(f"ui/hp_bar_{'fill' if fill else 'bg'}", 100, 12, "Enemies",
                  "Enemy hit point bar fill, red to orange (stretch or clip it horizontally)" if fill
                  else "Enemy hit point bar background, dark with outline", draw)


def sprites():
    return [
        sprite("fx/enemy_bullet", 36, 36, "Enemies", "Enemy bullet: an acid-green orb in a dark ring with a light rim", _enemy_bullet),
        _hp_bar(False),
        _hp_bar(True),
        sprite("fx/meteor", 130, 220, FX, "Flaming meteor falling down, flame trail above", _meteor),
        sprite("fx/warn_line", 100, 1136, FX, "Vertical red translucent warning strip", _warn_line),
        sprite("fx/warn_sign", 90, 80, FX, "Red warning triangle with \u201c!\u201d", _warn_sign),
        sprite("fx/lock_mark", 140, 140, FX, "Red crosshair lock-on ring", _lock_mark),
        sprite("fx/shield", 190, 190, FX, "Translucent cyan shield bubble", _shield),
        sprite("fx/wreck", 120, 120, FX, "Charred broken plane", _wreck),
        sprite("fx/flame", 40, 70, FX, "Exhaust flame pointing down", _flame),
        sprite("fx/hit_frame", 640, 1136, FX, "Full-screen red hit vignette (transparent centre)", _hit_frame),
    ]
