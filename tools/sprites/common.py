"""Shared drawing kit for Aerolane's sprites.

Every sprite is built on a Canvas: a fixed-size SVG document whose gradients and
filters get ids unique inside that document.  The helpers below hold the house
style (dark navy outlines, soft gradients, glossy buttons, navy panels) so that
every module draws with the same hand.
"""

import math
from contextlib import contextmanager
from dataclasses import dataclass, field

OUTLINE = "#131b33"
CN_FONT = "WenQuanYi Micro Hei"
LATIN_FONT = "DejaVu Sans"

# Palettes reused across modules: (light, mid, dark).
GOLD = ("#fff3a6", "#ffc629", "#b86b00")
CYAN = ("#c9fbff", "#31d8ff", "#0a6fb3")
RED = ("#ffb0a0", "#f0382b", "#8a0d16")
GREEN = ("#d9ffb0", "#4fd23a", "#1c7a1a")
ORANGE = ("#ffe0a0", "#ff9424", "#a84400")
BLUE = ("#c4e2ff", "#3a8dff", "#173f9e")
GREY = ("#f0f2f5", "#9aa3b0", "#4e5563")
PURPLE = ("#e6c2ff", "#9b45f0", "#44137f")
SILVER = ("#ffffff", "#c8d4e3", "#6b7c96")


def fmt(v):
    """Numbers in SVG attributes: short, and never '-0'."""
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return "0" if s in ("-0", "") else s
    return str(v)


def attrs(**kw):
    """Keyword arguments to SVG attributes; trailing '_' is dropped, '_' becomes '-'."""
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        name = k.rstrip("_").replace("_", "-")
        out.append(f'{name}="{fmt(v)}"')
    return " ".join(out)


def el(tag, content=None, **kw):
    a = attrs(**kw)
    head = f"<{tag} {a}" if a else f"<{tag}"
    if content is None:
        return head + "/>"
    return f"{head}>{content}</{tag}>"


def group(children, **kw):
    return el("g", "".join(children), **kw)


def pts(points):
    return " ".join(f"{fmt(float(x))},{fmt(float(y))}" for x, y in points)


def poly_d(points, closed=True):
    d = "M" + " L".join(f"{fmt(float(x))},{fmt(float(y))}" for x, y in points)
    return d + (" Z" if closed else "")


def mirror(half, cx):
    """A symmetric outline from its right half (listed top to bottom) around x = cx."""
    left = [(2 * cx - x, y) for x, y in reversed(half)]
    return half + left


def mirror_d(half, cx):
    return poly_d(mirror(half, cx))


def smooth_d(points):
    """Closed Catmull-Rom curve through the points, for organic shapes."""
    n = len(points)
    parts = [f"M{fmt(float(points[0][0]))},{fmt(float(points[0][1]))}"]
    for i in range(n):
        p0, p1, p2, p3 = (points[(i + k) % n] for k in (-1, 0, 1, 2))
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        parts.append(
            "C" + " ".join(f"{fmt(float(x))},{fmt(float(y))}" for x, y in (c1, c2, p2))
        )
    return " ".join(parts) + " Z"


