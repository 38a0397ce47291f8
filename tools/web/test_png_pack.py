"""png_pack.py keeps every pixel and every other chunk of a sprite, and makes flat drawn art
smaller."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import png_pack  # noqa: E402

SPRITES = Path(__file__).resolve().parents[2] / "assets" / "sprites" / "png"


class PackTest(unittest.TestCase):
    def test_the_same_pixels_and_chunks_never_larger(self):
        # (sprite, the most its packed size may be, as a share of its own)
        cases = [("plane/role_big0_0.png", 0.9),  # RGBA, flat colours: no filter wins
                 ("map/bg0.png", 1.0),             # RGB, shaded
                 ("ui/white.png", 1.0)]           # a few bytes: nothing to gain
        for name, most in cases:
            with self.subTest(name):
                data = (SPRITES / name).read_bytes()
                packed = png_pack.pack(data)
                self.assertLessEqual(len(packed), len(data) * most)
                self.assertEqual(png_pack.pixels_of(packed), png_pack.pixels_of(data))
                others = lambda d: [c for c in png_pack.chunks(d)[0] if c[0] != b"IDAT"]
                self.assertEqual(others(packed), others(data))


if __name__ == "__main__":
    unittest.main()
