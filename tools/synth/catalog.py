"""Every sound file of the game: its name, the game audio source that plays it, what
it is and how it is made."""

import fx
import loudness
import sfx_alerts
import sfx_blasts
import sfx_pickups
import sfx_ui
import song_game0
import song_game1
import song_game2
import song_game3
import song_game4
import song_game5
import song_game6
import song_menu
from osc import RATE, SynthError

# Effects sit at -1 dBFS; the music peaks lower so pickups and blasts cut through it.
EFFECT_PEAK_DB = -1.0
MUSIC_PEAK_DB = -3.0
# Every track then sits at one loudness, so that no flight sounds louder than another and the
# game's mix table holds for all of them.
MUSIC_LUFS = -16.0
MUSIC_MAX_PEAK_DB = -1.0


def levelled(signal, target_lufs=MUSIC_LUFS, max_peak_db=MUSIC_MAX_PEAK_DB):
    """The signal turned to the target loudness; an error when that would push its peak past
    the limit."""
    gain_db = target_lufs - loudness.integrated(signal, RATE)
    out = fx.scale(signal, 10.0 ** (gain_db / 20.0))
    if fx.peak(out) > 10.0 ** (max_peak_db / 20.0):
        raise SynthError(f"at {target_lufs} LUFS the track would peak above {max_peak_db} dBFS")
    return out


class Entry:
    def __init__(self, name, source, about, build, music=False, peak_db=EFFECT_PEAK_DB):
        self.name = name
        self.source = source
        self.about = about
        self.build = build
        self.music = music
        self.peak_db = peak_db

    def render(self):
        if self.music:
            return levelled(self.build().render(MUSIC_PEAK_DB))
        return fx.finish_effect(self.build(), self.peak_db)


def _effect(name, source, about, trim_db=0.0):
    for group in (sfx_alerts, sfx_blasts, sfx_pickups, sfx_ui):
        if name in group.SOUNDS:
            return Entry(name, source, about, group.SOUNDS[name], peak_db=EFFECT_PEAK_DB + trim_db)
    raise SynthError(f"no effect named {name!r}")


def _music(name, source, module):
    return Entry(name, source, module.__doc__.strip().rstrip("."), module.build, music=True)


ENTRIES = [
    _music("menu", "as_menu", song_menu),
    _music("game0", "as_game[0]", song_game0),
    _music("game1", "as_game[1]", song_game1),
    _music("game2", "as_game[2]", song_game2),
    _music("game3", "as_game[3]", song_game3),
    _music("game4", "as_game[4]", song_game4),
    _music("game5", "as_game[5]", song_game5),
    _music("game6", "as_game[6]", song_game6),
    # A dense square wave in the band the ear hears best: at the others' peak it stood 6 to 9 dB
    # above every other effect, so it is trimmed to their loudness.
    _effect("alert_big", "as_alert_big", "Meteor warning: a two-tone siren blip", trim_db=-7.0),
    _effect("meteor", "as_meteor", "Meteor launch: a heavy falling whoosh with rumble"),
    _effect("cc_ready", "as_cc_ready", "Sprint announced: a rising charge-up"),
    _effect("cc_sound", "as_cc_sound", "Sprint start: a jet boost blast"),
    _effect("mon_die", "as_mon_die", "Enemy explosion: short and punchy, easy on the ear when it repeats"),
    _effect("get_coin", "as_get_coin", "Coin pickup: a bright two-note ding"),
    _effect("role_dead", "as_role_dead", "Player's plane downed: a crunchy hit with a falling tone"),
    _effect("bomb00", "as_bomb00", "The wreck's big explosion"),
    _effect("can_dead", "as_can_dead", "Extra life: a magical revive chime"),
    _effect("get_item", "as_get_item", "Power-up pickup: an upward arpeggio"),
    _effect("get_bs", "as_get_bs", "Gold bag or gem pickup: a richer jingle"),
    _effect("diyu_chuxian", "as_diyu_chuxian", "Boss arrives: an ominous horn over a low drone"),
    _effect("diyu_bullet", "as_diyu_bullet", "Boss fires: a heavy energy shot"),
    _effect("enemy_bomb", "as_enemy_bomb", "Wave leader explodes: a bigger blast with sparkle"),
    _effect("box_dead", "as_box_dead", "Box enemy destroyed: a crate breaking, coins scattering"),
    _effect("click", "UI buttons", "Button press: a soft click"),
    _effect("count_tick", "results", "The distance and gold counting up on the results: a light tick"),
    _effect("star_up", "pilot screen", "Pilot star-up fanfare"),
    _effect("reward", "reward panels", "Reward received (gold or diamonds) fanfare"),
    _effect("new_best", "as_new_best", "A record beaten on the results screen: a rising flourish"),
]


def find(names):
    """The entries with the given names, in catalogue order; unknown names are an error."""
    known = {e.name: e for e in ENTRIES}
    unknown = [n for n in names if n not in known]
    if unknown:
        raise SynthError(f"unknown sound {', '.join(unknown)}; known: {', '.join(known)}")
    return [e for e in ENTRIES if e.name in names]
