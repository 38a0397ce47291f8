"""The UI kit: logo, panels, buttons, bars, marks, menu and flight HUD buttons."""

import random

import icons
from common import (
    BLUE, CYAN, GOLD, GREEN, GREY, LATIN_FONT, ORANGE, OUTLINE, RED, bevel, disc, extruded_text,
    gloss_text, glossy_button, glow, glow_oval, group, line, panel, poly_d, round_button, round_rect_d,
    shape, sprite, star_points, text
)
from planes import placed_jet

UI = "UI kit"
NAVY = ("#6a8cc8", "#23407a", "#0e1d40")


def logo(c):
    """The game's logo in a 560 x 300 box."""
    wing = c.linear([(0, "#e8fdff"), (0.5, CYAN[1]), (1, CYAN[2])])
    out = [glow_oval(c, 280, 140, 280, 130, CYAN[1], 0.5)]
    for s in (1, -1):
        for k, (dy, op) in enumerate(((0, 1.0), (26, 0.8))):
            pts = [(280 + s * x, y + dy) for x, y in [(40, 150), (272, 56), (252, 92), (206, 114), (240, 118),
                                                      (156, 160), (60, 184)]]
            out.append(shape(poly_d(pts), wing, sw=4, opacity=op))
            out.append(bevel(c, poly_d(pts), 3, light_op=0.7 - 0.2 * k))
    swoosh = "M70,236 C180,180 380,176 520,60 C420,200 220,220 70,236 Z"
    out.append(shape(swoosh, c.linear([(0, "#ffffff", 0), (0.6, "#ffffff", 0.5), (1, "#ffffff", 0.9)], x2=1, y2=0),
                     sw=0))
    out.append(group([placed_jet(c, 4, 0, 0, 100, 3)], transform="translate(468 4) rotate(38) scale(0.8)"))
    out.append(extruded_text(c, 280, 136, "空战先锋", 108, pal=("#ffffff", "#ffe27a", "#ff9a1a"), depth=9,
                             side="#6a2a00", sw=13, rim=CYAN[1]))
    out.append(shape(round_rect_d(124, 212, 312, 54, 27), c.linear([(0, "#2a5aa0"), (1, "#0b1733")]), sw=4))
    out.append(shape(round_rect_d(130, 217, 300, 44, 22), "none", sw=2, stroke=CYAN[1]))
    out.append(gloss_text(c, 280, 238, "AEROLANE", 38, pal=("#ffffff", "#c8f6ff", CYAN[1]), sw=5, font=LATIN_FONT,
                          letter_spacing=6))
    for x, y, r in ((70, 60, 10), (500, 200, 8), (40, 200, 6)):
        out.append(shape(poly_d(star_points(x, y, r, r * 0.3, n=4, rot=0)), "#ffffff", sw=0, opacity=0.9))
    return out


def _logo(c):
    c.add(*logo(c))


def _loading(c):
    w, h = 640, 1136
    c.add(shape(f"M0,0 H{w} V{h} H0 Z", c.linear([(0, "#050a1e"), (0.55, "#0f2148"), (1, "#1d3f70")]), sw=0))
    rnd = random.Random(9)
    for _ in range(120):
        x, y, r = rnd.uniform(0, w), rnd.uniform(0, h * 0.8), rnd.uniform(0.8, 2.4)
        c.add(disc(x, y, r, "#ffffff", sw=0, opacity=rnd.uniform(0.3, 0.9)))
    c.add(glow(c, 320, 700, 360, CYAN[1], 0.25))
    for i in range(14):
        x = 40 + i * 44
        c.add(line(x, 640 + (i % 3) * 60, x, 1136, "#7fd8ff", 2, opacity=0.18))
    c.add(group([placed_jet(c, 4, 0, 0, 100, 2)], transform="translate(150 520) scale(3.4)", opacity=0.96))
    c.add(group(logo(c), transform="translate(40 150)"))
    c.add(shape(f"M0,{h - 160} H{w} V{h} H0 Z", c.linear([(0, "#050a1e", 0), (1, "#050a1e", 0.8)]), sw=0))


def _white(c):
    c.add(shape("M0,0 H4 V4 H0 Z", "#ffffff", sw=0))


def _panel(w, h):
    def draw(c):
        c.add(panel(c, 2, 2, w - 4, h - 4))

    return draw


