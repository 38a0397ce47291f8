"""Small motifs (coin, rocket, bomb, padlock...) drawn in a 100 x 100 box.

`place` puts a motif at any centre and size, so pickups, menu cards and HUD
buttons all share one drawing of each thing.
"""

import math

from common import (
    BLUE, CYAN, GOLD, GREEN, GREY, LATIN_FONT, OUTLINE, RED, SILVER, ball, disc, glow, group, line,
    mirror_d, oval, poly_d, round_rect_d, shape, star_points, text, vgrad
)

SW = 4.5


def place(elements, cx, cy, size, rotate=0):
    k = size / 100
    rot = f" rotate({rotate} 50 50)" if rotate else ""
    return group(elements, transform=f"translate({cx - size / 2:.2f} {cy - size / 2:.2f}) scale({k:.4f}){rot}")


def coin(c):
    face = c.radial([(0, GOLD[0]), (0.55, GOLD[1]), (1, "#d98a00")], cx=0.4, cy=0.35, r=0.7)
    return [
        disc(50, 53, 44, GOLD[2], sw=SW),
        disc(50, 48, 44, face, sw=SW),
        disc(50, 48, 32, "none", sw=3, stroke="#c07800"),
        text(50, 47, "$", 44, fill="#fff8d0", stroke="#b06a00", sw=4, font=LATIN_FONT),
        oval(36, 30, 12, 6, "#ffffff", sw=0, opacity=0.7, transform="rotate(-35 36 30)"),
    ]


def gem(c, pal=GOLD):
    return [
        shape(poly_d([(30, 12), (70, 12), (92, 36), (50, 94), (8, 36)]), vgrad(c, pal), sw=SW),
        shape(poly_d([(30, 14), (70, 14), (90, 36), (10, 36)]), c.linear([(0, "#ffffff"), (1, pal[0])]), sw=2.5),
        shape(poly_d([(30, 36), (70, 36), (50, 94)]), c.linear([(0, pal[1]), (1, pal[0])]), sw=2.5),
        shape(poly_d([(40, 14), (30, 36)], closed=False), "none", sw=2),
        shape(poly_d([(60, 14), (70, 36)], closed=False), "none", sw=2),
        shape(poly_d([(24, 22), (36, 16), (30, 30)]), "#ffffff", sw=0, opacity=0.85),
    ]


def diamond(c):
    return gem(c, pal=("#e8fdff", "#4fd6ff", "#1466c8"))


def gold_bag(c):
    bag = c.radial([(0, GOLD[0]), (0.6, GOLD[1]), (1, GOLD[2])], cx=0.4, cy=0.45, r=0.7)
    return [
        shape("M30,30 C10,50 12,92 50,92 C88,92 90,50 70,30 Z", bag, sw=SW),
        shape("M32,30 L24,12 C36,18 42,8 50,14 C58,8 64,18 76,12 L68,30 Z", GOLD[1], sw=SW),
        shape("M28,31 H72", "none", sw=6, stroke="#a0522d"),
        text(50, 62, "$", 36, fill="#fff6c0", stroke="#a05a00", sw=4, font=LATIN_FONT),
        oval(34, 52, 7, 12, "#ffffff", sw=0, opacity=0.5),
    ]


def rocket(c, body=SILVER, fin=RED, flame=True):
    out = []
    if flame:
        out.append(shape("M40,74 C40,90 50,100 50,100 C50,100 60,90 60,74 Z",
                         c.linear([(0, "#fff7b0"), (0.5, "#ffa21f"), (1, "#ff4d1a", 0.2)]), sw=0))
    out += [
        shape("M36,58 L20,80 L24,86 L38,76 Z", vgrad(c, fin), sw=SW),
        shape("M64,58 L80,80 L76,86 L62,76 Z", vgrad(c, fin), sw=SW),
        shape("M50,6 C66,18 68,44 64,78 L36,78 C32,44 34,18 50,6 Z",
              c.linear([(0, body[2]), (0.35, body[0]), (0.7, body[1]), (1, body[2])], x2=1, y2=0), sw=SW),
        shape("M50,6 C58,12 62,20 63,28 L37,28 C38,20 42,12 50,6 Z", vgrad(c, fin), sw=SW),
        disc(50, 46, 9, c.radial([(0, "#dffaff"), (0.6, CYAN[1]), (1, CYAN[2])], fx=0.35, fy=0.35), sw=3.5),
        shape(round_rect_d(40, 74, 20, 8, 3), GREY[2], sw=3.5),
    ]
    return out


