"""Every cell of Aerolane's tables that the game reads: its name, kind and valid range.

This one list serves three readers.  The game reads each cell by the name given here
(src/game/core/cells.hpp is written from this list); the game's table check walks the same
list and accepts a table only when every cell holds its kind within its range; and
make_tables.py refuses to write tables that would fail that check.

A cell or a family of cells is placed by labels, so a name follows its cell when the
tables change shape: a row by its label in file line 0, a column by the first field of its
data line (row 0), a run by a (first, last) pair of labels, ALL for every data line.  The
C++ name has the shape of the place: one row and one column make a Cell; one row and a
run of columns a CellRow, read with the column (plane, pilot, card, star) at the use site;
a run of rows and one column a CellCol, read with the row; runs of both an array of
CellRows indexed from the first row.

Ranges are what the game needs in order not to break (a fall time above 0, a pip count
the hangar can show); the balance rules of make_tables.py are stricter on purpose.
"""

import re
import struct
import textwrap
from dataclasses import dataclass

ALL = "*"
TEXT, INT, FLOAT, TEMPLATE, SKILL_IDS = "Text", "Int", "Float", "Template", "SkillIds"
NUMBERS = (INT, FLOAT)

HEADER = "src/game/core/cells.hpp"


@dataclass(frozen=True)
class Cells:
    space: str  # the table, by its namespace in cells.hpp
    name: str
    rows: object  # a label, a (first, last) pair of labels, or ALL
    cols: object
    kind: str
    lo: float = 0  # numbers (and each skill id) lie in lo..hi
    hi: float = 0
    meaning: str = ""
    open: bool = False  # the family goes on to the end of its rows, however long the table is

    def shape(self):
        """(a run of rows, a run of columns): what the index at the use site walks."""
        return tuple(where == ALL or isinstance(where, tuple) for where in (self.rows, self.cols))


def tuning(label, kind, lo, hi, meaning):
    """An all_data value: row 1, the data line of that label, named after it."""
    return Cells("all", label, "value", label, kind, lo, hi, meaning)


def per_star(name, label, lo, hi, meaning):
    """A jsy_skill_data row: the value of a pilot's skill at 1 to 15 stars; column = star."""
    return Cells("pilot_skill", name, label, ("star1", "star15"), INT, lo, hi, meaning)


DISTANCE = (0, 1_000_000)
SECONDS = (0.1, 3600)
COOLDOWN = (1, 3600)  # whole seconds
FALL = (0.1, 60)
GOLD = (0, 1_000_000)
ANGLE = (0, 90)
OFFSET = (0, 320)  # half the field's width
PERCENT = (0, 1000)