def _card(c):
    fill = c.linear([(0, "#2a4c8c"), (1, "#152a55")])
    c.add(shape(round_rect_d(3, 3, 554, 164, 20), fill, sw=3.5, fill_opacity=0.92))
    c.add(shape(round_rect_d(7, 7, 546, 156, 16), "none", sw=2, stroke=CYAN[1], stroke_opacity=0.6))
    c.add(shape(round_rect_d(10, 10, 540, 50, 14), c.linear([(0, "#ffffff", 0.16), (1, "#ffffff", 0)]), sw=0))


def _topbar(c):
    c.add(shape(round_rect_d(2, 3, 236, 50, 25), "#0b1733", sw=3, fill_opacity=0.8))
    c.add(shape(round_rect_d(5, 6, 230, 44, 22), "none", sw=1.5, stroke=CYAN[1], stroke_opacity=0.5))
    c.add(shape(round_rect_d(10, 8, 220, 16, 8), "#ffffff", sw=0, opacity=0.1))


def _button(pal):
    def draw(c):
        c.add(glossy_button(c, 2, 2, 216, 76, pal))

    return draw


def _round(motif, pal, size, icon_scale=0.56):
    def draw(c):
        r = size / 2 - 3
        c.add(round_button(c, size / 2, size / 2 - 1, r, pal))
        c.add(icons.place(motif(c), size / 2, size / 2 - 2, size * icon_scale))

    return draw


def _arrow(left):
    def draw(c):
        c.add(shape(round_rect_d(3, 3, 64, 94, 22), c.linear([(0, "#2a4c8c"), (1, "#0e1d40")]), sw=3,
                    fill_opacity=0.85))
        c.add(icons.place(icons.tri_arrow(c, ("#ffffff", "#d8fbff", CYAN[1]), left), 35, 50, 56))

    return draw


def _menu_round(c):
    c.add(glow(c, 60, 60, 60, CYAN[1], 0.4))
    c.add(round_button(c, 60, 59, 52, BLUE))
    c.add(disc(60, 58, 38, "none", sw=2, stroke="#ffffff", stroke_opacity=0.45))


def _bar(fill):
    def draw(c):
        if fill:
            c.add(shape(round_rect_d(0, 0, 300, 26, 13), c.linear([(0, "#c8fbff"), (0.5, CYAN[1]), (1, CYAN[2])]),
                        sw=0))
            c.add(shape(round_rect_d(8, 3, 284, 8, 4), "#ffffff", sw=0, opacity=0.5))
        else:
            c.add(shape(round_rect_d(1.5, 1.5, 297, 23, 11.5), "#0b1733", sw=3, fill_opacity=0.85))
            c.add(shape(round_rect_d(4, 15, 292, 7, 3.5), "#000000", sw=0, opacity=0.25))

    return draw


def _ring(c):
    c.add(disc(60, 60, 50, "none", sw=16, stroke=c.linear([(0, "#e8fdff"), (0.5, CYAN[1]), (1, CYAN[2])])))
    c.add(disc(60, 60, 50, "none", sw=3, stroke="#ffffff", stroke_opacity=0.45))


def _ring_bg(c):
    c.add(disc(60, 60, 58, "#0b1733", sw=3, fill_opacity=0.75))
    c.add(disc(60, 60, 50, "none", sw=16, stroke="#1f2f55"))


def _select_frame(c):
    c.add(shape(round_rect_d(4, 4, 112, 112, 20), "none", sw=10, stroke=GOLD[1], stroke_opacity=0.35))
    c.add(shape(round_rect_d(6, 6, 108, 108, 18), "none", sw=5, stroke=c.linear([(0, GOLD[0]), (1, GOLD[1])])))
    c.add(shape(round_rect_d(6, 6, 108, 108, 18), "none", sw=1.5, stroke=OUTLINE, stroke_opacity=0.7))
    for x, y, a in ((6, 6, 0), (114, 6, 90), (114, 114, 180), (6, 114, 270)):
        c.add(shape("M0,24 V8 C0,3 3,0 8,0 H24", "none", sw=5, stroke="#ffffff", stroke_linecap="round",
                    transform=f"translate({x} {y}) rotate({a})"))


def _fight_mark(c):
    c.add(shape("M2,6 H58 L50,20 L58,34 H2 Z", c.linear([(0, "#ffb0a0"), (0.5, RED[1]), (1, RED[2])]), sw=2.5))