def bomb(c):
    return [
        shape("M62,26 L70,18 L78,26 L70,34 Z", GREY[1], sw=SW),
        shape("M72,20 C78,10 86,12 88,6", "none", sw=4, stroke="#6b4a2a"),
        *spark(92, 6, 10),
        disc(46, 58, 36, ball(c, ("#7f8aa8", "#3a4360", "#121829")), sw=SW),
        oval(34, 44, 10, 6, "#ffffff", sw=0, opacity=0.55, transform="rotate(-35 34 44)"),
        shape(round_rect_d(30, 54, 32, 9, 3), RED[1], sw=3, transform="rotate(-20 46 58)"),
    ]


def spark(cx, cy, r, colour="#fff1a0"):
    return [
        shape(poly_d(star_points(cx, cy, r, r * 0.35, n=4, rot=0)), colour, sw=1.5, stroke="#ff9b1f"),
    ]


def bolt(c, pal=GOLD, sw=SW):
    d = poly_d([(58, 4), (22, 56), (46, 56), (38, 96), (78, 40), (54, 40), (66, 4)])
    return [shape(d, vgrad(c, pal), sw=sw)]


def shield(c, pal=CYAN):
    out = [
        shape("M50,6 L86,18 C86,56 74,80 50,94 C26,80 14,56 14,18 Z", vgrad(c, pal), sw=SW),
        shape("M50,16 L76,25 C76,54 67,72 50,83 C33,72 24,54 24,25 Z", "none", sw=3, stroke="#ffffff",
              stroke_opacity=0.7),
        shape("M50,16 L50,83 C33,72 24,54 24,25 Z", "#ffffff", sw=0, opacity=0.25),
    ]
    return out


def heart(c, pal=RED):
    return [
        shape("M50,90 C20,68 6,50 8,32 C10,14 32,6 50,24 C68,6 90,14 92,32 C94,50 80,68 50,90 Z",
              c.radial([(0, pal[0]), (0.55, pal[1]), (1, pal[2])], cx=0.4, cy=0.35, r=0.75), sw=SW),
        oval(28, 32, 9, 6, "#ffffff", sw=0, opacity=0.7, transform="rotate(-35 28 32)"),
    ]


def wrench(c):
    d = ("M70,8 C58,6 48,16 50,30 L14,66 C8,72 8,82 14,88 C20,94 30,92 34,86 L70,50"
         " C84,52 94,42 92,30 L80,40 L68,36 L64,24 L74,12 Z")
    return [shape(d, vgrad(c, SILVER), sw=SW), disc(22, 80, 5, GREY[2], sw=2)]


def padlock(c, pal=GOLD):
    return [
        shape("M28,46 V32 C28,6 72,6 72,32 V46 H62 V32 C62,18 38,18 38,32 V46 Z", vgrad(c, SILVER), sw=SW),
        shape(round_rect_d(18, 44, 64, 50, 10), vgrad(c, pal), sw=SW),
        shape("M50,58 C44,58 42,66 46,70 L44,82 H56 L54,70 C58,66 56,58 50,58 Z", OUTLINE, sw=0),
        shape(round_rect_d(24, 48, 52, 10, 5), "#ffffff", sw=0, opacity=0.35),
    ]


def star(c, pal=GOLD):
    return [
        shape(poly_d(star_points(50, 54, 46, 20)), c.radial([(0, pal[0]), (0.6, pal[1]), (1, pal[2])]),
              sw=SW),
        shape(poly_d([(50, 16), (56, 42), (50, 54), (44, 42)]), "#ffffff", sw=0, opacity=0.45),
    ]


def crown(c):
    d = poly_d([(10, 30), (30, 52), (50, 16), (70, 52), (90, 30), (82, 80), (18, 80)])
    return [
        shape(d, vgrad(c, GOLD), sw=SW),
        shape(round_rect_d(16, 74, 68, 14, 4), GOLD[2], sw=SW),
        disc(50, 16, 6, RED[1], sw=3),
        disc(10, 30, 5, CYAN[1], sw=3),
        disc(90, 30, 5, CYAN[1], sw=3),
        disc(50, 60, 7, RED[1], sw=3),
    ]


def speaker(c, muted=False):
    out = [
        shape("M12,38 H30 L54,16 V84 L30,62 H12 Z", vgrad(c, SILVER), sw=SW),
    ]
    if muted:
        out += [line(64, 34, 90, 66, RED[1], 9), line(90, 34, 64, 66, RED[1], 9)]
    else:
        out += [
            shape("M64,36 C72,44 72,56 64,64", "none", sw=7, stroke="#ffffff", stroke_linecap="round"),
            shape("M74,24 C90,38 90,62 74,76", "none", sw=7, stroke="#ffffff", stroke_linecap="round"),
        ]
    return out


def gear(c, pal=SILVER):
    teeth = []
    for i in range(8):
        a = i * 45
        teeth.append(shape(round_rect_d(42, 4, 16, 22, 3), pal[1], sw=SW, transform=f"rotate({a} 50 50)"))
    return teeth + [
        disc(50, 50, 34, vgrad(c, pal), sw=SW),
        disc(50, 50, 13, OUTLINE, sw=0),
        disc(50, 50, 9, "#2a3a5c", sw=0),
    ]


