"""Checks of the sprite tool: the map strip wraps without seams, the committed catalog matches
the art, malformed sprite sets are refused with an error naming the sprite, and art with Chinese
words gets its English variant.

Run: python3 -m unittest discover -s tools/sprites
"""

import struct
import sys
import tempfile
import unittest
import zlib
from pathlib import Path
from types import SimpleNamespace

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

import make_sprites  # noqa: E402
import maps  # noqa: E402
from common import Canvas, Sprite, has_chinese, sprite, text  # noqa: E402

ASSETS = make_sprites.DEFAULT_OUT


def read_rows(path):
    """Rows of pixel bytes of an 8-bit, non-interlaced RGB or RGBA PNG (what rsvg-convert writes)."""
    data = Path(path).read_bytes()
    pos, idat, width, height, bpp = 8, b"", 0, 0, 4
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError(f"{path}: expected 8-bit RGB or RGBA without interlace")
            bpp = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride, rows = zlib.decompress(idat), width * bpp, []
    prev = bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return rows


# Rendering the same picture at another offset moves gradient dithering by a level or two;
# a piece of the map missing on one side of a seam differs by far more.
NOISE = 6


def max_difference(rows_a, rows_b):
    return max(max(abs(x - y) for x, y in zip(ra, rb)) for ra, rb in zip(rows_a, rows_b))


class MapStripTest(unittest.TestCase):
    def render(self, folder, name, y0):
        c = Canvas(maps.W, maps.TILE)
        maps.draw_window(c, y0)
        sprite = Sprite(f"map/{name}", maps.W, maps.TILE, "Map", "", c.svg())
        make_sprites.render(sprite, folder)
        return read_rows(folder / "png" / "map" / f"{name}.png")

    def test_every_tile_runs_on_into_the_next(self):
        half = maps.TILE // 2
        # (lower tile, upper tile): the upper one's bottom edge must continue the lower one's top edge.
        cases = [(0, 1), (1, 2), (2, 3), (3, 0)]
        with tempfile.TemporaryDirectory() as tmp:
            folder = Path(tmp)
            tiles = {k: self.render(folder, f"bg{k}", maps.tile_top(k)) for k in range(maps.TILES)}
            for lower, upper in cases:
                with self.subTest(lower=lower, upper=upper):
                    across = self.render(folder, f"across{lower}", maps.tile_top(lower) - half)
                    self.assertLessEqual(max_difference(across[:half], tiles[upper][half:]), NOISE)
                    self.assertLessEqual(max_difference(across[half:], tiles[lower][:half]), NOISE)


class CatalogTest(unittest.TestCase):
    def test_catalog_lists_every_sprite_with_its_rendered_size(self):
        lines = (ASSETS / "catalog.tsv").read_text(encoding="utf-8").splitlines()
        self.assertEqual(lines[0], "path\tfile\twidth\theight")
        rows = [line.split("\t") for line in lines[1:]]
        self.assertEqual([r[0] for r in rows], [s.path for s in make_sprites.collect()])
        for path, file, width, height in rows:
            with self.subTest(path=path):
                self.assertEqual(file, f"png/{path}.png")
                self.assertEqual(make_sprites.png_size(ASSETS / file), (int(width), int(height)))
                self.assertTrue((ASSETS / "src" / f"{path}.svg").is_file())


def fake_module(*sprites):
    return SimpleNamespace(sprites=lambda: list(sprites))


def blank(path, w=10, h=10, grp="UI kit"):
    return Sprite(path, w, h, grp, "", Canvas(10, 10).svg())


class RefusalTest(unittest.TestCase):
    def test_malformed_sprite_sets_are_refused_naming_the_sprite(self):
        cases = [
            ("drawn twice", [fake_module(blank("ui/a")), fake_module(blank("ui/a"))], "ui/a"),
            ("unknown group", [fake_module(blank("ui/b", grp="Nope"))], "ui/b"),
            ("zero width", [fake_module(blank("ui/c", w=0))], "ui/c"),
            ("fractional size", [fake_module(blank("ui/d", h=10.5))], "ui/d"),
        ]
        for name, modules, path in cases:
            with self.subTest(name):
                with self.assertRaisesRegex(make_sprites.SpriteError, path):
                    make_sprites.collect(modules)

    def test_broken_svg_is_reported_not_rendered(self):
        bad = Sprite("ui/broken", 10, 10, "UI kit", "", "<svg")
        with tempfile.TemporaryDirectory() as tmp:
            with self.assertRaisesRegex(make_sprites.SpriteError, "ui/broken: rsvg-convert failed"):
                make_sprites.render(bad, Path(tmp))

    def test_non_png_file_is_refused(self):
        with tempfile.TemporaryDirectory() as tmp:
            f = Path(tmp) / "x.png"
            f.write_bytes(b"GIF89a" + bytes(20))
            with self.assertRaisesRegex(make_sprites.SpriteError, "not a PNG"):
                make_sprites.png_size(f)


def worded_module(word):
    """A module whose one sprite draws `word`, drawn again on every call as real modules are."""
    def draw(c):
        c.add(text(40, 10, word, 20))

    return SimpleNamespace(sprites=lambda: [sprite("ui/word", 80, 20, "UI kit", "", draw)])


class EnglishTest(unittest.TestCase):
    def test_art_with_chinese_words_gets_an_english_variant_beside_it(self):
        found = {s.path: s for s in make_sprites.collect([worded_module("机库")])}
        self.assertEqual(set(found), {"ui/word", "en/ui/word"})
        self.assertIn("机库", found["ui/word"].svg)
        self.assertIn("Hangar", found["en/ui/word"].svg)
        self.assertFalse(has_chinese(found["en/ui/word"].svg))

    def test_art_without_words_has_no_variant(self):
        self.assertEqual([s.path for s in make_sprites.collect([worded_module("MAX")])], ["ui/word"])

    def test_a_chinese_word_without_english_stops_the_tool_naming_it(self):
        with self.assertRaisesRegex(KeyError, "新词"):
            make_sprites.collect([worded_module("新词")])


if __name__ == "__main__":
    unittest.main()
