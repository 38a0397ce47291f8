"""Main menu, shop and settings sprites under "menu/"."""

import icons
from common import (
    BLUE, CYAN, GOLD, GREEN, GREY, ORANGE, PURPLE, RED, disc, glossy_button, glow, group, round_button, round_rect_d,
    shape, sprite, text
)
from planes import label_button

MENU = "Menu and shop"
DIM = ("#c8ccd4", "#7c8494", "#3e4452")


def _free_gold(ready):
    """Chest and play badge on the left; the right part stays clear for the label and the count."""
    def draw(c):
        body = [
            glossy_button(c, 3, 3, 234, 102, BLUE if ready else DIM, r=26),
            shape(round_rect_d(104, 16, 122, 76, 16), "#0b1733", sw=0, opacity=0.35),
            icons.place(icons.chest(c, open_lid=ready), 52, 58, 76),
            icons.place(icons.coin(c), 84, 80, 24),
            icons.place(icons.play_badge(c), 82, 24, 36),
        ]
        if ready:
            c.add(*body)
            return
        c.add(group(body, filter=c.desaturate(), opacity=0.8))

    state = "ready look" if ready else "waiting / used-up look (greyed)"
    return sprite(f"menu/free_get_gold{0 if ready else 1}", 240, 110, MENU,
                  f"Free gold button, {state}: chest and play-video badge, room for texts on the right", draw)


def _toggle(path, pal, desc):
    """The shop's mode toggle: the swap arrows on the left; the game draws its label beside them."""
    def draw(c):
        c.add(glossy_button(c, 2, 2, 146, 55, pal))
        c.add(icons.place(_swap(c), 30, 26, 30))

    return sprite(path, 150, 60, MENU, desc, draw)


def _swap(c):
    return [
        shape("M14,26 H70 V12 L92,32 L70,52 V38 H14 Z", "#ffffff", sw=4),
        shape("M86,62 H30 V48 L8,68 L30,88 V74 H86 Z", "#ffffff", sw=4),
    ]


def _sound(on):
    def draw(c):
        c.add(round_button(c, 45, 45, 41, BLUE if on else GREY))
        c.add(icons.place(icons.speaker(c, muted=not on), 45, 44, 52))

    return sprite(f"menu/btn_sound_{'on' if on else 'off'}", 90, 90, MENU,
                  "Sound button, speaker on" if on else "Sound button, speaker muted", draw)


def _setting(n, on, active, desc):
    """A sound switch button, its check mark when selected; the game draws its label."""
    pal = (GREEN if on else ORANGE) if active else DIM

    def draw(c):
        c.add(glossy_button(c, 2, 2, 176, 65, pal))
        if active:
            c.add(shape("M26,30 L36,40 L54,20", "none", sw=6, stroke="#ffffff", stroke_linecap="round"))

    return sprite(f"menu/set{n}", 180, 70, MENU, desc, draw)


def _card_icon(path, desc, motif_elements):
    def draw(c):
        c.add(glow(c, 60, 60, 58, "#7fd8ff", 0.45))
        c.add(disc(60, 60, 50, c.radial([(0, "#2f5fa8"), (1, "#0e1f45")]), sw=3))
        c.add(disc(60, 60, 45, "none", sw=2, stroke=CYAN[1], stroke_opacity=0.8))
        c.add(*motif_elements(c))

    return sprite(path, 120, 120, MENU, desc, draw)


def _rocket(c, cx=60, cy=60, s=82):
    return icons.place(icons.rocket(c), cx, cy, s, rotate=0)


def _relay(mark):
    def motif(c):
        return [
            icons.place(icons.jet(c, CYAN), 40, 64, 54),
            icons.place(icons.jet(c, ORANGE), 80, 64, 54),
            shape("M46,34 C56,22 70,22 78,32", "none", sw=4, stroke="#ffffff", stroke_linecap="round"),
            shape("M78,32 L68,30 L76,22 Z", "#ffffff", sw=0),
            icons.place(mark(c), 60, 30, 40),
        ]

    return motif


def sprites():
    return [
        _free_gold(True),
        _free_gold(False),
        _toggle("menu/btn_item_sell", PURPLE, "Shop mode toggle to selling (the game draws its label)"),
        _toggle("menu/btn_item_buy", BLUE, "Shop mode toggle to buying (the game draws its label)"),
        label_button("menu/btn_sell", MENU, "Red sell action button (the game draws its label)", 150, 60, RED),
        _sound(True),
        _sound(False),
        sprite("menu/gold_icon_shop", 40, 40, MENU, "Gold coin icon",
               lambda c: c.add(icons.place(icons.coin(c), 20, 20, 38))),
        sprite("menu/demond_icon_shop", 40, 40, MENU, "Diamond icon",
               lambda c: c.add(icons.place(icons.diamond(c), 20, 20, 38))),
        _setting(3, True, True, "Sound on, selected look (the game draws its label)"),
        _setting(4, False, True, "Sound off, selected look (the game draws its label)"),
        _setting(5, True, False, "Sound on, not selected (the game draws its label)"),
        _setting(6, False, False, "Sound off, not selected (the game draws its label)"),
        _card_icon("menu/icon_item0", "Item card: sprint item (rocket)", lambda c: [_rocket(c)]),
        _card_icon("menu/icon_item1", "Item card: bomb", lambda c: [icons.place(icons.bomb(c), 60, 60, 80)]),
        _card_icon("menu/icon_item2", "Item card: start sprint (rocket with a start flag)",
                   lambda c: [icons.place(icons.flag(c), 38, 48, 54), _rocket(c, 68, 64, 74)]),
        _card_icon("menu/icon_item3", "Item card: relay to a random plane (two planes, \u201c?\u201d)",
                   _relay(icons.question)),
        _card_icon("menu/icon_item4", "Item card: relay to the strongest plane (two planes, crown)",
                   _relay(icons.crown)),
        _card_icon("menu/icon_item5", "Item card: last sprint (rocket with a heart)",
                   lambda c: [_rocket(c, 54, 60, 78), icons.place(icons.heart(c), 84, 82, 36)]),
        _card_icon("menu/icon_powerup", "Item card: power up (arrow with sparkles)",
                   lambda c: [icons.place(icons.arrow_up(c), 60, 62, 70), *icons.spark(30, 34, 9),
                              *icons.spark(92, 44, 7), *icons.spark(86, 92, 6)]),
    ]
