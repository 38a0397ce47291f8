"""The tables the C++ tests load when they expect a literal value (tests/fixtures/tables).

They are the shipped tables with values of their own in the cells those tests check: each
differs from its neighbours, so a test fails when the game reads the wrong cell, and none
moves when the game is rebalanced.  Every other cell is as shipped, and the fixture passes
the game's table check like the shipped tables.
"""

import copy

import cells

DIR = "tests/fixtures/tables"


def row_and_star(row, col):
    """100 x row + column: each pilot skill row and star holds a value of its own."""
    return 100 * row + col


# Name -> values: one value for a Cell; a list along a CellRow or down a CellCol; for an array,
# one list per row; or a function of (row, column) for every cell of the entry.
VALUES = {
    "all::meteor_fall": [2.5, 2.3, 2.1, 1.9, 1.7],
    "all::wave_interval": 1.37,
    "all::free_box_gold_min": 110,
    "all::free_box_gold_max": 290,
    "all::free_box_jackpot_gold": 1234,
    "plane::level_cap": [41, 52, 63, 74, 79],
    # Plane 2 at level 1 ranks just above plane 1 at level 6.
    "plane::attack_per_level": [310, 420, 2530, 640, 750],
    "skill::name": ["技一", "技二", "技三", "技四", "技五"],
    "skill::extra_life_hp": 2,
    "skill::double_fire_bonus": 17,
    "skill::rampage_cooldown": 27,
    "pilot::name": ["甲", "乙", "丙", "丁", "戊", "己"],
    "pilot::skill_line": lambda row, col: f"线{row - 3}号{col}",
    "pilot_skill::text": lambda row, col: f"行{row}:/点",
    **{f"pilot_skill::{c.name}": row_and_star
       for c in cells.CELLS if c.space == "pilot_skill" and c.kind == cells.INT},
    "diamond::diamonds": [6, 11, 23, 47],
    "diamond::weight": [45, 35, 14, 6],
}


def value(values, p, row, col):
    if callable(values):
        return values(row, col)
    many_rows, many_cols = p.cells.shape()
    if many_rows and many_cols:
        return values[row - p.row0][col - p.col0]
    if many_rows or many_cols:
        return values[row - p.row0 if many_rows else col - p.col0]
    return values


def tables(shipped):
    """Copies of the shipped tables (make_tables.Table) with VALUES written in."""
    out = copy.deepcopy(shipped)
    by_space = {t.space: t for t in out}
    entries = {f"{c.space}::{c.name}": c for c in cells.CELLS}
    for name, values in VALUES.items():
        c = entries[name]
        t = by_space[c.space]
        p = cells.place(c, t.labels, [column[0] for column in t.columns])
        for row in range(p.row0, p.row1 + 1):
            for col in range(p.col0, p.col1 + 1):
                t.columns[col][row] = value(values, p, row, col)
    return out
