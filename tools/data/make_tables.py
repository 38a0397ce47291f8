#!/usr/bin/env python3
"""Writes Aerolane's data tables (assets/data/*.csv).

Every balance number and every name and description the game shows comes from these
tables, so this script is where the game is balanced.  Each table is written the way the
loader reads it: transposed (one file line per table column), CRLF line ends, no line
break after the last line, UTF-8 without BOM.  File line 0 holds an ASCII label per
table row (its field count fixes the number of rows), line 1 a Chinese note per row,
and data line c (file line c + 2) holds column c.

Usage:
    make_tables.py            write the tables into assets/data/, the names the game reads
                              their cells by into src/game/core/cells.hpp (cells.py) and the
                              tests' tables into tests/fixtures/tables/ (fixture.py)
    make_tables.py --out DIR  write only the tables, somewhere else
    make_tables.py --check    exit 1 if any of those files differs from this script

Timing facts the numbers below rest on (they are the game's rules, not table values):
the fixed step is 0.02 s and a pace step needs more than 0.03 s, so the distance moves
25 times a second: 3 per step below 5000 (75 a second), then 4, 5 and 6 per step from
5000, 10000 and 20000.  A run reaches 2000 after about 27 s, 5000 after 67 s, 10000
after 117 s, 20000 after 197 s and 30000 after 263 s of normal flight.  The difficulty
level is the distance in thousands (1 below 1000), up to the cap of all_data col 12.
"""

import argparse
import sys
from dataclasses import dataclass
from pathlib import Path

import cells
import fixture

REPO = Path(__file__).resolve().parents[2]
DATA_DIR = REPO / "assets" / "data"


class TableError(ValueError):
    """A table that the game's loader would misread; the message names the cell."""


@dataclass
class Table:
    """One table in game orientation: cells[row][column].

    `labels` and `notes` become the two header lines (one entry per row); the number of
    labels is the number of rows the loader will build.
    """

    file: str
    labels: list
    notes: list
    columns: list  # one list of cells per column, row 0 first
    field: str = ""  # the App field the game keeps it in
    space: str = ""  # the namespace of its cell names in cells.hpp

    def cell(self, row, col):
        return self.columns[col][row]


def cell_text(value):
    """Cells in plain decimal: integers as they are, decimals with a point."""
    if isinstance(value, bool):
        raise TypeError("a table cell cannot be a bool")
    if isinstance(value, float):
        text = repr(value)
        if "e" in text or "n" in text:
            raise TableError(f"{value!r} is not a plain decimal")
        return text
    return str(value)


def render(table):
    """The file's bytes, exactly as the loader expects them."""
    rows = len(table.labels)
    if len(table.notes) != rows:
        raise TableError(f"{table.file}: {rows} row labels but {len(table.notes)} notes")
    for label in table.labels:
        if not label.isascii():
            raise TableError(f"{table.file}: row label {label!r} is not ASCII")
    lines = [table.labels, table.notes]
    for c, column in enumerate(table.columns):
        if len(column) != rows:
            raise TableError(
                f"{table.file}: column {c} has {len(column)} cells, the table has {rows} rows")
        try:
            lines.append([cell_text(v) for v in column])
        except TableError as err:
            raise TableError(f"{table.file}: column {c}: {err}") from None
    for n, fields in enumerate(lines):
        for r, text in enumerate(fields):
            if any(ch in text for ch in ",\r\n"):
                raise TableError(
                    f"{table.file}: line {n}, field {r} holds a comma or a line break: {text!r}")
    return "\r\n".join(",".join(fields) for fields in lines).encode("utf-8")


def by_columns(values):
    """[(label, value), ...] to the two-row column list all_data-style tables use."""
    return [[label, value] for label, value in values]


# ---------------------------------------------------------------------------------------
# Flight tuning: all_data.  One data line per value; row 0 the label, row 1 the value.
# ---------------------------------------------------------------------------------------

LEVEL_CAP_DISTANCE = 15000  # difficulty stops rising at level 15
WAVE_INTERVAL = 1.6  # seconds, minus 0.06 per level: 1.54 s at level 1, 0.7 s at 15
FALL_TIME = 6.0  # seconds for an enemy to fall 1500 ...
FALL_TIME_PER_LEVEL = 0.2  # ... minus this per level: 5.8 s at level 1, 3.0 s at 15
VOLLEY_INTERVAL = 0.11  # the counter fires on the first 0.02 s step at or past this
# A rock's fall is drawn frame by frame (60 a second) and meets the plane only at the
# 0.02 s steps, so two frames can pass between two looks.  Falling 1600 in 0.4 s it moves
# at most 133 between them, and misses about one contact in 500 (the rock's very edge on
# the plane's); at 0.3 s it missed 1.6 % of them and at 0.18 s 15 %, rocks flying through
# a plane they plainly touched.
MIN_METEOR_FALL = 0.4
RAMPAGE_SECONDS = 8.0