CELLS = [
    Cells("all", "meteor_fall", "value", ("meteor_fall_to_5000", "meteor_fall_beyond"), FLOAT,
          *FALL, "fall time of a meteor, s; column = distance band: up to 5000, 10000, 15000, "
          "20000, beyond"),
    tuning("meteor1_from", INT, *DISTANCE, "distance beyond which single meteors strike"),
    tuning("meteor1_period", FLOAT, *SECONDS, "seconds between single meteors"),
    tuning("meteor3_from", INT, *DISTANCE, "distance beyond which three-meteor strikes come"),
    tuning("meteor3_period", FLOAT, *SECONDS, "seconds between three-meteor strikes"),
    tuning("meteor5_from", INT, *DISTANCE, "distance beyond which five-meteor strikes come"),
    tuning("meteor5_period", FLOAT, *SECONDS, "seconds between five-meteor strikes"),
    tuning("wave_interval", FLOAT, 0.1, 60,
           "seconds between enemy waves, less 0.06 per difficulty level"),
    tuning("level_cap_distance", INT, *DISTANCE,
           "distance where the difficulty level stops rising (the cap is this / 1000)"),
    tuning("kind9_harden_from", INT, *DISTANCE, "distance beyond which enemy kind 9 gains hit points"),
    tuning("kind9_harden_step", INT, *DISTANCE, "step of that gain, in distance and hit points (0: none)"),
    tuning("fall_time", FLOAT, *FALL, "fall time of enemy kinds 0 to 21 at level 0, s"),
    tuning("sprint_fall_time", FLOAT, *FALL, "fall time of every enemy during a sprint, s"),
    tuning("fall_time_per_level", FLOAT, 0, 10, "fall time saved per difficulty level, s"),
    tuning("volley_interval", FLOAT, 0.02, 10, "seconds between two volleys of the plane"),
    tuning("bullet_flight_time", FLOAT, 0.05, 10, "seconds a bullet takes over the field's 1200"),
    tuning("p4_double_angle", INT, *ANGLE, "plane 4 in double fire: angle of the side bullets"),
    tuning("p4_double_offset", INT, *OFFSET, "plane 4 in double fire: offset of the side bullets"),
    tuning("p4_rampage_inner_angle", INT, *ANGLE, "plane 4's rampage: angle of the inner pair"),
    tuning("p4_rampage_inner_offset", INT, *OFFSET, "plane 4's rampage: offset of the inner pair"),
    tuning("p4_rampage_outer_angle", INT, *ANGLE, "plane 4's rampage: angle of the outer pair"),
    tuning("p4_rampage_outer_offset", INT, *OFFSET, "plane 4's rampage: offset of the outer pair"),
    tuning("p4_rampage_seconds", FLOAT, *FALL, "length of plane 4's rampage, s"),
    tuning("free_box_gold_min", INT, *GOLD, "free box: lowest ordinary gold prize"),
    tuning("free_box_gold_max", INT, *GOLD, "free box: highest ordinary gold prize"),
    tuning("free_box_jackpot_draw_min", INT, 0, 1000,
           "free box: first draw of the day that may pay the fixed prize"),
    tuning("free_box_jackpot_draw_max", INT, 0, 1000, "free box: last draw that may pay it"),
    tuning("free_box_jackpot_gold", INT, *GOLD, "free box: the fixed prize"),
    tuning("welcome_gold", INT, *GOLD, "inbox: gold of the welcome gift on the first launch"),
    tuning("welcome_diamonds", INT, 0, 1000, "inbox: diamonds of the welcome gift"),
    tuning("news_gold", INT, *GOLD, "inbox: gold that comes with the notes of a new version"),
    tuning("tier_gift_diamonds", INT, 0, 1000, "inbox: diamonds for a whole tier of achievements"),
    tuning("mission_bonus_gold", INT, *GOLD, "daily missions: gold for claiming all three"),
    tuning("mission_bonus_diamonds", INT, 0, 1000, "daily missions: diamonds for all three"),

    Cells("plane", "desc", "desc", ALL, TEXT, meaning="the name plate's text; column = plane"),
    Cells("plane", "hp", "hp", ALL, INT, 1, 5, "hit points, one pip each in the hangar"),
    Cells("plane", "level_cap", "level_cap", ALL, INT, 1, 80,
          "level cap (the bullet art goes up to level 80)"),
    Cells("plane", "stars", "stars", ALL, INT, 0, 10, "star rating"),
    Cells("plane", "price", "price", ALL, INT, 0, 10_000_000, "buy price"),
    Cells("plane", "price_currency", "price_currency", ALL, INT, 0, 1, "0 gold, 1 diamonds"),
    Cells("plane", "attack_per_level", "attack_per_level", ALL, INT, 0, 1_000_000,
          "attack per shown level: the hangar's figure and the strongest-plane relay's rank"),
    Cells("plane", "attack_max", "attack_max", ALL, INT, 1, 100_000_000,
          "maximum attack: the length of the hangar's attack bar"),
    Cells("plane", "levelup_cost", "levelup_cost", ALL, INT, 0, 1_000_000,
          "the next level costs this times the shown level"),
    Cells("plane", "levelup_currency", "levelup_currency", ALL, INT, 0, 1, "0 gold, 1 diamonds"),
    Cells("plane", "skills", "skills", ALL, SKILL_IDS, 1, 5,
          "skill ids (skill_data column + 1) separated by '|', or 'x' for none"),
    Cells("plane", "gold_bonus", "gold_bonus", ALL, INT, *PERCENT, "gold bonus, %"),

    Cells("skill", "name", "name", ALL, TEXT, meaning="skill name; column = skill id - 1"),
    Cells("skill", "desc", "desc", ALL, TEXT, meaning="skill description"),
    Cells("skill", "extra_life_hp", "value", "skill1", INT, 1, 5,
          "plane 1's hit points after its extra life"),
    Cells("skill", "double_fire_bonus", "value", "skill2", INT, 0, 1_000_000,
          "plane 2: extra damage of each bullet during double fire"),
    Cells("skill", "rampage_cooldown", "value", "skill4", INT, *COOLDOWN,
          "plane 4: cooldown of its skill, s"),

    Cells("shop", "name", "name", ALL, TEXT,
          meaning="card name; column = card: 0 the power-up, k item k - 1"),
    Cells("shop", "desc", "desc", ALL, TEXT, meaning="card description; '|' breaks the line"),
    Cells("shop", "icon", "icon", ALL, TEXT, meaning="icon sprite, under menu/"),
    Cells("shop", "buy", "buy", ("card1", "card6"), INT, *GOLD, "gold for one item"),
    Cells("shop", "sell", "sell", ("card1", "card6"), INT, *GOLD, "gold one item sells for"),

    Cells("pilot", "name", "name", ALL, TEXT, meaning="pilot name; column = pilot"),
    Cells("pilot", "desc", "desc", ALL, TEXT, meaning="pilot description"),
    Cells("pilot", "skill_line", ("skill0", "skill1"), ALL, TEXT,
          meaning="names of the pilot's skill lines 0 and 1"),
    Cells("pilot", "skill_lines", "skill_count", ALL, INT, 0, 2, "how many skill lines the pilot has"),

    Cells("pilot_skill", "text", ("cc_start", "skill_cooldown"), "text", TEMPLATE,
          meaning="display template of a skill row: the text before and after the value, "
          "split at '/'; row = the skill row"),
    per_star("start_sprint", "cc_start", *DISTANCE,
             "pilot 0: extra start-sprint distance (whole thousands count)"),
    per_star("last_sprint", "cc_last", *DISTANCE, "pilot 0: extra last-sprint distance"),
    per_star("sprint_item_max", "item0_max", 0, 999, "pilot 1: sprint items a flight can carry"),
    per_star("sprint_item_power", "item0_power", *PERCENT, "pilot 1: extra sprint-item length, %"),
    per_star("bomb_max", "item1_max", 0, 999, "pilot 1: bombs a flight can carry"),
    per_star("bomb_power", "item1_power", *PERCENT, "pilot 1: bomb power, % (shown only)"),
    per_star("gold_bonus", "gold_bonus", *PERCENT, "pilot 2: gold bonus, %"),
    per_star("wingman", "wingman", *PERCENT, "pilot 3: shown only"),
    per_star("attack_bonus", "attack_bonus", *PERCENT, "pilot 4: damage bonus, %"),
    per_star("rampage_cooldown", "skill_cooldown", *COOLDOWN,
             "pilot 5: plane 4's skill cooldown, s, in place of the skill's own"),

    Cells("diamond", "diamonds", "diamonds", ALL, INT, *GOLD, "diamonds the tier pays; column = tier"),
    Cells("diamond", "weight", "weight", ALL, INT, 0, 1000, "the tier's weight in the draw, shown as %"),

    # The box enemy draws kinds 0, 6, 7 and 8, so a table needs at least nine; an ordinary
    # wreck draws from every kind the table has.
    Cells("pickup", "weight", "weight", ("coin", "shield"), INT, 0, 1000,
          "drop weight; column = pickup kind, as many as the table has", open=True),

    Cells("enemy", "hp", "hp", ALL, INT, 1, 1_000_000, "hit points; column = enemy kind 0 to 9"),

    # An enemy falls 1500 from 740 + offset and leaves the field only at -700 or below; below
    # -167 it would appear on screen.
    Cells("wave", "slot_offset", ("slot0", "slot4"), ALL, FLOAT, -167, 60,
          "height offset of wave slot 0 to 4 (the index) above 740; column = wave pattern"),
]