def trophy(c):
    return [
        shape("M26,20 C4,20 6,50 34,52", "none", sw=7, stroke=GOLD[2]),
        shape("M74,20 C96,20 94,50 66,52", "none", sw=7, stroke=GOLD[2]),
        shape("M24,10 H76 C76,50 64,62 50,64 C36,62 24,50 24,10 Z", vgrad(c, GOLD), sw=SW),
        shape(round_rect_d(44, 62, 12, 14, 2), GOLD[2], sw=SW),
        shape(round_rect_d(28, 76, 44, 16, 4), "#8a4b20", sw=SW),
        shape(poly_d(star_points(50, 32, 12, 5)), "#fff6c8", sw=2),
    ]


def envelope(c):
    return [
        shape(round_rect_d(8, 22, 84, 58, 8), vgrad(c, ("#ffffff", "#e6eefa", "#9fb2cf")), sw=SW),
        shape("M10,26 L50,56 L90,26", "none", sw=SW),
        shape("M10,78 L40,50 M90,78 L60,50", "none", sw=3),
    ]


def clipboard(c):
    return [
        shape(round_rect_d(16, 12, 68, 84, 8), vgrad(c, ("#f6c98a", "#c98a3c", "#7a4b1a")), sw=SW),
        shape(round_rect_d(24, 22, 52, 66, 4), "#ffffff", sw=3),
        shape(round_rect_d(34, 6, 32, 16, 5), vgrad(c, SILVER), sw=SW),
        shape("M30,40 L36,46 L46,34", "none", sw=4.5, stroke="#2fb34a", stroke_linecap="round"),
        line(52, 40, 70, 40, "#8a97ab", 5),
        shape("M30,62 L36,68 L46,56", "none", sw=4.5, stroke="#2fb34a", stroke_linecap="round"),
        line(52, 62, 70, 62, "#8a97ab", 5),
    ]


def arrow_up(c, pal=GREEN):
    d = poly_d([(50, 6), (88, 48), (64, 48), (64, 92), (36, 92), (36, 48), (12, 48)])
    return [shape(d, vgrad(c, pal), sw=SW), shape(poly_d([(50, 14), (78, 44), (50, 44)]), "#ffffff", sw=0,
                                                    opacity=0.35)]


def chevrons(c, pal=CYAN, n=3):
    out = []
    for i in range(n):
        y = 14 + i * 26
        out.append(shape(poly_d([(50, y), (88, y + 30), (88, y + 46), (50, y + 18), (12, y + 46), (12, y + 30)]),
                         vgrad(c, pal), sw=SW, opacity=1 - i * 0.18))
    return out


def flag(c, pal=RED):
    return [
        line(20, 8, 20, 94, GREY[2], 7),
        shape("M22,10 C40,4 54,18 80,10 V50 C54,58 40,44 22,50 Z", vgrad(c, pal), sw=SW),
        shape("M36,20 H46 V30 H36 Z M56,30 H66 V40 H56 Z", "#ffffff", sw=0, opacity=0.8),
    ]


def play_badge(c):
    return [
        shape(round_rect_d(4, 14, 92, 72, 18), vgrad(c, RED), sw=SW),
        shape(poly_d([(40, 32), (68, 50), (40, 68)]), "#ffffff", sw=3),
    ]


def chest(c, open_lid=False, pal=GOLD):
    wood = ("#d98c4a", "#a8561f", "#5c2a0c")
    out = []
    if open_lid:
        out.append(glow(c, 50, 38, 48, "#fff2a0", 0.9))
    out += [
        shape("M10,46 H90 V86 C90,90 86,92 82,92 H18 C14,92 10,90 10,86 Z", vgrad(c, wood), sw=SW),
        shape("M10,46 C10,22 24,14 50,14 C76,14 90,22 90,46 Z", vgrad(c, wood), sw=SW),
        shape("M22,16 V92 M78,16 V92", "none", sw=10, stroke=pal[1]),
        shape("M22,16 V92 M78,16 V92", "none", sw=2, stroke=OUTLINE),
        shape("M8,44 H92 V52 H8 Z", pal[1], sw=3),
        shape(round_rect_d(40, 44, 20, 24, 4), vgrad(c, pal), sw=3.5),
        disc(50, 54, 3.5, OUTLINE, sw=0),
        shape("M20,22 C30,18 40,17 50,17", "none", sw=3, stroke="#ffffff", stroke_opacity=0.5),
    ]
    return out