ALL_DATA = [
    # Meteors fall 1600 (from 700 to -900); the plane sits near -400, 1100 below the
    # start.  The 1.8 s warning is what a player dodges by; the fall is quick (a rock
    # reaches the plane 0.5 to 0.7 s after it shows), so a column under a warning is left
    # in time or not at all, and a rock that is seen coming is already there.  Past 15000
    # the rock falls as fast as the plane can still be hit by it (MIN_METEOR_FALL): there
    # it is on the plane 0.3 s after it shows, and only the warning tells where it lands.
    ("meteor_fall_to_5000", 1.0),
    ("meteor_fall_to_10000", 1.0),
    ("meteor_fall_to_15000", 0.9),
    ("meteor_fall_to_20000", 0.4),
    ("meteor_fall_beyond", 0.4),
    # Meteors take every hit point, so none come in the first 2000: a new player's
    # first flights end by enemies, which teach the game, not by one unlucky column.
    # From there the sky is never quiet for long: a strike stops the timers while it
    # lasts (1.8 s of warning and the first rock's fall), so a strike comes every 2 to 5 s.
    ("meteor1_from", 2000),
    ("meteor1_period", 2.0),
    # Three meteors from 4000, five from 6000; a larger strike restarts the smaller
    # timers, so they never pile up.  The five-meteor strike covers every column, one
    # after another, and is dodged only by moving into a column its rock has passed.
    # It comes after the level-1 planes' usual end (about 4500) and before the pilots'
    # planes meet their enemies' wall, so it is what ends most long flights; a plane at
    # level 1 that flies on meets it too.
    ("meteor3_from", 4000),
    ("meteor3_period", 1.5),
    ("meteor5_from", 6000),
    ("meteor5_period", 2.0),
    # Waves and falls are tuned together: the gap between two waves (fall speed times
    # wave interval) stays near 400 at level 1 and 350 at the cap, so the plane always
    # has the same room to change lane, only less time.
    ("wave_interval", WAVE_INTERVAL),
    ("level_cap_distance", LEVEL_CAP_DISTANCE),
    # Kind 9 hardens by one hit point per distance past 20000; the lane of kind 0 that
    # every wave keeps stays the way through, so only the long runs feel it.
    ("kind9_harden_from", 20000),
    ("unused14", 0),
    ("kind9_harden_step", 500),
    ("fall_time", FALL_TIME),
    # During a sprint waves come every 0.15 s; at 0.8 s a fall about five waves are on
    # screen, and the sprint's end clears them all into pickups.
    ("sprint_fall_time", 0.8),
    ("fall_time_per_level", FALL_TIME_PER_LEVEL),
    # 8.3 volleys a second: a new plane (damage 1, one bullet) kills a kind 0 (3 hit
    # points) in 0.36 s, a quarter of the early wave interval.
    ("volley_interval", VOLLEY_INTERVAL),
    # 2400 a second: a bullet reaches the top of the damage zone (y 550) from the
    # plane's post in 0.4 s, so aiming feels immediate.
    ("bullet_flight_time", 0.5),
    # Plane 4's spreads: double fire is a narrow fan of three, the rampage a wide fan of
    # four that reaches the side lanes from the middle.
    ("p4_double_angle", 10),
    ("p4_double_offset", 30),
    ("p4_rampage_inner_angle", 8),
    ("p4_rampage_inner_offset", 20),
    ("p4_rampage_outer_angle", 18),
    ("p4_rampage_outer_offset", 45),
    # The skill's shield lasts 10 s from the press; the rampage starts after the skill
    # animation and ends the shield when it ends, so 8 s keeps both about as long.
    ("p4_rampage_seconds", RAMPAGE_SECONDS),
    ("unused28", 0),
    # Free box: a small daily treat, with one fixed larger prize that the menu announces.
    ("free_box_gold_min", 100),
    ("free_box_gold_max", 300),
    ("free_box_jackpot_draw_min", 3),
    ("free_box_jackpot_draw_max", 8),
    ("free_box_jackpot_gold", 1000),
    # Gifts between flights.  Claims together stay under a quarter of a new player's
    # flight gold (about 21000 an hour; docs/balance.md has the figures), and their
    # diamonds in a week under what one day of free-diamond videos gives (ten draws of 11
    # on average): the all-three bonus's 5 a day, the welcome's 10 and a tier's 10 come
    # to 55 in a new player's first week.
    ("welcome_gold", 300),
    ("welcome_diamonds", 10),
    ("news_gold", 300),
    ("tier_gift_diamonds", 10),
    ("mission_bonus_gold", 300),
    ("mission_bonus_diamonds", 5),
]

# ---------------------------------------------------------------------------------------
# Enemies and waves.
# ---------------------------------------------------------------------------------------