CELLS += [
    # Codes 0-15 of GoalStat (src/game/goals/goal_stats.hpp); a code the game does not know
    # would count nothing and never pay.
    Cells("achieve", "stat", "stat", ALL, INT, 0, 15, "what the achievement counts; column = achievement"),
    Cells("achieve", "target", "target", ALL, INT, 1, 2**31 - 1, "the count that completes it"),
    Cells("achieve", "currency", "currency", ALL, INT, 0, 1, "reward currency: 0 gold, 1 diamonds"),
    Cells("achieve", "reward", "reward", ALL, INT, 0, 1_000_000, "the reward, paid once on claiming"),
    Cells("achieve", "tier", "tier", ALL, INT, 0, 2, "its tier: a tier whose every achievement "
          "is complete sends an inbox gift"),

    # Codes 0-8 of MissionKind (src/game/goals/missions.hpp).
    Cells("mission", "kind", "kind", ALL, INT, 0, 8, "what the mission counts over the day's "
          "flights; column = mission"),
    Cells("mission", "target", "target", ALL, INT, 1, 1_000_000_000, "the count that completes it"),
    Cells("mission", "gold", "gold", ALL, INT, *GOLD, "gold paid once on claiming"),
    Cells("mission", "weight", "weight", ALL, INT, 0, 1000, "its weight in the day's draw of three"),

    Cells("challenge", "plane", "plane", ALL, INT, 0, 4, "the plane flown; column = the day in turn"),
    Cells("challenge", "level", "level", ALL, INT, 0, 79, "the plane's stored level (shown minus one)"),
    Cells("challenge", "stars", ("star0", "star5"), ALL, INT, 0, 15,
          "stars of pilot 0 to 5 (the index), seated when above 0; three at most"),
    Cells("challenge", "items", ("item0", "item5"), ALL, INT, 0, 99, "stock of item 0 to 5 (the index)"),
    Cells("challenge", "gold", "gold", ALL, INT, *GOLD, "gold for the day's first challenge flight"),
]