def _max_mark(c):
    c.add(shape(round_rect_d(6, 6, 108, 48, 10), "none", sw=5, stroke=RED[1], transform="rotate(-8 60 30)"))
    c.add(shape(round_rect_d(12, 12, 96, 36, 6), c.linear([(0, "#ff6a5a"), (1, RED[2])]), sw=2.5,
                transform="rotate(-8 60 30)"))
    c.add(text(60, 29, "MAX", 30, fill="#fff4d0", sw=4, font=LATIN_FONT, transform="rotate(-8 60 30)"))


def _red_dot(c):
    c.add(disc(14, 14, 11, c.linear([(0, "#ff8a7a"), (1, "#c0101a")]), sw=3))
    c.add(disc(10.5, 10, 3.5, "#ffffff", sw=0, opacity=0.7))


def _new_badge(c):
    c.add(shape(round_rect_d(2, 2, 46, 26, 13), c.linear([(0, "#ff8a7a"), (1, "#c0101a")]), sw=2.5))
    c.add(disc(14, 15, 5, "#ffffff", sw=0))
    c.add(text(32, 14, "NEW", 11, sw=2, font=LATIN_FONT))


def _menu_big(motif, pal, w, h):
    """A big menu button: an icon in a round badge on the left, room for the label beside it."""

    def draw(c):
        big = w > 300
        if big:
            c.add(glow_oval(c, w / 2, h / 2, w / 2, h / 2, pal[1], 0.6))
        c.add(glossy_button(c, 6, 8, w - 12, h - 16, pal, r=(h - 16) * 0.3))
        stripes = [shape(f"M{x},0 l26,0 l-40,{h} l-26,0 Z", "#ffffff", sw=0, opacity=0.14) for x in (w * 0.62,
                                                                                                 w * 0.74)]
        c.add(group(stripes, clip_path=c.clip(shape(round_rect_d(6, 8, w - 12, h * 0.8, h * 0.25), "#000", sw=0))))
        badge = h * 0.36
        c.add(disc(badge + 8, h / 2, badge, c.radial([(0, "#2f5fa8"), (1, "#0b1733")]), sw=3))
        c.add(disc(badge + 8, h / 2, badge - 4, "none", sw=2, stroke=pal[0], stroke_opacity=0.8))
        c.add(icons.place(motif(c), badge + 8, h / 2, badge * 1.5))
        # The label, drawn by the game, takes the room right of the badge.

    return draw


def _feature(motif):
    def draw(c):
        c.add(round_button(c, 60, 59, 52, NAVY))
        c.add(disc(60, 58, 45, "none", sw=2, stroke=CYAN[1], stroke_opacity=0.6))
        c.add(icons.place(motif(c), 60, 58, 62))

    return draw


def _locked(c):
    c.add(group([round_button(c, 60, 59, 52, GREY), disc(60, 58, 45, "none", sw=2, stroke="#ffffff",
                                                           stroke_opacity=0.4)], filter=c.desaturate()))
    c.add(icons.place(icons.padlock(c, GREY), 60, 58, 58))


def _hud_round(motif, pal, size, label=None, label_y=0.8, label_size=0.15):
    def draw(c):
        r = size / 2 - 4
        c.add(disc(size / 2, size / 2, r + 2, "#0b1733", sw=0, opacity=0.5))
        c.add(round_button(c, size / 2, size / 2 - 1, r, pal))
        c.add(disc(size / 2, size / 2 - 2, r * 0.84, "none", sw=2, stroke="#ffffff", stroke_opacity=0.5))
        c.add(*motif(c, size))
        if label:
            c.add(text(size / 2, size * label_y, label, size * label_size, sw=3.5))

    return draw


def _relay(mark, pal):
    def motif(c, size):
        return [
            icons.place(icons.jet(c, CYAN), size * 0.36, size * 0.52, size * 0.4),
            icons.place(icons.jet(c, ORANGE), size * 0.64, size * 0.52, size * 0.4),
            icons.place(mark(c), size * 0.5, size * 0.24, size * 0.28),
        ]

    return motif


def _box_counter(c):
    c.add(glow(c, 35, 30, 34, "#ffe26a", 0.5))
    c.add(icons.place(icons.chest(c), 35, 31, 56))