# Hit points of the ten normal kinds.  Every wave from 2000 on keeps one kind 0, so the
# easy lane is always there; the other kinds measure a plane.  Kind k needs about
# hp / (8.3 x damage) seconds of fire, and a lane has to be cleared within about one wave
# interval (1.5 s early, 1 s at 10000), so a single-bullet plane clears kind 1-2 lanes
# near level 2, kind 5 near level 5, kind 9 near level 50; plane 4's two bullets halve
# that.  Killing more lanes means more drops, which is where upgrades pay back.  Kinds 8
# and 9 come from about 7000 and 8000: at 260 and 400 a plane 4 near level 20 (350 a
# second) clears their lanes in time mostly with the attack pilot, which is what it is for.
ENEMY_HP = [3, 8, 14, 22, 34, 50, 75, 110, 260, 400]

# Wave patterns: height offsets of the five slots, added to 740.  An enemy falls 1500 and
# is removed only at y <= -700, so an offset above 60 would leave it standing at the
# bottom of the field for good; offsets stay within -90..50 (a margin below that edge;
# spawns at 650..790, all above the screen's top at 568).
MAX_OFFSET = 50
WAVE_PATTERNS = [
    ("flat", [0.0, 0.0, 0.0, 0.0, 0.0]),
    ("v", [50.0, 5.0, -40.0, 5.0, 50.0]),  # the middle comes first
    ("inverted_v", [-40.0, 5.0, 50.0, 5.0, -40.0]),  # the sides come first
    ("diagonal", [-90.0, -55.0, -20.0, 15.0, 50.0]),  # left first, right last
    ("zigzag", [50.0, -40.0, 50.0, -40.0, 50.0]),
]

# ---------------------------------------------------------------------------------------
# Pickups: drop weights of the ten kinds (out of 201).  The box enemy's draw uses kinds 0,
# 6, 7, 8 only, which must not all be 0.  The draw shuffles a list with each kind repeated
# as often as its weight, so the weights stay small numbers.
#
# The sprint pickup and the sprint item are rare on purpose: a sprint rams a wave every
# 0.15 s, and every rammed enemy drops; at a few percent the drops of one sprint brought the
# next, and the autopilot flew endless sprint chains (a new plane past 150000).  At half a
# percent a chain ends within a sprint or two.
# ---------------------------------------------------------------------------------------

PICKUPS = [
    ("coin", 127),  # 1 gold: the common drop
    ("sprint_item", 1),
    ("bomb_item", 3),
    # 10 s of double fire: the most common power-up, and plane 2's strength (see PLANES).
    ("double_fire", 8),
    ("sprint", 1),
    ("gem10", 32),
    ("gem20", 13),
    ("gem30", 6),
    ("shield", 5),  # 5 s
    ("repair", 5),  # one hit point, or a 3 s shield at full health
]
# An ordinary kill is worth (127 + 320 + 260 + 180) / 201 = 4.4 gold on average when collected.

# ---------------------------------------------------------------------------------------
# Plane skills: skill_data, column = skill id - 1.
# ---------------------------------------------------------------------------------------

EXTRA_LIFE_HP = 1  # plane 1 comes back with 1 hit point, as many as it has
DOUBLE_FIRE_BONUS = 8  # plane 2: +8 per bullet is 5x a new plane in double fire, near a level-20 one
RAMPAGE_COOLDOWN = 30  # plane 4: a third of the time shielded without pilot 5
STURDY_HP = 5  # plane 3: as many hit points as plane 4, its strength at every level
SKILLS = [
    ("涅槃重生", f"生命耗尽时原地重生一次，恢复{EXTRA_LIFE_HP}点生命", EXTRA_LIFE_HP),
    ("烈焰双发", f"双发火力期间每发子弹伤害+{DOUBLE_FIRE_BONUS}", DOUBLE_FIRE_BONUS),
    # Not read by the flight: plane 3's strength is its table row.
    ("坚固机身", f"机身坚固，拥有{STURDY_HP}点生命", STURDY_HP),
    (
        "天罚暴走",
        f"无敌10秒并发动暴走，四向弹幕横扫{RAMPAGE_SECONDS:g}秒，冷却{RAMPAGE_COOLDOWN}秒",
        RAMPAGE_COOLDOWN,
    ),
    # Not read by the flight: plane 4's double fire is a fan of three by the rules.
    ("三向散射", "双发火力时改为三向散射", 3),
]

# ---------------------------------------------------------------------------------------
# Planes: plane_data (file plane_all_data.csv), column = plane 0..4.
# ---------------------------------------------------------------------------------------

GOLD, DIAMOND = 0, 1


@dataclass
class Plane:
    name: str
    desc: str
    hp: int
    level_cap: int
    stars: int
    price: int
    price_currency: int
    attack_per_level: int
    levelup_cost: int  # the next level costs this x the displayed level
    skills: str
    gold_bonus: int