# ---------------------------------------------------------------------------------------
# Tables as the game's loader sees them.
# ---------------------------------------------------------------------------------------


@dataclass
class Loaded:
    """A table file read the way the game reads it: rows[r][c] of text."""

    labels: list  # file line 0: one label per row
    rows: list

    @property
    def col_labels(self):
        return self.rows[0] if self.rows else []


def load(data):
    """Split at CRLF; line 0 fixes the rows; data line c fills column c (field r = row r)."""
    # Bytes that are not UTF-8 are kept (as surrogates) for the check to report.
    lines = data.decode("utf-8", "surrogateescape").split("\r\n")
    labels = lines[0].split(",")
    rows = [[] for _ in labels]
    for line in lines[2:]:
        fields = line.split(",")
        for r, row in enumerate(rows):
            row.append(fields[r] if r < len(fields) else "")
    return Loaded(labels, rows)


def span(where, labels, what):
    """A label, a pair of labels or ALL to (first, last) indexes."""
    if where == ALL:
        return 0, len(labels) - 1
    first, last = where if isinstance(where, tuple) else (where, where)
    for label in (first, last):
        if label not in labels:
            raise ValueError(f"no {what} labelled {label!r}")
    return labels.index(first), labels.index(last)


@dataclass(frozen=True)
class Place:
    cells: Cells
    row0: int
    row1: int
    col0: int
    col1: int


def place(cells, row_labels, col_labels):
    r0, r1 = span(cells.rows, row_labels, "row")
    c0, c1 = span(cells.cols, col_labels, "column")
    return Place(cells, r0, r1, c0, c1)


def places(descs, loaded):
    """Every entry of CELLS placed in its table; `descs` name the tables (file, field, space)."""
    by_space = {d.space: d for d in descs}
    out = []
    for c in CELLS:
        t = loaded[by_space[c.space].file]
        out.append(place(c, t.labels, t.col_labels))
    return out


# ---------------------------------------------------------------------------------------
# The check, as the game makes it (src/game/core/table_check.cpp).
# ---------------------------------------------------------------------------------------

INT32 = (-(2**31), 2**31 - 1)
FLOAT_MAX = 3.4028234663852886e38


def parse_int(text):
    if not re.fullmatch(r"\+?-?[0-9]+", text):
        return None
    value = int(text.lstrip("+"))
    return value if INT32[0] <= value <= INT32[1] else None


def single(value):
    """The value as the game's single-precision float holds it."""
    return struct.unpack("f", struct.pack("f", value))[0]


def parse_float(text):
    if not re.fullmatch(r"[0-9.+-]+", text):
        return None
    try:
        value = float(text)
    except ValueError:
        return None
    return single(value) if abs(value) <= FLOAT_MAX else None


def number(v):
    return str(int(v)) if float(v).is_integer() else repr(float(v))


def plain_char(ch):
    """UTF-8 that is no control character (a line break) and no stray byte."""
    code = ord(ch)
    return 0x20 <= code != 0x7F and not 0x80 <= code < 0xA0 and not 0xD800 <= code <= 0xDFFF


def quoted(text):
    """The text in quotes, a control character or a stray byte written as \\xNN."""
    def shown(ch):
        if plain_char(ch):
            return ch
        code = ord(ch)
        # Control characters above U+007F are two bytes in the file.
        raw = bytes([code - 0xDC00]) if 0xDC80 <= code <= 0xDCFF else ch.encode("utf-8")
        return "".join(f"\\x{b:02X}" for b in raw)
    return "'" + "".join(shown(ch) for ch in text) + "'"