def _distance_bar(c):
    c.add(shape(round_rect_d(2, 3, 256, 44, 22), "#0b1733", sw=3, fill_opacity=0.75))
    c.add(shape(round_rect_d(5, 6, 250, 38, 19), "none", sw=1.5, stroke=CYAN[1], stroke_opacity=0.6))
    c.add(disc(27, 25, 19, c.linear([(0, CYAN[0]), (1, CYAN[2])]), sw=2.5))
    c.add(icons.place(icons.chevrons(c, ("#ffffff", "#ffffff", "#d8fbff"), n=2), 27, 26, 24, rotate=0))


def _result_title(c):
    red = c.linear([(0, "#ff8a6a"), (0.5, RED[1]), (1, RED[2])])
    for s in (1, -1):
        c.add(shape(poly_d([(230 + s * 170, 40), (230 + s * 226, 44), (230 + s * 206, 68), (230 + s * 226, 92),
                            (230 + s * 170, 90)]), c.linear([(0, RED[1]), (1, RED[2])]), sw=3))
    c.add(shape("M50,24 C150,10 310,10 410,24 L400,88 C300,76 160,76 60,88 Z", red, sw=3.5))
    c.add(shape("M62,30 C160,18 300,18 398,30 L396,46 C300,34 160,34 64,46 Z", "#ffffff", sw=0, opacity=0.25))
    c.add(gloss_text(c, 230, 50, "飞行结束", 50, sw=8, room=300))
    for x in (40, 420):
        c.add(shape(poly_d(star_points(x, 18, 12, 5)), GOLD[1], sw=2.5))


def _result_box_panel(c):
    """Tall enough for three rows of soul cards under a header band and the claim button below them."""
    w, h = 600, 820
    c.add(panel(c, 2, 2, w - 4, h - 4, rim=GOLD[1], trim=CYAN[1]))
    c.add(shape(round_rect_d(18, 16, w - 36, 88, 16), c.linear([(0, "#3a2a6a"), (1, "#1a1540")]), sw=3))
    c.add(shape(round_rect_d(24, 22, w - 48, 30, 12), "#ffffff", sw=0, opacity=0.12))
    c.add(line(40, 112, w - 40, 112, GOLD[1], 3, opacity=0.8))
    for x in (70, w - 70):
        c.add(icons.place(icons.chest(c, open_lid=True), x, 58, 70))
    for x, y in ((40, 150), (560, 160), (50, 790), (550, 786)):
        c.add(*icons.spark(x, y, 12))


def _soul_card(c):
    """A pilot's soul won from a box: head in the top, name on the band below it."""
    w, h = 168, 172
    c.add(shape(round_rect_d(3, 3, w - 6, h - 6, 18), c.linear([(0, "#2a4c8c"), (1, "#101f45")]), sw=3))
    c.add(shape(round_rect_d(7, 7, w - 14, h - 14, 14), "none", sw=2.5, stroke=GOLD[1]))
    c.add(shape(round_rect_d(10, 126, w - 20, 36, 10), "#0b1733", sw=0, opacity=0.9))
    c.add(shape(round_rect_d(12, 10, w - 24, 40, 12), "#ffffff", sw=0, opacity=0.1))


def _ring_start(c):
    """The start-sprint offer's timer ring, drawn at the size it is shown so its edge stays smooth."""
    mid, r, width = 80, 70, 14
    c.add(disc(mid, mid, r, "none", sw=width, stroke=c.linear([(0, "#fff3c0"), (0.5, GOLD[1]), (1, ORANGE[2])])))
    c.add(disc(mid, mid, r, "none", sw=2.5, stroke="#ffffff", stroke_opacity=0.5))


def _skill_shade(c):
    """The skill cooldown's shade: a dark disc the size of the round skill button, swept by its fill."""
    c.add(disc(55, 55, 51, "#050b1e", sw=0, opacity=0.7))


def _video_badge(c):
    c.add(icons.place(icons.play_badge(c), 30, 20, 58))


def _tip_bg(c):
    c.add(shape(round_rect_d(2, 2, 396, 66, 33), "#050b1e", sw=0, opacity=0.75))
    c.add(shape(round_rect_d(4, 4, 392, 62, 31), "none", sw=2, stroke=CYAN[1], stroke_opacity=0.5))


