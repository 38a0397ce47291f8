"""Tests of the table generator: python3 -m unittest discover tools/data"""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import make_tables as mt  # noqa: E402


def load(data):
    """The game's loader: split at CRLF, rows from line 0's field count, data from line 2."""
    lines = data.decode("utf-8").split("\r\n")
    rows = len(lines[0].split(","))
    return [[line.split(",")[r] for line in lines[2:]] for r in range(rows)]


def by_file():
    return {t.file: t for t in mt.tables()}


class WrittenFiles(unittest.TestCase):
    def test_loader_reads_back_every_cell(self):
        for table in mt.tables():
            with self.subTest(table.file):
                data = mt.render(table)
                self.assertFalse(data.endswith(b"\n"), "a final line break adds a data line")
                self.assertFalse(data.startswith(b"\xef\xbb\xbf"), "no BOM")
                loaded = load(data)
                self.assertEqual(len(loaded), len(table.labels))
                for c, column in enumerate(table.columns):
                    for r, value in enumerate(column):
                        self.assertEqual(loaded[r][c], mt.cell_text(value), f"cell ({r}, {c})")

    def test_every_data_line_has_one_field_per_row(self):
        for table in mt.tables():
            with self.subTest(table.file):
                lines = mt.render(table).decode("utf-8").split("\r\n")
                width = len(lines[0].split(","))
                self.assertEqual({len(line.split(",")) for line in lines}, {width})

    def test_committed_files_match_the_generator(self):
        self.assertEqual(mt.main(["--check"]), 0)


class BadCells(unittest.TestCase):
    CASES = [
        ("comma in a cell", ["a"], ["注"], [["x,y"]]),
        ("line break in a cell", ["a"], ["注"], [["x\ny"]]),
        ("carriage return in a cell", ["a"], ["注"], [["x\ry"]]),
        ("column shorter than the rows", ["a", "b"], ["注", "注"], [["x"]]),
        ("non-ASCII row label", ["行"], ["注"], [["x"]]),
        ("notes do not match the rows", ["a"], [], [["x"]]),
        ("exponent in a decimal", ["a"], ["注"], [[1e-7]]),
    ]

    def test_rejected_with_the_file_named(self):
        for what, labels, notes, columns in self.CASES:
            with self.subTest(what):
                with self.assertRaises(mt.TableError) as caught:
                    mt.render(mt.Table("bad.csv", labels, notes, columns))
                self.assertIn("bad.csv", str(caught.exception))


class FixedChoices(unittest.TestCase):
    """Cells other parts of the game are built against."""

    CASES = [
        ("plane_all_data.csv", 3, [0, 1, 2, 3, 4], ["40", "50", "60", "70", "80"]),
        ("plane_all_data.csv", 11, [1, 2, 4], ["1", "2", "4|5"]),
        ("shop_data.csv", 3, list(range(7)), ["icon_powerup"] + [f"icon_item{k}" for k in range(6)]),
        ("jsy_info_data.csv", 1, list(range(6)), ["凌霄", "赤羽", "星澜", "墨影", "青鸾", "金翎"]),
        ("jsy_info_data.csv", 6, list(range(6)), ["2", "2", "1", "1", "1", "1"]),
        ("skill_data.csv", 3, [3], [str(mt.RAMPAGE_COOLDOWN)]),
    ]

    def test_cells(self):
        files = by_file()
        for file, row, cols, expected in self.CASES:
            with self.subTest(file=file, row=row):
                loaded = load(mt.render(files[file]))
                self.assertEqual([loaded[row][c] for c in cols], expected)

    def test_pilot_templates_split_once(self):
        loaded = load(mt.render(by_file()["jsy_skill_data.csv"]))
        for r in range(1, 11):
            with self.subTest(row=r):
                self.assertEqual(len(loaded[r][0].split("/")), 2)
                self.assertEqual(len(loaded[r]), 16)


if __name__ == "__main__":
    unittest.main()
