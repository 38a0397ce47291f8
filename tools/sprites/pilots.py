"""The six pilots: portrait, round head icon and name title for each, plus the seat slots.

A portrait is built from one face and a hair style, suit colour and accessory
per pilot; the head icon reuses the same drawing, framed and clipped.
"""

from dataclasses import dataclass

import icons
from common import (CYAN, GOLD, OUTLINE, disc, glow, gloss_text, group, line, oval, poly_d, round_rect_d, shape,
                    sprite, star_points)

SKIN = ("#fff0e4", "#ffd9c2", "#e8a98e")


@dataclass
class Pilot:
    name: str
    theme: tuple  # (light, mid, dark) of the card and suit trim
    hair: tuple  # (light, mid, dark)
    eyes: str
    style: str  # hair style
    accessory: str
    title: tuple  # gradient of the name title (top, middle, bottom)


PILOTS = [
    Pilot("凌霄", ("#c8f0ff", "#2aa8ff", "#0a3f8a"), ("#6a8cff", "#2c3f9e", "#121a4a"), "#2a9bff", "spiky", "goggles",
          ("#ffffff", "#bff0ff", "#2aa8ff")),
    Pilot("赤羽", ("#ffd0c8", "#ff4a3a", "#8a0f1a"), ("#ff8a6a", "#d8262a", "#6a0a14"), "#ff5a2a", "long", "feather",
          ("#ffffff", "#ffd0c0", "#ff4a3a")),
    Pilot("星澜", ("#eed8ff", "#a65cff", "#40137f"), ("#f4ecff", "#c8b4f0", "#7a64b0"), "#b06aff", "wavy", "star",
          ("#ffffff", "#f0dcff", "#b06aff")),
    Pilot("墨影", ("#c8c8e0", "#4a4a7a", "#151528"), ("#5a5a78", "#23233a", "#0a0a14"), "#c03aff", "cover", "scarf",
          ("#ffffff", "#d8d0ff", "#8a6ad8")),
    Pilot("青鸾", ("#cffff0", "#22d0a0", "#0a6a58"), ("#7ff0d8", "#1ca890", "#0a4a44"), "#1ad0a0", "ponytail",
          "headset", ("#ffffff", "#c8fff0", "#22d0a0")),
    Pilot("金翎", ("#fff4c0", "#ffc020", "#8a5200"), ("#fff0a0", "#f0c040", "#a06a10"), "#ffa020", "swept", "medal",
          ("#ffffff", "#fff0a0", "#ffb020")),
]

FACE = "M112,172 C110,112 250,112 248,172 C248,224 228,262 180,296 C132,262 112,224 112,172 Z"

HAIR_BACK = {
    "long": "M96,170 C86,80 274,80 264,170 C272,260 286,330 300,380 L60,380 C74,330 88,260 96,170 Z",
    "wavy": ("M94,170 C84,76 276,76 266,170 C280,220 260,260 290,300 C270,330 300,360 280,400 L80,400"
             " C60,360 90,330 70,300 C100,260 80,220 94,170 Z"),
    "ponytail": "M240,130 C300,120 320,190 300,250 C290,290 310,330 290,360 C270,320 262,270 262,220 Z",
}

HAIR_FRONT = {
    "spiky": ("M104,178 C96,120 110,84 150,74 L146,60 L172,72 L186,52 L198,74 L228,62 L222,84 C254,96 262,130 256,178"
              " L242,150 L236,170 L222,134 L206,158 L196,128 L178,154 L166,126 L150,156 L140,130 L124,164 L116,146 Z"),
    "long": ("M100,190 C92,110 124,78 180,78 C236,78 268,110 260,190 L246,150 C232,140 222,120 214,104"
             " C200,130 170,140 142,144 C132,150 122,166 116,190 Z"),
    "wavy": ("M98,190 C90,108 124,76 180,76 C236,76 270,108 262,190 C252,160 240,150 232,128 C224,148 204,150 194,132"
             " C184,150 160,152 150,130 C140,150 126,160 112,166 Z"),
    "cover": ("M104,180 C96,110 130,80 184,80 C238,80 266,110 258,176 L244,150 L236,170 C230,150 224,140 214,132"
              " C206,150 200,176 202,214 C186,200 160,190 140,176 C138,150 126,146 116,170 Z"),
    "ponytail": ("M104,176 C98,110 130,80 180,80 C230,80 262,110 256,176 C246,150 238,136 226,124 L218,146 L206,122"
                 " L190,144 L178,118 L160,142 L148,124 C134,136 118,150 104,176 Z"),
    "swept": ("M106,172 C100,110 130,76 186,74 C236,74 268,108 262,160 C250,130 232,118 214,114 C236,130 244,146 246,170"
              " C222,140 196,128 168,126 C150,128 130,140 120,166 Z"),
}


