"""Pickups that drop during a flight."""

import icons
from common import (CYAN, GOLD, GREEN, OUTLINE, RED, disc, glow, sprite, text, LATIN_FONT)

RING = ("#eaffff", "#4fc8ff", "#1a4f9e")


def _bubble(c, size, pal=RING):
    """The shared pickup backing: a soft glow and a glassy ring, so drops read at a glance."""
    h = size / 2
    c.add(glow(c, h, h, h, pal[1], 0.55))
    c.add(disc(h, h, h * 0.8, c.radial([(0, "#ffffff", 0.15), (0.8, pal[1], 0.25), (1, pal[2], 0.55)]), sw=2.5,
               stroke=OUTLINE))
    c.add(disc(h, h, h * 0.8 - 2.5, "none", sw=1.5, stroke=pal[0], stroke_opacity=0.8))


def _item(path, size, desc, motif, pal=RING, scale=0.62, backing=True):
    def draw(c):
        if backing:
            _bubble(c, size, pal)
        else:
            c.add(glow(c, size / 2, size / 2, size / 2, GOLD[1], 0.45))
        c.add(icons.place(motif(c), size / 2, size / 2, size * scale))

    return sprite(path, size, size, "Pickups", desc, draw)


def _double(c):
    return icons.bullet_pair(c, GOLD) + [text(72, 74, "x2", 34, fill="#ffffff", sw=6, font=LATIN_FONT)]


def sprites():
    return [
        _item("item/item0", 40, "Gold coin", icons.coin, scale=0.9, backing=False),
        _item("item/item1", 56, "Sprint item: rocket booster", icons.rocket, pal=("#ffe9c8", "#ff9a3a", "#9e3a0a")),
        _item("item/item2", 56, "Bomb", icons.bomb, pal=("#ffd0c8", "#ff4a3a", "#8e0f14")),
        _item("item/item3", 56, "Double fire: two bullets and \u201cx2\u201d", _double, pal=GOLD),
        _item("item/item4", 56, "Sprint: speed chevrons", icons.chevrons, pal=CYAN),
        _item("item/item5", 44, "Small gold gem", icons.gem, scale=0.8, backing=False),
        _item("item/item6", 52, "Medium gold gem", icons.gem, scale=0.86, backing=False),
        _item("item/item7", 60, "Big gold bag", icons.gold_bag, scale=0.9, backing=False),
        _item("item/item8", 56, "Shield", icons.shield, pal=CYAN),
        _item("item/item9", 56, "Repair: heart with a wrench", _repair, pal=GREEN),
        sprite("item/box", 80, 70, "Pickups", "Pilot box: a glowing treasure chest", _box),
    ]


def _repair(c):
    return icons.heart(c, RED) + [icons.place(icons.wrench(c), 66, 66, 52)]


def _box(c):
    c.add(glow(c, 40, 38, 40, "#ffe26a", 0.7))
    c.add(icons.place(icons.chest(c, open_lid=False), 40, 37, 64))
    for x, y in ((12, 14), (68, 12), (72, 50)):
        c.add(*icons.spark(x, y, 7))
