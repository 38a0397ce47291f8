"""Tests of the table generator: python3 -m unittest discover tools/data"""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import cells  # noqa: E402
import fixture  # noqa: E402
import make_tables as mt  # noqa: E402


def load(data):
    return cells.load(data).rows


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


def loaded(tables):
    return {t.file: cells.load(mt.render(t)) for t in tables}


class CellCheck(unittest.TestCase):
    """The game's table check, as make_tables.py makes it before writing."""

    CASES = [
        ("plane_all_data.csv", 2, 3, "6",
         "plane_all_data.csv: row 2, column 3: 6 is outside 1 to 5 (plane::hp)"),
        ("plane_all_data.csv", 11, 2, "1|2|3|4|5",
         "plane_all_data.csv: row 11, column 2: a plane lists 1 to 4 skills (plane::skills)"),
        ("all_data.csv", 1, 5, "12.0",
         "all_data.csv: row 1, column 5: '12.0' is not a whole number (all::meteor1_from)"),
        ("all_data.csv", 1, 19, "0.01",
         "all_data.csv: row 1, column 19: 0.01 is outside 0.02 to 10 (all::volley_interval)"),
        ("item_data.csv", 1, 9, "-1",
         "item_data.csv: row 1, column 9: -1 is outside 0 to 1000 (pickup::weight)"),
        ("item_data.csv", 1, 0, "99999999",
         "item_data.csv: row 1, column 0: 99999999 is outside 0 to 1000 (pickup::weight)"),
        ("plane_all_data.csv", 2, 0, "3\n4",
         "plane_all_data.csv: row 2, column 0: '3\\x0A4' is not UTF-8 text on one line "
         "(plane::hp)"),
        ("plane_all_data.csv", 1, 0, b"Jet\xff".decode("utf-8", "surrogateescape"),
         "plane_all_data.csv: row 1, column 0: 'Jet\\xFF' is not UTF-8 text on one line "
         "(plane::desc)"),
    ]

    def test_the_shipped_tables_pass(self):
        self.assertEqual(cells.check(mt.tables(), loaded(mt.tables())), [])

    def test_a_spoilt_cell_is_named(self):
        for file, row, col, text, problem in self.CASES:
            with self.subTest(file=file, text=text):
                tables = mt.tables()
                files = loaded(tables)
                files[file].rows[row][col] = text
                self.assertEqual(cells.check(tables, files), [problem])

    def test_every_cell_the_game_reads_is_named_once(self):
        names = [(c.space, c.name) for c in cells.CELLS]
        self.assertEqual(len(names), len(set(names)))


class FixtureTables(unittest.TestCase):
    def test_each_set_cell_differs_from_the_shipped_one_and_its_neighbours(self):
        shipped = {t.space: t for t in mt.tables()}
        fixed = {t.space: t for t in fixture.tables(mt.tables())}
        entries = {f"{c.space}::{c.name}": c for c in cells.CELLS}
        for name in fixture.VALUES:
            with self.subTest(name):
                c = entries[name]
                t = shipped[c.space]
                p = cells.place(c, t.labels, [column[0] for column in t.columns])
                places = [(r, col) for r in range(p.row0, p.row1 + 1)
                          for col in range(p.col0, p.col1 + 1)]
                values = [fixed[c.space].cell(r, col) for r, col in places]
                self.assertEqual(len(set(values)), len(values))
                for (r, col), value in zip(places, values):
                    self.assertNotEqual(value, t.cell(r, col), f"cell ({r}, {col})")


if __name__ == "__main__":
    unittest.main()