def _new_best(c):
    """A gold ribbon with folded tails and a few sparks, for the text laid over it."""
    c.add(glow_oval(c, 220, 40, 220, 40, GOLD[1], 0.45))
    for s in (1, -1):
        x0 = 220 + s * 150
        tail = [(x0, 22), (220 + s * 216, 22), (220 + s * 196, 42), (220 + s * 216, 62), (x0, 62)]
        c.add(shape(poly_d(tail), c.linear([(0, ORANGE[1]), (1, ORANGE[2])]), sw=3))
    body = round_rect_d(52, 10, 336, 60, 14)
    c.add(shape(body, c.linear([(0, GOLD[0]), (0.5, GOLD[1]), (1, GOLD[2])]), sw=3.5))
    c.add(shape(round_rect_d(60, 16, 320, 20, 10), c.linear([(0, "#ffffff", 0.6), (1, "#ffffff", 0.05)]), sw=0))
    for x, y, r in ((40, 14, 7), (400, 66, 6), (396, 12, 5)):
        c.add(shape(poly_d(star_points(x, y, r, r * 0.3, n=4, rot=0)), "#ffffff", sw=0, opacity=0.9))


def _hint_arrow(c):
    """A bold cyan arrow pointing down, to show the player where to touch."""
    pts = [(22, 2), (58, 2), (58, 40), (76, 40), (40, 88), (4, 40), (22, 40)]
    c.add(glow(c, 40, 50, 40, CYAN[1], 0.5))
    c.add(shape(poly_d(pts), c.linear([(0, CYAN[0]), (1, CYAN[2])]), sw=3.5))