def _eye(c, x, y, colour, flip):
    s = -1 if flip else 1
    iris = c.linear([(0, OUTLINE), (0.35, colour), (1, "#ffffff")])
    return [
        oval(x, y, 17, 21, "#ffffff", sw=0),
        oval(x + s * 1, y + 2, 12.5, 17, iris, sw=2, stroke=OUTLINE),
        oval(x + s * 1, y + 3, 6, 8, OUTLINE, sw=0),
        oval(x - s * 4, y - 6, 4.5, 5.5, "#ffffff", sw=0),
        disc(x + s * 5, y + 9, 2.2, "#ffffff", sw=0),
        shape(f"M{x - 20},{y - 12} C{x - 10},{y - 26} {x + 10},{y - 26} {x + 20},{y - 12}"
              f" L{x + s * 22},{y - 15}", "none", sw=5, stroke=OUTLINE, stroke_linecap="round"),
    ]


def _brow(x, y, flip, colour):
    s = -1 if flip else 1
    return shape(f"M{x - 15 * s},{y + 2} Q{x},{y - 6} {x + 15 * s},{y - 1}", "none", sw=4.5, stroke=colour,
                 stroke_linecap="round")


def _accessory(c, p):
    kind = p.accessory
    if kind == "goggles":
        strap = shape("M100,140 C140,110 220,110 260,140", "none", sw=9, stroke="#3a2a1a")
        lens = c.linear([(0, "#d8fbff"), (0.5, p.theme[1]), (1, p.theme[2])])
        return [strap, disc(150, 116, 20, lens, sw=4), disc(210, 116, 20, lens, sw=4),
                oval(144, 110, 6, 4, "#ffffff", sw=0, opacity=0.8), oval(204, 110, 6, 4, "#ffffff", sw=0, opacity=0.8)]
    if kind == "feather":
        return [shape("M236,110 C262,70 300,60 316,40 C310,80 286,110 244,124 Z", c.linear([(0, "#fff0a0"),
                                                                                             (1, p.theme[1])]), sw=3),
                line(240, 120, 300, 56, OUTLINE, 2)]
    if kind == "star":
        return [shape(poly_d(star_points(236, 116, 18, 7)), c.linear([(0, "#ffffff"), (1, GOLD[1])]), sw=3)]
    if kind == "scarf":
        return [shape("M120,300 C150,330 210,330 240,300 L262,330 C220,360 140,360 98,330 Z",
                      c.linear([(0, "#6a5aa0"), (1, "#241c40")]), sw=3.5)]
    if kind == "headset":
        return [shape("M104,176 C96,100 264,100 256,176", "none", sw=7, stroke="#2a3448"),
                shape(round_rect_d(92, 160, 22, 44, 8), c.linear([(0, "#6a7a90"), (1, "#2a3448")]), sw=3),
                shape("M104,200 C108,240 130,262 156,266", "none", sw=4, stroke="#2a3448"),
                disc(158, 266, 5, p.theme[1], sw=2)]
    return [disc(180, 388, 18, c.radial([(0, GOLD[0]), (0.6, GOLD[1]), (1, GOLD[2])]), sw=3),
            shape(poly_d(star_points(180, 388, 11, 4.5)), "#fff8d0", sw=1.5)]


def portrait(c, p):
    """The pilot from the chest up, in the 360 x 440 portrait box."""
    t, h = p.theme, p.hair
    hair = c.linear([(0, h[0]), (0.4, h[1]), (1, h[2])])
    skin = c.linear([(0, SKIN[0]), (0.6, SKIN[1]), (1, SKIN[2])])
    suit = c.linear([(0, "#3a4a6a"), (0.6, "#1e2a44"), (1, "#10162a")])
    out = []
    if p.style in HAIR_BACK:
        out.append(shape(HAIR_BACK[p.style], hair, sw=3))
    out += [
        shape("M30,440 C34,380 60,352 120,330 L150,306 H210 L240,330 C300,352 326,380 330,440 Z", suit, sw=3.5),
        shape("M120,330 L150,306 L180,350 L210,306 L240,330 L214,372 L180,356 L146,372 Z", t[1], sw=3),
        shape("M40,420 C60,380 90,362 120,352", "none", sw=6, stroke=t[0], stroke_opacity=0.8),
        shape("M320,420 C300,380 270,362 240,352", "none", sw=6, stroke=t[0], stroke_opacity=0.8),
        shape(round_rect_d(226, 386, 54, 22, 6), t[2], sw=2.5),
        shape("M160,262 H200 V318 C190,326 170,326 160,318 Z", SKIN[2], sw=3),
        oval(112, 190, 10, 16, SKIN[1], sw=3),
        oval(248, 190, 10, 16, SKIN[1], sw=3),
        shape(FACE, skin, sw=3.5),
        oval(140, 236, 14, 7, "#ff8a9a", sw=0, opacity=0.45),
        oval(220, 236, 14, 7, "#ff8a9a", sw=0, opacity=0.45),
    ]
    out += _eye(c, 148, 206, p.eyes, False)
    if p.style != "cover":
        out += _eye(c, 212, 206, p.eyes, True)
    out += [
        _brow(148, 174, False, h[2]),
        _brow(212, 174, True, h[2]),
        shape("M178,230 L182,242 L176,244", "none", sw=2.2, stroke=SKIN[2], stroke_linecap="round"),
        shape("M166,262 Q180,272 194,262", "none", sw=3, stroke="#a0404a", stroke_linecap="round"),
        shape(HAIR_FRONT[p.style], hair, sw=3.5),
        shape("M136,100 C160,88 200,88 222,98", "none", sw=5, stroke="#ffffff", stroke_opacity=0.5,
              stroke_linecap="round"),
    ]
    out += _accessory(c, p)
    return out