def round_rect_d(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (
        f"M{fmt(x + r)},{fmt(y)} H{fmt(x + w - r)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + w)},{fmt(y + r)}"
        f" V{fmt(y + h - r)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + w - r)},{fmt(y + h)}"
        f" H{fmt(x + r)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x)},{fmt(y + h - r)}"
        f" V{fmt(y + r)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + r)},{fmt(y)} Z"
    )


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    out = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


@dataclass
class Sprite:
    path: str
    width: int
    height: int
    group: str
    desc: str
    svg: str = field(repr=False)


class Canvas:
    """One SVG document of a fixed size in design units."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._ids = 0

    def uid(self, prefix):
        self._ids += 1
        return f"{prefix}{self._ids}"

    def add(self, *elements):
        self.body.extend(elements)
        return self

    @staticmethod
    def _stops(stops):
        out = []
        n = len(stops)
        for i, s in enumerate(stops):
            if isinstance(s, str):
                off, col, op = i / max(1, n - 1), s, None
            elif len(s) == 2:
                (off, col), op = s, None
            else:
                off, col, op = s
            out.append(el("stop", offset=float(off), stop_color=col, stop_opacity=op))
        return "".join(out)

    def linear(self, stops, x1=0.0, y1=0.0, x2=0.0, y2=1.0, user=False, spread=None):
        """A linear gradient; coordinates are fractions of the shape unless user=True."""
        gid = self.uid("lg")
        self.defs.append(
            el(
                "linearGradient",
                self._stops(stops),
                id=gid,
                x1=float(x1),
                y1=float(y1),
                x2=float(x2),
                y2=float(y2),
                gradientUnits="userSpaceOnUse" if user else None,
                spreadMethod=spread,
            )
        )
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        gid = self.uid("rg")
        self.defs.append(
            el(
                "radialGradient",
                self._stops(stops),
                id=gid,
                cx=float(cx),
                cy=float(cy),
                r=float(r),
                fx=None if fx is None else float(fx),
                fy=None if fy is None else float(fy),
                gradientUnits="userSpaceOnUse" if user else None,
            )
        )
        return f"url(#{gid})"

    def desaturate(self):
        """A filter giving the greyed-out look of unavailable buttons."""
        fid = self.uid("ds")
        row = "0.3 0.45 0.1 0 0"
        self.defs.append(el("filter", el("feColorMatrix", type="matrix", values=f"{row} {row} {row} 0 0 0 1 0"),
                            id=fid))
        return f"url(#{fid})"

    def clip(self, shape):
        cid = self.uid("cp")
        self.defs.append(el("clipPath", shape, id=cid))
        return f"url(#{cid})"

    def svg(self):
        defs = el("defs", "".join(self.defs)) if self.defs else ""
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
            f'viewBox="0 0 {self.w} {self.h}">\n{defs}\n' + "\n".join(self.body) + "\n</svg>\n"
        )


def sprite(path, w, h, grp, desc, draw):
    """Build one sprite: draw(canvas) fills a w x h canvas."""
    c = Canvas(w, h)
    draw(c)
    return Sprite(path, w, h, grp, desc, c.svg())


# ---- Painting helpers -------------------------------------------------------


def shape(d, fill, sw=2.5, stroke=OUTLINE, **kw):
    return el("path", d=d, fill=fill, stroke=stroke if sw else None, stroke_width=sw or None,
              stroke_linejoin="round", **kw)


def disc(cx, cy, r, fill, sw=2.5, stroke=OUTLINE, **kw):
    return el("circle", cx=float(cx), cy=float(cy), r=float(r), fill=fill,
              stroke=stroke if sw else None, stroke_width=sw or None, **kw)


def oval(cx, cy, rx, ry, fill, sw=2.5, stroke=OUTLINE, **kw):
    return el("ellipse", cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), fill=fill,
              stroke=stroke if sw else None, stroke_width=sw or None, **kw)


def line(x1, y1, x2, y2, stroke, sw, **kw):
    return el("line", x1=float(x1), y1=float(y1), x2=float(x2), y2=float(y2), stroke=stroke,
              stroke_width=sw, stroke_linecap="round", **kw)


def bevel(c, d, width, light="#ffffff", dark="#000000", light_op=0.55, dark_op=0.35):
    """Inner shading of a filled shape: a dark rim all round and a light rim on its upper edges.

    Both strokes are clipped to the shape, so only their inner halves show; the
    light one is nudged down so it catches the top edges, as if lit from above.
    """
    clip = c.clip(el("path", d=d))
    dark_rim = el("path", d=d, fill="none", stroke=dark, stroke_width=width * 2, stroke_opacity=dark_op,
                  stroke_linejoin="round")
    light_rim = el("path", d=d, fill="none", stroke=light, stroke_width=width, stroke_opacity=light_op,
                   stroke_linejoin="round", transform=f"translate(0 {fmt(width * 0.9)})")
    return group([dark_rim, light_rim], clip_path=clip)


def vgrad(c, pal, reverse=False):
    """Top-lit vertical gradient from a (light, mid, dark) palette."""
    stops = [(0, pal[0]), (0.45, pal[1]), (1, pal[2])]
    if reverse:
        stops = [(0, pal[2]), (0.55, pal[1]), (1, pal[0])]
    return c.linear(stops)


def ball(c, pal, fx=0.35, fy=0.3):
    """Spherical radial shading from a palette."""
    return c.radial([(0, pal[0]), (0.5, pal[1]), (1, pal[2])], cx=0.4, cy=0.35, r=0.7, fx=fx, fy=fy)


def glow(c, cx, cy, r, colour, strength=0.8):
    """Soft light halo behind something."""
    g = c.radial([(0, colour, strength), (0.45, colour, strength * 0.45), (1, colour, 0)])
    return disc(cx, cy, r, g, sw=0)


def glow_oval(c, cx, cy, rx, ry, colour, strength=0.8):
    g = c.radial([(0, colour, strength), (0.5, colour, strength * 0.4), (1, colour, 0)])
    return oval(cx, cy, rx, ry, g, sw=0)


# While the English variants are drawn (english.py), every Chinese word passes through this table.
_words = None

# Bold Latin letters are about this many em wide; a Chinese character is one em.
LATIN_EM = 0.64


@contextmanager
def words(table):
    """Draws every text inside the block in the language of `table` (Chinese text -> its words)."""
    global _words
    _words = table
    try:
        yield
    finally:
        _words = None


def has_chinese(s):
    return any("\u4e00" <= ch <= "\u9fff" for ch in s)


def _translated(s, size, sw, font, room):
    """The words, size, outline and font a text is drawn with in the current language: another
    language's words shrink until they fit the room the art leaves them (`room` design units
    wide; without it, the room the Chinese took)."""
    if _words is None or not has_chinese(s):
        return s, size, sw, font
    if s not in _words:
        raise KeyError(f"no English for the drawn text {s!r}: add it to tools/sprites/english.py")
    other = _words[s]
    shrink = min(1.0, (room or size * len(s)) / (LATIN_EM * size * len(other)))
    return other, size * shrink, None if sw is None else sw * shrink, LATIN_FONT if font == CN_FONT else font


def text(x, y, s, size, fill="#ffffff", stroke=OUTLINE, sw=None, font=CN_FONT, anchor="middle",
         weight="bold", room=None, **kw):
    """Bold text centred on (x, y) with an outline painted under the fill; `room` is the width the
    art leaves it, for words in another language."""
    s, size, sw, font = _translated(s, size, sw, font, room)
    if sw is None:
        sw = max(2.0, size * 0.14)
    return el(
        "text",
        s,
        x=float(x),
        y=float(y + size * 0.36),
        font_family=font,
        font_size=float(size),
        font_weight=weight,
        text_anchor=anchor,
        fill=fill,
        stroke=stroke if sw else None,
        stroke_width=sw or None,
        stroke_linejoin="round",
        paint_order="stroke",
        **kw,
    )


def gloss_text(c, x, y, s, size, pal=("#ffffff", "#fff6c8", "#ffd24a"), stroke=OUTLINE, sw=None,
               font=CN_FONT, **kw):
    """Title text with a vertical gradient fill, for banners and logos."""
    fill = c.linear([(0, pal[0]), (0.5, pal[1]), (1, pal[2])])
    return text(x, y, s, size, fill=fill, stroke=stroke, sw=sw, font=font, **kw)


def extruded_text(c, x, y, s, size, pal=("#ffffff", "#fff6c8", "#ffd24a"), depth=6, side="#0b1a3a", sw=None,
                  font=CN_FONT, rim=None):
    """Title lettering with thickness: a solid side block under a gradient face, for logos and banners."""
    sw = max(3.0, size * 0.12) if sw is None else sw
    out = []
    if rim:
        out.append(text(x, y + depth, s, size, fill=rim, stroke=rim, sw=sw + 8, font=font, opacity=0.5))
    for i in range(depth, 0, -1):
        out.append(text(x, y + i, s, size, fill=side, stroke=side, sw=sw, font=font))
    out.append(gloss_text(c, x, y, s, size, pal=pal, stroke=OUTLINE, sw=sw, font=font))
    return group(out)


def glossy_button(c, x, y, w, h, pal, r=None, sw=3.0):
    """A rounded glossy button: dark lip, body gradient, top shine, outline."""
    r = h * 0.32 if r is None else r
    lip = shape(round_rect_d(x, y + h * 0.06, w, h * 0.94, r), pal[2], sw=sw)
    body = shape(round_rect_d(x, y, w, h * 0.9, r), vgrad(c, pal), sw=sw)
    shine_fill = c.linear([(0, "#ffffff", 0.75), (1, "#ffffff", 0.08)])
    shine = shape(round_rect_d(x + w * 0.06, y + h * 0.08, w * 0.88, h * 0.36, r * 0.8), shine_fill, sw=0)
    rim = shape(round_rect_d(x + sw, y + sw, w - 2 * sw, h * 0.9 - 2 * sw, max(1, r - sw)), "none",
                sw=1.5, stroke="#ffffff", stroke_opacity=0.45)
    return group([lip, body, shine, rim])


def round_button(c, cx, cy, r, pal, sw=3.0):
    """A round glossy button (disc, lip and shine)."""
    lip = disc(cx, cy + r * 0.06, r, pal[2], sw=sw)
    body = disc(cx, cy - r * 0.02, r * 0.96, c.radial([(0, pal[0]), (0.55, pal[1]), (1, pal[2])],
                                                       cx=0.5, cy=0.3, r=0.75), sw=sw)
    shine_fill = c.linear([(0, "#ffffff", 0.7), (1, "#ffffff", 0.0)])
    shine = oval(cx, cy - r * 0.45, r * 0.62, r * 0.36, shine_fill, sw=0)
    return group([lip, body, shine])


def panel(c, x, y, w, h, r=22, rim=CYAN[1], trim=GOLD[1], sw=3.0, opacity=1.0):
    """The dark navy dialog panel, cyan rim and thin gold trim; opaque, so a dialog hides what is behind it."""
    fill = c.linear([(0, "#1d3566"), (0.5, "#13244a"), (1, "#0b1630")])
    outer = shape(round_rect_d(x, y, w, h, r), fill, sw=sw + 1.5, stroke=OUTLINE, fill_opacity=opacity)
    rim_el = shape(round_rect_d(x + 3, y + 3, w - 6, h - 6, r - 3), "none", sw=sw, stroke=rim)
    inner = shape(round_rect_d(x + 9, y + 9, w - 18, h - 18, max(2, r - 9)), "none", sw=1.2,
                  stroke=trim, stroke_opacity=0.7)
    sheen_fill = c.linear([(0, "#9fe8ff", 0.16), (1, "#9fe8ff", 0)])
    sheen = shape(round_rect_d(x + 6, y + 6, w - 12, min(h * 0.3, 90), r - 6), sheen_fill, sw=0)
    return group([outer, sheen, rim_el, inner])