# Every plane shoots level + 1 per bullet; what a plane adds is its level cap, its hit
# points, its skill and its gold bonus.  Bought in price order they must fly farther in
# that order at the same level.  Meteors take every hit point, so against them a plane's
# hit points count for nothing and plane 1's relive counts for a life: plane 1 has 1 of
# its own; plane 2 has plane 0's 3 and a double fire that kills what no other plane at
# its level can; plane 3 has no skill in flight and the most hit points (5).  At level 1
# the three are close: a hit point moves the median by about a tenth, and so do a few
# points on the double fire.  Attack per level x cap is the hangar's maximum attack;
# plane 4 reaches 64000 of the bar's 65000.
#
# Levelling to the cap costs cost x cap x (cap - 1) / 2: 39000, 85750, 177000, 313950
# and 505600 gold.  The 2000 starting gold takes plane 0 to level 9 at once (damage 9),
# which is the first lesson in what upgrades do.
PLANES = [
    Plane("疾风", "入门战机，轻快灵活，适合新手熟悉航线", 3, 40, 1, 0, GOLD, 300, 50, "x", 0),
    Plane("雷霆", "坠毁时可原地重生一次，容错更高", 1, 50, 2, 20000, GOLD, 400, 70, "1", 5),
    Plane("烈焰", "拾取双发火力时每发子弹伤害大增", 3, 60, 3, 60000, GOLD, 500, 100, "2", 10),
    Plane("苍穹", "机身坚固，生命更多，金币收益更高", STURDY_HP, 70, 4, 400, DIAMOND, 650, 130, "3", 15),
    Plane("天罚", "常驻双发，可发动暴走技能无敌横扫全场", 5, 80, 5, 1000, DIAMOND, 800, 160, "4|5", 20),
]

# ---------------------------------------------------------------------------------------
# Pilots: jsy_info_data (column = pilot) and jsy_skill_data (row = skill row 1..10,
# column 0 the display template "before/after", column s the value at s stars).
# ---------------------------------------------------------------------------------------

PILOTS = [
    # name, description, skill line 0, skill line 1, title (free text), line count
    ("凌霄", "王牌冲刺手，让起飞冲刺和最后冲刺飞得更远", "起飞冲刺", "最后冲刺", "冲刺型", 2),
    ("赤羽", "后勤专家，每局能带上更多更强的道具", "冲刺道具", "炸弹", "道具型", 2),
    ("星澜", "精打细算，每局结算获得更多金币", "金币加成", "无", "财富型", 1),
    ("墨影", "神秘的僚机驾驶员，行踪成谜", "僚机协同", "无", "神秘型", 1),
    ("青鸾", "神射手，所有战机子弹伤害提升", "火力强化", "无", "火力型", 1),
    ("金翎", "天罚的专属驾驶员，暴走技能冷却更短", "暴走冷却", "无", "技能型", 1),
]