def jet(c, pal=CYAN, body=SILVER):
    """A small generic jet silhouette, nose up, for menu icons."""
    wing = mirror_d([(50, 30), (92, 66), (92, 76), (56, 70)], 50)
    hull = mirror_d([(50, 4), (56, 20), (58, 60), (60, 86), (70, 96), (50, 92)], 50)
    tail = mirror_d([(56, 76), (74, 92), (74, 98), (50, 94)], 50)
    return [
        shape(wing, vgrad(c, pal), sw=SW),
        shape(tail, vgrad(c, pal), sw=SW),
        shape(hull, c.linear([(0, body[2]), (0.4, body[0]), (1, body[1])], x2=1, y2=0), sw=SW),
        oval(50, 30, 4.5, 10, c.linear([(0, "#bff4ff"), (1, "#1c5fa8")]), sw=2.5),
    ]


def question(c):
    return [text(50, 48, "?", 80, fill="#ffe14a", stroke=OUTLINE, sw=8, font=LATIN_FONT)]


def plus(c, colour="#ffffff"):
    d = poly_d([(40, 12), (60, 12), (60, 40), (88, 40), (88, 60), (60, 60), (60, 88), (40, 88), (40, 60),
                (12, 60), (12, 40), (40, 40)])
    return [shape(d, colour, sw=SW)]


def cross(c, colour="#ffffff"):
    return [group(plus(c, colour), transform="rotate(45 50 50)")]


def back_arrow(c, colour="#ffffff"):
    d = "M44,14 L8,48 L44,82 V62 C64,62 78,68 90,84 C88,56 72,36 44,34 Z"
    return [shape(d, colour, sw=SW)]


def tri_arrow(c, pal, left):
    d = poly_d([(30, 50), (70, 12), (70, 88)]) if left else poly_d([(70, 50), (30, 12), (30, 88)])
    return [shape(d, vgrad(c, pal), sw=SW)]


def pause(c, colour="#ffffff"):
    return [shape(round_rect_d(24, 16, 18, 68, 5), colour, sw=SW),
            shape(round_rect_d(58, 16, 18, 68, 5), colour, sw=SW)]


def helmet(c, pal=BLUE):
    return [
        shape("M14,62 C12,30 30,10 50,10 C70,10 88,30 86,62 L86,78 C86,86 80,90 72,90 H28 C20,90 14,86 14,78 Z",
              vgrad(c, ("#ffffff", "#d6e2f2", "#7f91ad")), sw=SW),
        shape("M20,44 C30,36 70,36 80,44 L78,62 C66,70 34,70 22,62 Z",
              c.linear([(0, "#8fe8ff"), (0.5, pal[1]), (1, pal[2])]), sw=SW),
        shape("M28,46 C38,42 50,42 58,44", "none", sw=4, stroke="#ffffff", stroke_opacity=0.8,
              stroke_linecap="round"),
        shape("M50,10 V34", "none", sw=6, stroke=RED[1]),
    ]


def energy_cell(c, full):
    body = vgrad(c, ("#d9ffd0", "#39e05a", "#0c7a2a")) if full else "#2a3550"
    out = [
        shape(round_rect_d(36, 4, 28, 12, 3), GREY[1], sw=SW),
        shape(round_rect_d(18, 12, 64, 84, 14), body, sw=SW + 1),
    ]
    if full:
        out.append(group(bolt(c, ("#ffffff", "#fff6b0", "#ffcf2e"), sw=3.5),
                         transform="translate(20 22) scale(0.6)"))
        out.append(shape(round_rect_d(26, 18, 14, 60, 7), "#ffffff", sw=0, opacity=0.35))
    else:
        out.append(shape(round_rect_d(28, 24, 44, 62, 8), "none", sw=3, stroke="#4f5f85",
                         stroke_dasharray="6 5"))
    return out


def burst(c, colour, n=12, r_out=48, r_in=22):
    return [shape(poly_d(star_points(50, 50, r_out, r_in, n=n)), colour, sw=0)]


def rays(c, colour, n=12, opacity=0.5):
    out = []
    for i in range(n):
        a = math.radians(i * 360 / n)
        b = math.radians(i * 360 / n + 360 / n / 2.6)
        out.append(poly_d([(50, 50), (50 + 60 * math.cos(a), 50 + 60 * math.sin(a)),
                           (50 + 60 * math.cos(b), 50 + 60 * math.sin(b))]))
    return [shape(" ".join(out), colour, sw=0, opacity=opacity)]


def bullet_pair(c, pal=GOLD):
    out = []
    for x in (34, 66):
        out.append(shape(f"M{x},8 C{x + 10},20 {x + 10},40 {x + 9},86 H{x - 9} C{x - 10},40 {x - 10},20 {x},8 Z",
                         c.linear([(0, pal[2]), (0.4, pal[0]), (1, pal[1])], x2=1, y2=0), sw=SW))
        out.append(shape(round_rect_d(x - 10, 70, 20, 18, 3), "#b87a2a", sw=SW))
    return out
