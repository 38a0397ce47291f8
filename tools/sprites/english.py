"""English variants of the sprites with Chinese words drawn in them.

Each is the same drawing with its words in English, under "en/<path>"; the game draws it in
place of <path> while its language is English, so the paths the game asks for stay the same.
A sprite that draws a Chinese word missing here stops the tool with the word.
"""

import dataclasses

import common

WORDS = {
    # Planes
    "疾风": "Gale",
    "雷霆": "Thunder",
    "烈焰": "Blaze",
    "苍穹": "Skyward",
    "天罚": "Judgement",
    # Pilots
    "凌霄": "Skyler",
    "赤羽": "Scarlet",
    "星澜": "Stella",
    "墨影": "Shadow",
    "青鸾": "Azure",
    "金翎": "Aurum",
    # Buttons and labels
    "空战先锋": "SKY ACES",
    "开始游戏": "Play",
    "机库": "Hangar",
    "驾驶员": "Pilots",
    "购买": "Buy",
    "出售": "Sell",
    "升级": "Level Up",
    "开启": "On",
    "关闭": "Off",
    "出战": "Fly",
    "起飞冲刺": "Take-off",
    "飞行结束": "Flight Over",
}


def variants(modules, drawn):
    """The English variant of every sprite in `drawn` with Chinese in its drawing."""
    with_words = {s.path for s in drawn if common.has_chinese(s.svg)}
    with common.words(WORDS):
        again = [s for m in modules for s in m.sprites() if s.path in with_words]
    return [dataclasses.replace(s, path="en/" + s.path, desc=s.desc + ", in English") for s in again]