def cell_problem(c, text):
    """What is wrong with one cell's text for its entry, or None."""
    if not all(plain_char(ch) for ch in text):
        return f"{quoted(text)} is not UTF-8 text on one line"
    if c.kind == TEMPLATE:
        return None if "/" in text else f"{quoted(text)} has no '/' between the text and the value"
    if c.kind == SKILL_IDS:
        if text == "x":
            return None
        ids = [parse_int(piece) for piece in text.split("|")]
        if any(i is None or not c.lo <= i <= c.hi for i in ids):
            return (f"{quoted(text)} is not skill ids {number(c.lo)} to {number(c.hi)} "
                    f"separated by '|', or 'x'")
        return None if len(ids) <= 4 else "a plane lists 1 to 4 skills"
    if c.kind in NUMBERS:
        value = (parse_int if c.kind == INT else parse_float)(text)
        if value is None:
            return f"{quoted(text)} is not {'a whole number' if c.kind == INT else 'a number'}"
        lo, hi = (single(c.lo), single(c.hi)) if c.kind == FLOAT else (c.lo, c.hi)
        if not lo <= value <= hi:
            return f"{text} is outside {number(c.lo)} to {number(c.hi)}"
    return None


def check(descs, loaded):
    """Problems as the game's check reports them: "file: row R, column C: what (name)"."""
    out = []
    by_space = {d.space: d for d in descs}
    for p in places(descs, loaded):
        file = by_space[p.cells.space].file
        rows = loaded[file].rows
        for r in range(p.row0, p.row1 + 1):
            last = max(p.col1, len(rows[r]) - 1) if p.cells.open else p.col1
            for col in range(p.col0, last + 1):
                text = rows[r][col] if col < len(rows[r]) else None
                what = "the cell is missing" if text is None else cell_problem(p.cells, text)
                if what:
                    out.append(f"{file}: row {r}, column {col}: {what} "
                               f"({p.cells.space}::{p.cells.name})")
    return out


# ---------------------------------------------------------------------------------------
# The C++ header.
# ---------------------------------------------------------------------------------------


def comment(text, indent=""):
    return [f"{indent}// {line}" for line in textwrap.wrap(text, 100 - len(indent) - 3)]


def declaration(p):
    c = p.cells
    many_rows, many_cols = c.shape()
    if many_rows and many_cols:
        rows = ", ".join(f"{{{r}}}" for r in range(p.row0, p.row1 + 1))
        return f"inline constexpr CellRow {c.name}[] = {{{rows}}};"
    if many_cols:
        return f"inline constexpr CellRow {c.name}{{{p.row0}}};"
    if many_rows:
        return f"inline constexpr CellCol {c.name}{{{p.col0}}};"
    return f"inline constexpr Cell {c.name}{{{p.row0}, {p.col0}}};"


def rule(p, field):
    c = p.cells
    values = [f'"{c.space}::{c.name}"', field, p.row0, p.row1, p.col0, p.col1,
              "true" if c.open else "false", c.kind, number(c.lo), number(c.hi)]
    return "    {" + ", ".join(str(v) for v in values) + "},"


def header(descs, loaded):
    """cells.hpp: the tables, a name for every cell the game reads, and the checked list."""
    placed = places(descs, loaded)
    width = max(len(f"    X({d.field}, \"{d.file}\")") for d in descs) + 1
    lines = [
        "// generated by tools/data/make_tables.py; do not edit",
        "#pragma once",
        "",
        '#include "game/core/table.hpp"',
        "",
        "// The tables in loading order: the App field each one fills and its file.",
        "#define AEROLANE_TABLES(X)".ljust(width) + "\\",
    ]
    for i, d in enumerate(descs):
        entry = f"    X({d.field}, \"{d.file}\")"
        lines.append(entry if i == len(descs) - 1 else entry.ljust(width) + "\\")
    lines += [
        "",
        "enum class TableId {",
        "#define AEROLANE_TABLE_ID(field, file) field,",
        "    AEROLANE_TABLES(AEROLANE_TABLE_ID)",
        "#undef AEROLANE_TABLE_ID",
        "};",
        "",
        "// Every cell the game reads, by what it means. The column of a CellRow and the row of a",
        "// CellCol are given where the cell is read.",
        "namespace cells {",
    ]
    for d in descs:
        mine = [p for p in placed if p.cells.space == d.space]
        lines += ["", f"// {d.file}, App::{d.field}", f"namespace {d.space} {{"]
        for p in mine:
            lines += comment(p.cells.meaning)
            lines.append(declaration(p))
        lines.append(f"}}  // namespace {d.space}")
    field = {d.space: d.field for d in descs}
    lines += [
        "",
        "namespace detail {",
        "using enum CellKind;",
        "using enum TableId;",
        "inline constexpr CellRule RULES[] = {",
        *(rule(p, field[p.cells.space]) for p in placed),
        "};",
        "}  // namespace detail",
        "",
        "// Every name above as the table check walks it: the cells, their kind and their range.",
        "using detail::RULES;",
        "",
        "}  // namespace cells",
        "",
    ]
    return "\n".join(lines)
