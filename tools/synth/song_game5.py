"""Flight track 5, tense A minor, 132 BPM: a driving sixteenth bass and a restless lead."""

import instruments as ins
from sequencer import Song, harmonize
from song_kits import HOLD, band_kit, beat, rest

THEME = (
    "E5:4 F5:2 E5:2 r:4 A5:4 | G#5:4 A5:2 B5:2 C6:4 B5:4 | A5:4 F5:4 C5:4 F5:4 | E5:8 G#5:4 B5:4 |"
    "E5:4 F5:2 E5:2 r:4 C6:4 | B5:4 C6:2 D6:2 E6:8 | F6:4 E6:2 D6:2 A5:4 D6:4 | B5:8 G#5:4 E5:4"
)
BRIDGE = (
    "C6:6 A5:2 F5:8 | D6:6 B5:2 G5:8 | E6:4 D6:4 B5:4 G5:4 | A5:16 |"
    "C6:6 A5:2 F5:8 | D6:6 B5:2 G5:8 | G#5:4 B5:4 D6:4 E6:4 | F6:4 E6:4 D6:4 B5:4"
)

DRIVE = {"kick": "X...x...X...x...", "snare": "............X...", "hat": "xgxgxgxgxgxgxgxg"}
TENSION = {"snare": "....X.......X.XX", "tom": "..........x..x..", "lowtom": "..............xx"}


def build():
    song = Song(132, room=0.8)
    song.part("lead", "melody", ins.voice("square", (0.003, 0.1, 0.65, 0.1), cutoff=3000.0, vib=(6.0, 0.3, 0.15)),
              0.46, echo=(0.75, 0.3, 0.3), verb=0.2)
    song.part("harmony", "melody", ins.voice("saw", (0.01, 0.1, 0.6, 0.1), cutoff=1800.0), 0.34, verb=0.3)
    song.part("bass", "bass", ins.saw_bass(300.0, 1800.0), 0.4, octave=1, duck=0.3)
    song.part("arp", "arp", ins.pluck("pulse25", 2200.0), 0.2, octave=5, echo=(0.5, 0.4, 0.4))
    song.part("pad", "pad", ins.warm_pad(900.0), 0.28, octave=3, verb=0.4)
    song.part("drums", "drums", band_kit(132), 0.65, verb=0.1)

    pulse = "RRRRRRRRRRRRRRRR"
    song.section(4, "Am Am F E", lead=rest(4), bass=pulse, arp="1.2.3.2.", pad=HOLD,
                 drums=beat({"hat": "xgxgxgxgxgxgxgxg"}, 4, TENSION, crash=False, lift=True))
    song.section(8, "Am Am F E Am Am Dm E", lead=THEME, bass=pulse, arp="1.2.3.2.", pad=HOLD,
                 drums=beat(DRIVE, 8, TENSION))
    song.section(8, "F G Em Am F G E E", lead=BRIDGE, bass="R.R.R.R.R.R.R.RR", arp="3.2.1.2.", pad=HOLD,
                 drums=beat(dict(DRIVE, tom="..........x....."), 8, TENSION, lift=True))
    song.section(8, "Am Am F E Am Am Dm E", lead=THEME, harmony=harmonize(THEME, "Am", -2), bass=pulse,
                 arp="1.2.3.4.", pad=HOLD, drums=beat(dict(DRIVE, snare="....X.......X..."), 8, TENSION))
    return song