def per_star(first, step, every=1):
    """15 star values rising by `step` every `every` stars."""
    return [first + step * (s // every) for s in range(15)]


# (label, note, template, values at stars 1..15).  A seated pilot has at least one star,
# so every pilot helps from its first star and a fifteen-star pilot is a build of its own.
PILOT_SKILL_ROWS = [
    # The start sprint adds (value / 1000) x 5 per step over 201 steps: about the value
    # in extra distance, on top of the item's 3000.  Only whole thousands count.
    ("cc_start", "凌霄:起飞冲刺(千)", "起飞冲刺距离+/",
     [1000, 1000, 2000, 2000, 2000, 3000, 3000, 3000, 4000, 4000, 5000, 5000, 6000, 6000, 7000]),
    # The last sprint gains value / 40 steps of 40: again about the value in distance,
    # on top of its 1040.
    ("cc_last", "凌霄:最后冲刺", "最后冲刺距离+/", per_star(200, 200)),
    # Carry limits start above the 3 everyone has; the sprint item's power is its length
    # in percent (50 + power / 2 steps): 114 steps at ten stars, more than twice the item's.
    ("item0_max", "赤羽:冲刺道具上限", "冲刺道具携带上限/个", per_star(4, 1, every=3)),
    ("item0_power", "赤羽:冲刺道具时长%", "冲刺道具时长+/%", per_star(20, 12)),
    ("item1_max", "赤羽:炸弹上限", "炸弹携带上限/个", per_star(4, 1, every=3)),
    # Shown from the eleventh star; a bomb already clears the whole screen, so the
    # flight has nothing to scale with it (see docs/data.md).
    ("item1_power", "赤羽:炸弹威力%", "炸弹威力+/%", per_star(5, 5)),
    ("gold_bonus", "星澜:金币加成%", "结算金币+/%", per_star(4, 4)),
    ("wingman", "墨影:仅显示", "僚机协同+/%", per_star(2, 2)),
    # 10 % a star: meteors end most long flights, and a pilot who only adds damage has to
    # clear the lanes a strike drives the plane into; at 5 % a star she made no difference.
    ("attack_bonus", "青鸾:攻击加成%", "子弹伤害+/%", per_star(10, 10)),
    # Replaces plane 4's 30 s cooldown; at ten stars (17 s) the 10 s shield, which meteors
    # cannot pass, is up more than half the time.  Past ten stars it falls slowly: at 14 s a
    # full build was shielded almost always and flew for twelve minutes.
    ("skill_cooldown", "金翎:暴走冷却秒", "暴走冷却/秒",
     [28, 26, 25, 24, 22, 21, 20, 19, 18, 17, 17, 16, 16, 15, 15]),
]

# ---------------------------------------------------------------------------------------
# Shop cards: shop_data, column = card 0 (power-up) and 1..6 (stock items 0..5).
# ---------------------------------------------------------------------------------------

START_SPRINT_DISTANCE = 201 * 15  # 201 steps at 15 without pilot 0
LAST_SPRINT_DISTANCE = 26 * 40  # 26 steps at 40


def about(distance):
    """A distance as the player reads it: to the nearest hundred."""
    return round(distance, -2)


SHOP = [
    # name, description ("|" is a line break), icon, buy, sell.  The power-up card's
    # price comes from the plane table, so its price cells are not read.
    ("战机强化", "出战战机提升1级|子弹伤害随等级提高", "icon_powerup", 0, 0),
    # Cards 1 and 2: the game appends the carry limit to the description.
    ("冲刺道具", "飞行中点击使用|高速冲刺并无敌|每局最多携带", "icon_item0", 300, 100),
    ("炸弹", "飞行中点击使用|清除全屏敌机和陨石|每局最多携带", "icon_item1", 400, 130),
    ("起飞冲刺", f"开局2秒内点击使用|冲刺约{about(START_SPRINT_DISTANCE)}米", "icon_item2", 800, 260),
    ("随机接力", "坠毁时换乘一架随机战机|满血继续飞行", "icon_item3", 600, 200),
    ("王牌接力", "坠毁时换乘最强的战机|满血继续飞行", "icon_item4", 1000, 330),
    ("最后冲刺", f"坠毁后再冲刺约{about(LAST_SPRINT_DISTANCE)}米", "icon_item5", 500, 160),
]
# A new player's flight brings about 200-300 gold, so an item is one or two flights'
# worth: a choice, not a habit.  Selling pays back about a third.

# Free-diamond tiers: diamonds and weight (shown as a percent; the weights sum to 100).
# One video pays 11 diamonds on average, ten a day about 110: a relive (50) is a day's
# half, plane 3 (400) under a week, plane 4 (1000) about ten days.
DIAMOND_TIERS = [(5, 50), (10, 30), (20, 15), (50, 5)]


# ---------------------------------------------------------------------------------------
# Goals between flights: achievements, daily missions and the daily challenge.
# ---------------------------------------------------------------------------------------

# What an achievement counts, by its code in achieve_data's "stat" row (the game's
# GoalStat): the records' totals, the flights' events and the hangar's and pilots' state.
STATS = ["best_distance", "flights", "kills", "bosses", "meteors", "planes", "plane_level",
         "pilots", "pilot_star", "gold", "items", "clean_flights", "relives", "total_distance",
         "boxes", "best_gold"]
STAT = {name: code for code, name in enumerate(STATS)}

# (stat, target, reward currency, reward, tier).  Tier 0 comes in a new player's first
# hours, tier 1 in the first weeks, tier 2 marks a finished game.  The game saves a
# claim by the achievement's column (and a mission by its column), so a new one goes at
# the end.  Almost every reward is
# gold; the only diamonds are for a flight few players make.
ACHIEVEMENTS = [
    ("best_distance", 1000, GOLD, 150, 0),
    ("flights", 10, GOLD, 150, 0),
    ("kills", 100, GOLD, 150, 0),
    ("bosses", 1, GOLD, 200, 0),
    ("meteors", 10, GOLD, 150, 0),
    ("planes", 2, GOLD, 200, 0),
    ("plane_level", 5, GOLD, 150, 0),
    ("pilots", 1, GOLD, 200, 0),
    ("gold", 10000, GOLD, 200, 0),
    ("items", 5, GOLD, 150, 0),
    ("best_distance", 5000, GOLD, 700, 1),
    ("best_distance", 10000, GOLD, 1000, 1),
    ("flights", 150, GOLD, 500, 1),
    ("kills", 3000, GOLD, 500, 1),
    ("bosses", 30, GOLD, 1000, 1),
    ("meteors", 300, GOLD, 700, 1),
    ("plane_level", 20, GOLD, 700, 1),
    ("pilots", 3, GOLD, 1000, 1),
    ("pilot_star", 5, GOLD, 700, 1),
    ("clean_flights", 1, GOLD, 700, 1),
    ("relives", 1, GOLD, 300, 1),
    ("best_distance", 20000, GOLD, 3000, 2),
    ("best_distance", 50000, DIAMOND, 20, 2),
    ("planes", 5, GOLD, 3000, 2),
    ("kills", 10000, GOLD, 3000, 2),
    ("bosses", 200, GOLD, 3000, 2),
    ("pilot_star", 15, GOLD, 3000, 2),
    ("gold", 1000000, GOLD, 5000, 2),
    ("total_distance", 5000000, GOLD, 3000, 2),
    ("boxes", 100, GOLD, 2000, 2),
    ("best_gold", 5000, GOLD, 2000, 2),
]
TIERS = 3

# What a daily mission counts over the day's flights, by its code in mission_data's
# "kind" row (the game's MissionKind); "reach" is the farthest single flight.
MISSION_KINDS = ["flights", "distance", "reach", "kills", "bosses", "meteors", "gold", "items",
                 "boxes"]
KIND = {name: code for code, name in enumerate(MISSION_KINDS)}

# (kind, target, gold, weight).  A day's three are drawn by weight, never the same
# mission twice; an hour of a new player's flights (about 50 of 59 s, 4400 m, 450 gold
# each) finishes most of them.
MISSIONS = [
    ("flights", 3, 200, 10),
    ("flights", 8, 400, 6),
    ("distance", 10000, 300, 8),
    ("distance", 30000, 600, 5),
    ("reach", 3000, 200, 8),
    ("reach", 6000, 500, 5),
    ("kills", 150, 300, 8),
    ("kills", 400, 600, 5),
    ("bosses", 1, 400, 4),
    ("meteors", 20, 300, 6),
    ("gold", 2000, 300, 8),
    ("items", 2, 200, 5),
    ("boxes", 2, 350, 4),
]

# The daily challenge's loadouts, one a day in turn: (plane, stored level, pilot stars,
# item stock, gold for the day's first challenge).  Each lends a build a new player does
# not own yet, so the challenge is also a taste of what the hangar sells.
CHALLENGES = [
    (1, 9, [0, 0, 5, 0, 0, 0], [2, 2, 1, 0, 0, 0], 400),
    (2, 14, [5, 0, 0, 0, 5, 0], [1, 3, 0, 0, 0, 1], 400),
    (3, 19, [0, 5, 5, 0, 0, 0], [3, 1, 1, 1, 0, 0], 400),
    (4, 9, [0, 0, 0, 0, 5, 5], [2, 2, 0, 0, 1, 0], 400),
    (0, 29, [5, 5, 0, 0, 0, 0], [3, 3, 1, 0, 0, 1], 400),
    (2, 24, [0, 0, 5, 0, 5, 0], [2, 2, 1, 1, 1, 1], 400),
    (4, 39, [10, 0, 0, 0, 10, 10], [3, 3, 1, 1, 1, 1], 500),
]


# ---------------------------------------------------------------------------------------
# Building the tables.
# ---------------------------------------------------------------------------------------


def all_data():
    return Table("all_data.csv", ["name", "value"], ["名称", "数值"], by_columns(ALL_DATA),
                 "all_data", "all")


def enemy_data():
    columns = [[f"kind{k}", hp] for k, hp in enumerate(ENEMY_HP)]
    return Table("enemy_data.csv", ["kind", "hp"], ["敌机种类", "生命值"], columns, "enemy_data",
                 "enemy")


def offy_data():
    labels = ["pattern"] + [f"slot{s}" for s in range(5)]
    notes = ["阵型"] + [f"第{s}列高度偏移" for s in range(5)]
    columns = [[name] + offsets for name, offsets in WAVE_PATTERNS]
    return Table("offy_data.csv", labels, notes, columns, "offy_data", "wave")


def item_data():
    # Row 0's cell count (the number of data lines) is the number of kinds drawn.
    return Table("item_data.csv", ["kind", "weight"], ["掉落物", "掉落权重"], by_columns(PICKUPS),
                 "item_data", "pickup")


def skill_data():
    columns = [[f"skill{i + 1}", name, desc, value] for i, (name, desc, value) in enumerate(SKILLS)]
    return Table(
        "skill_data.csv",
        ["id", "name", "desc", "value"],
        ["技能编号", "技能名", "技能说明", "技能数值"],
        columns,
        "skill_data",
        "skill",
    )


def plane_data():
    labels = ["name", "desc", "hp", "level_cap", "stars", "price", "price_currency",
              "attack_per_level", "attack_max", "levelup_cost", "levelup_currency",
              "skills", "gold_bonus"]
    notes = ["名称", "描述", "生命值", "等级上限", "星级", "价格", "价格货币(0金币1钻石)",
             "每级战力", "最大战力", "升级费用系数", "升级货币(0金币1钻石)",
             "技能编号(|分隔 x无)", "金币加成%"]
    columns = [
        [p.name, p.desc, p.hp, p.level_cap, p.stars, p.price, p.price_currency,
         p.attack_per_level, p.attack_per_level * p.level_cap, p.levelup_cost, GOLD,
         p.skills, p.gold_bonus]
        for p in PLANES
    ]
    return Table("plane_all_data.csv", labels, notes, columns, "plane_data", "plane")


def jsy_info_data():
    labels = ["id", "name", "desc", "skill0", "skill1", "title", "skill_count"]
    notes = ["编号", "名字", "描述", "技能一", "技能二", "称号", "技能数"]
    columns = [[f"pilot{i}", *pilot] for i, pilot in enumerate(PILOTS)]
    return Table("jsy_info_data.csv", labels, notes, columns, "jsy_info_data", "pilot")


def jsy_skill_data():
    labels = ["star"] + [label for label, _, _, _ in PILOT_SKILL_ROWS]
    notes = ["星级"] + [note for _, note, _, _ in PILOT_SKILL_ROWS]
    columns = [["text"] + [template for _, _, template, _ in PILOT_SKILL_ROWS]]
    for s in range(15):
        columns.append([f"star{s + 1}"] + [values[s] for _, _, _, values in PILOT_SKILL_ROWS])
    return Table("jsy_skill_data.csv", labels, notes, columns, "jsy_skill_data", "pilot_skill")


def shop_data():
    columns = [[f"card{i}", *card] for i, card in enumerate(SHOP)]
    return Table(
        "shop_data.csv",
        ["card", "name", "desc", "icon", "buy", "sell"],
        ["卡片", "名称", "描述(|换行)", "图标", "买价", "卖价"],
        columns,
        "shop_data",
        "shop",
    )


def diamond_data():
    columns = [[f"tier{t}", amount, weight] for t, (amount, weight) in enumerate(DIAMOND_TIERS)]
    return Table("diamond_data.csv", ["tier", "diamonds", "weight"], ["档位", "钻石", "权重%"],
                 columns, "diamond_data", "diamond")


def achieve_data():
    columns = [[f"ach{i}", STAT[stat], target, currency, reward, tier]
               for i, (stat, target, currency, reward, tier) in enumerate(ACHIEVEMENTS)]
    return Table("achieve_data.csv", ["id", "stat", "target", "currency", "reward", "tier"],
                 ["编号", "统计项", "目标", "奖励货币(0金币1钻石)", "奖励", "档次"], columns,
                 "achieve_data", "achieve")


def mission_data():
    columns = [[f"mission{i}", KIND[kind], target, gold, weight]
               for i, (kind, target, gold, weight) in enumerate(MISSIONS)]
    return Table("mission_data.csv", ["id", "kind", "target", "gold", "weight"],
                 ["编号", "任务类型", "目标", "金币", "权重"], columns, "mission_data", "mission")


def challenge_data():
    labels = (["day", "plane", "level"] + [f"star{p}" for p in range(6)] +
              [f"item{i}" for i in range(6)] + ["gold"])
    notes = (["日", "战机", "等级(从0起)"] + [f"僚机{p}星级" for p in range(6)] +
             [f"道具{i}数量" for i in range(6)] + ["首次奖励金币"])
    columns = [[f"day{d}", plane, level, *stars, *items, gold]
               for d, (plane, level, stars, items, gold) in enumerate(CHALLENGES)]
    return Table("challenge_data.csv", labels, notes, columns, "challenge_data", "challenge")


def tables():
    """The tables in the game's loading order: the one list of them (cells.hpp has it too)."""
    return [jsy_skill_data(), jsy_info_data(), item_data(), enemy_data(), offy_data(),
            all_data(), plane_data(), skill_data(), diamond_data(), shop_data(), achieve_data(),
            mission_data(), challenge_data()]


# ---------------------------------------------------------------------------------------
# Rules the rest of the game relies on; a tuning pass that breaks one stops here.
# ---------------------------------------------------------------------------------------


def require(ok, what):
    if not ok:
        raise TableError(what)


def check_rules():
    values = dict(ALL_DATA)
    require(len(ALL_DATA) == 40, "all_data needs columns 0..39")
    cap_level = LEVEL_CAP_DISTANCE // 1000
    require(FALL_TIME - FALL_TIME_PER_LEVEL * cap_level >= 2.5,
            "enemies fall in under 2.5 s at the level cap")
    require(WAVE_INTERVAL - 0.06 * cap_level > 0.3, "waves overlap at the level cap")
    falls = [v for label, v in ALL_DATA if label.startswith("meteor_fall_")]
    require(len(falls) == 5 and min(falls) >= MIN_METEOR_FALL,
            f"a meteor that falls in under {MIN_METEOR_FALL} s passes through the plane")
    require(values["free_box_gold_min"] <= values["free_box_gold_max"], "free box prize range")
    require(values["free_box_jackpot_draw_min"] >= 1, "jackpot draw 0 would never pay")
    require(len(ENEMY_HP) == 10 and ENEMY_HP == sorted(ENEMY_HP), "enemy hit points must rise")
    for name, offsets in WAVE_PATTERNS:
        require(len(offsets) == 5, f"pattern {name} needs five slots")
        require(all(-168 < o <= MAX_OFFSET for o in offsets),
                f"pattern {name}: offsets outside -168..{MAX_OFFSET} spawn on screen or never leave")
    require(len(WAVE_PATTERNS) == 5, "five wave patterns")
    weights = dict(PICKUPS)
    require(len(PICKUPS) == 10, "ten pickup kinds")
    require(any(weights[k] > 0 for k in ("coin", "gem20", "gem30", "shield")),
            "the box enemy's draw (kinds 0, 6, 7, 8) is empty")
    require(len(PLANES) == 5, "five planes")
    for i, p in enumerate(PLANES):
        require(1 <= p.hp <= 5, f"plane {i}: hit points must fit the five pips")
        require(p.price_currency in (GOLD, DIAMOND), f"plane {i}: currency")
        ids = [] if p.skills == "x" else [int(k) for k in p.skills.split("|")]
        require(len(ids) <= 4, f"plane {i}: the hangar shows at most four skills")
        require(all(1 <= k <= len(SKILLS) for k in ids), f"plane {i}: unknown skill id")
    require(EXTRA_LIFE_HP <= PLANES[1].hp, "plane 1 comes back with more than its hit points")
    require(len(PILOTS) == 6, "six pilots")
    require([count for *_, count in PILOTS] == [2, 2, 1, 1, 1, 1], "pilot skill line counts")
    require(len(PILOT_SKILL_ROWS) == 10, "ten pilot skill rows")
    for label, _, template, values in PILOT_SKILL_ROWS:
        require(template.count("/") == 1, f"{label}: the template needs exactly one '/'")
        require(len(values) == 15 and all(isinstance(v, int) for v in values),
                f"{label}: fifteen integer star values")
    cooldowns = dict((label, v) for label, _, _, v in PILOT_SKILL_ROWS)["skill_cooldown"]
    require(all(0 < c < RAMPAGE_COOLDOWN for c in cooldowns), "pilot 5 must shorten the cooldown")
    require(cooldowns == sorted(cooldowns, reverse=True), "pilot 5's cooldown must fall with stars")
    for label in ("item0_max", "item1_max"):
        require(min(dict((lb, v) for lb, _, _, v in PILOT_SKILL_ROWS)[label]) >= 3,
                f"{label}: pilot 1 must not carry fewer than the 3 everyone carries")
    require(all(v % 1000 == 0 for v in PILOT_SKILL_ROWS[0][3]),
            "start sprint values count only in whole thousands")
    require(len(SHOP) == 7, "seven shop cards")
    for i, (_, desc, icon, buy, sell) in enumerate(SHOP[1:], start=1):
        require(icon == f"icon_item{i - 1}", f"card {i}: icon name")
        require(sell < buy, f"card {i}: selling must pay less than buying")
    require(all(SHOP[i][1].endswith("最多携带") for i in (1, 2)),
            "cards 1 and 2 must end where the game appends the carry limit")
    require(len(DIAMOND_TIERS) == 4 and sum(w for _, w in DIAMOND_TIERS) == 100,
            "four diamond tiers whose weights sum to 100")
    require(all(tier < TIERS for *_, tier in ACHIEVEMENTS) and
            {tier for *_, tier in ACHIEVEMENTS} == set(range(TIERS)), "every tier has achievements")
    require(len(set((stat, target) for stat, target, *_ in ACHIEVEMENTS)) == len(ACHIEVEMENTS),
            "two achievements count the same thing to the same target")
    require(len(MISSIONS) >= 3 and all(w > 0 for *_, w in MISSIONS),
            "three missions a day need three missions of some weight")
    for p, level, stars, items, _ in CHALLENGES:
        require(level < PLANES[p].level_cap, f"a challenge flies plane {p} above its cap")
        require(len(stars) == 6 and len(items) == 6, "a challenge names six pilots and six items")
        require(sum(1 for s in stars if s > 0) <= 3, "a challenge seats at most the three open seats")


def checked(problems, what):
    if problems:
        more = f" (+{len(problems) - 1} more)" if len(problems) > 1 else ""
        raise TableError(f"{what}: {problems[0]}{more}")


def outputs(out):
    """Every file to write, path -> bytes: the tables into `out`; without `out`, into
    assets/data/, and with them the cell names the game reads them by and the fixture tables
    of the C++ tests."""
    shipped = tables()
    files = {(out or DATA_DIR) / t.file: render(t) for t in shipped}
    loaded = {t.file: cells.load(render(t)) for t in shipped}
    checked(cells.check(shipped, loaded), "the game's table check would fail")
    if out:
        return files
    files[REPO / cells.HEADER] = cells.header(shipped, loaded).encode("utf-8")
    fixed = fixture.tables(shipped)
    for t in fixed:
        files[REPO / fixture.DIR / t.file] = render(t)
    fixed_loaded = {t.file: cells.load(render(t)) for t in fixed}
    checked(cells.check(fixed, fixed_loaded), "the fixture tables would fail the table check")
    return files


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--out", type=Path, help="write only the tables, into this folder")
    parser.add_argument("--check", action="store_true",
                        help="compare with the files on disk instead of writing")
    args = parser.parse_args(argv)
    try:
        check_rules()
        files = outputs(args.out)
    except TableError as err:
        print(f"make_tables: {err}", file=sys.stderr)
        return 1
    if args.check:
        stale = [path for path, data in files.items()
                 if not path.is_file() or path.read_bytes() != data]
        for path in stale:
            print(f"make_tables: {path} differs from the generator", file=sys.stderr)
        return 1 if stale else 0
    for path, data in files.items():
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