def sprites():
    S = sprite
    return [
        S("ui/logo", 560, 300, UI, "Game logo \u201c空战先锋\u201d with \u201cAEROLANE\u201d", _logo),
        S("ui/loading", 640, 1136, UI, "Full-screen loading cover: night sky, logo, flagship plane", _loading),
        S("ui/white", 4, 4, UI, "Plain white square (tint for solid fills and dimming)", _white),
        S("ui/panel", 520, 640, UI, "Dark navy opaque dialog panel, cyan rim, gold trim", _panel(520, 640)),
        S("ui/panel_small", 480, 300, UI, "Small dialog panel, same style", _panel(480, 300)),
        S("ui/card", 560, 170, UI, "Shop/list card", _card),
        S("ui/topbar", 240, 56, UI, "Currency bar (dark rounded pill)", _topbar),
        S("ui/btn_yellow", 220, 80, UI, "Glossy yellow button (blank)", _button(GOLD)),
        S("ui/btn_blue", 220, 80, UI, "Glossy blue button (blank)", _button(BLUE)),
        S("ui/btn_green", 220, 80, UI, "Glossy green button (blank)", _button(GREEN)),
        S("ui/btn_red", 220, 80, UI, "Glossy red button (blank)", _button(RED)),
        S("ui/btn_grey", 220, 80, UI, "Glossy grey button (blank, disabled look)", _button(GREY)),
        S("ui/btn_close", 70, 70, UI, "Round red close \u201cX\u201d", _round(icons.cross, RED, 70)),
        S("ui/btn_back", 80, 80, UI, "Round back-arrow button", _round(icons.back_arrow, BLUE, 80)),
        S("ui/arrow_left", 70, 100, UI, "Left page arrow", _arrow(True)),
        S("ui/arrow_right", 70, 100, UI, "Right page arrow", _arrow(False)),
        S("ui/btn_plus", 70, 70, UI, "Round green \u201c+\u201d", _round(icons.plus, GREEN, 70)),
        S("ui/btn_pause", 70, 70, UI, "Round pause button", _round(icons.pause, BLUE, 70, 0.5)),
        S("ui/btn_menu_round", 120, 120, UI, "Round glossy menu button (blank centre)", _menu_round),
        S("ui/icon_gold", 48, 48, UI, "Gold coin icon (large)", lambda c: c.add(icons.place(icons.coin(c), 24, 24, 46))),
        S("ui/icon_diamond", 48, 48, UI, "Diamond icon (large)",
          lambda c: c.add(icons.place(icons.diamond(c), 24, 24, 46))),
        S("ui/bar_bg", 300, 26, UI, "Progress bar background", _bar(False)),
        S("ui/bar_fill", 300, 26, UI, "Progress bar fill, cyan (stretch or clip horizontally)", _bar(True)),
        S("ui/ring", 120, 120, UI, "Thick cyan ring (radial fill for timers)", _ring),
        S("ui/ring_bg", 120, 120, UI, "Dark background disc of the ring", _ring_bg),
        S("ui/star", 40, 40, UI, "Gold star", lambda c: c.add(icons.place(icons.star(c), 20, 20, 38))),
        S("ui/lock", 60, 70, UI, "Padlock", lambda c: c.add(icons.place(icons.padlock(c), 30, 36, 66))),
        S("ui/select_frame", 120, 120, UI, "Glowing gold selection frame", _select_frame),
        S("ui/fight_mark", 60, 40, UI, "The flying plane's ribbon (the game draws its word)", _fight_mark),
        S("ui/max_mark", 120, 60, UI, "\u201cMAX\u201d stamp", _max_mark),
        S("ui/new_badge", 50, 30, UI, "Red \u201cNEW\u201d dot badge", _new_badge),
        S("ui/red_dot", 28, 28, UI, "Red dot: something waits behind a button", _red_dot),
        S("ui/menu_hangar", 260, 110, UI, "Menu button to the hangar with a jet (the game draws its label)",
          _menu_big(lambda c: icons.jet(c), BLUE, 260, 110)),
        S("ui/menu_pilot", 260, 110, UI, "Menu button to the pilots with a helmet (the game draws its label)",
          _menu_big(icons.helmet, ("#c8f0ff", "#2aa8c8", "#0a4f7a"), 260, 110)),
        S("ui/menu_start", 320, 130, UI, "Big start button with a jet (the game draws its label)",
          _menu_big(lambda c: icons.jet(c, ORANGE), GOLD, 320, 130)),
        S("ui/menu_set", 90, 90, UI, "Settings button (gear)", _round(icons.gear, NAVY, 90, 0.62)),
        S("ui/menu_locked", 120, 120, UI, "Greyed round button with a padlock (feature not open)", _locked),
        S("ui/menu_rank", 120, 120, UI, "Feature icon: ranking (trophy)", _feature(icons.trophy)),
        S("ui/menu_mail", 120, 120, UI, "Feature icon: mail (envelope)", _feature(icons.envelope)),
        S("ui/menu_task", 120, 120, UI, "Feature icon: tasks (clipboard)", _feature(icons.clipboard)),
        S("ui/btn_item0", 110, 110, UI, "Flight HUD: sprint item button (rocket)",
          _hud_round(lambda c, s: [icons.place(icons.rocket(c), s / 2, s / 2, s * 0.62)], ORANGE, 110)),
        S("ui/btn_item1", 110, 110, UI, "Flight HUD: bomb button",
          _hud_round(lambda c, s: [icons.place(icons.bomb(c), s / 2, s / 2, s * 0.6)], RED, 110)),
        S("ui/btn_start", 130, 130, UI, "Flight HUD: take-off sprint button (the game draws its label)",
          _hud_round(lambda c, s: [icons.place(icons.rocket(c), s / 2, s * 0.3, s * 0.36)], ORANGE, 130)),
        S("ui/btn_relay0", 150, 150, UI, "Flight HUD: relay to a random plane (\u201c?\u201d)",
          _hud_round(_relay(icons.question, BLUE), BLUE, 150)),
        S("ui/btn_relay1", 150, 150, UI, "Flight HUD: relay to the strongest plane (crown)",
          _hud_round(_relay(icons.crown, GOLD), GOLD, 150)),
        S("ui/box_counter", 70, 60, UI, "Flight HUD: pilot box counter icon", _box_counter),
        S("ui/distance_bar", 260, 50, UI, "Flight HUD: distance pill (text drawn on top)", _distance_bar),
        S("ui/result_title", 460, 110, UI, "\u201c飞行结束\u201d (flight over) banner", _result_title),
        S("ui/result_box_panel", 600, 820, UI, "Box panel after a flight: treasure header band, room for 3 x 3 cards",
          _result_box_panel),
        S("ui/soul_card", 168, 172, UI, "Card of one pilot soul won from a box (head above, name band below)", _soul_card),
        S("ui/ring_start", 160, 160, UI, "Gold timer ring around the start-sprint button (radial fill)", _ring_start),
        S("ui/skill_shade", 110, 110, UI, "Dark disc over the skill button, swept radially as the cooldown runs",
          _skill_shade),
        S("ui/video_badge", 60, 40, UI, "Small \u201cplay video\u201d badge", _video_badge),
        S("ui/tip_bg", 400, 70, UI, "Added: dark translucent pill behind short tip messages", _tip_bg),
        S("ui/new_best", 440, 80, UI, "Added: gold ribbon under the results' new-record text", _new_best),
        S("ui/hint_arrow", 80, 90, UI, "Added: cyan arrow pointing down at a control to try", _hint_arrow),
    ]