def _card(c, p, w, h, r):
    t = p.theme
    c.add(shape(round_rect_d(2, 2, w - 4, h - 4, r), c.linear([(0, t[1]), (0.55, t[2]), (1, "#0a1024")]), sw=3))
    c.add(glow(c, w / 2, h * 0.4, w * 0.55, t[0], 0.5))
    c.add(group([line(x, 0, x - 80, h, "#ffffff", 3, opacity=0.12) for x in range(40, w + 80, 46)],
                clip_path=c.clip(shape(round_rect_d(2, 2, w - 4, h - 4, r), "#000", sw=0))))


def _portrait_sprite(n, p):
    def draw(c):
        _card(c, p, 360, 440, 26)
        c.add(group(portrait(c, p), clip_path=c.clip(shape(round_rect_d(3, 3, 354, 434, 24), "#000", sw=0))))
        c.add(shape(round_rect_d(3, 3, 354, 434, 24), "none", sw=4, stroke=p.theme[0], stroke_opacity=0.9))

    return sprite(f"jsy/jsy{n}", 360, 440, "Pilots", f"Pilot {n} ({p.name}) portrait", draw)


def _head_sprite(n, p):
    def draw(c):
        ring = c.linear([(0, p.theme[0]), (1, p.theme[2])])
        c.add(disc(50, 50, 47, ring, sw=3))
        c.add(disc(50, 50, 41, c.radial([(0, p.theme[0]), (0.6, p.theme[1]), (1, p.theme[2])], cy=0.3), sw=2))
        head = group(portrait(c, p), transform="translate(50 56) scale(0.47) translate(-180 -205)")
        c.add(group([head], clip_path=c.clip(disc(50, 50, 41, "#000", sw=0))))
        c.add(disc(50, 50, 41, "none", sw=2.5))

    return sprite(f"jsy/icon_jsy{n}", 100, 100, "Pilots", f"Pilot {n} ({p.name}) round head icon", draw)


def _name_sprite(n, p):
    def draw(c):
        c.add(shape("M6,48 C40,36 160,34 214,42 C180,56 60,60 6,48 Z", p.theme[1], sw=0, opacity=0.7))

    return sprite(f"jsy/txt_jsy{n}", 220, 70, "Pilots", f"Pilot {n} ({p.name}) name swoosh (the game draws the name)",
                  draw)


def _seat(path, desc, motif, colour):
    def draw(c):
        c.add(glow(c, 50, 50, 50, colour, 0.55))
        c.add(disc(50, 50, 42, c.radial([(0, "#1e3460"), (1, "#0a1430")]), sw=3))
        c.add(disc(50, 50, 37, "none", sw=2.5, stroke=colour, stroke_dasharray="8 5"))
        c.add(icons.place(motif(c), 50, 50, 50))

    return sprite(path, 100, 100, "Pilots", desc, draw)


def sprites():
    out = []
    for n, p in enumerate(PILOTS, start=1):
        out += [_portrait_sprite(n, p), _head_sprite(n, p), _name_sprite(n, p)]
    out.append(_seat("jsy/jsy_icon_select", "Open empty pilot seat (glowing \u201c+\u201d)",
                     lambda c: icons.plus(c, c.linear([(0, "#ffffff"), (1, CYAN[1])])), CYAN[1]))
    out.append(_seat("jsy/jsy_icon_open", "Closed pilot seat for sale (padlock)", icons.padlock, GOLD[1]))
    return out
