"""Flight track 4, drum-and-bass feel in B minor, 160 BPM: two-step breaks over a rolling sub."""

import instruments as ins
from sequencer import Song
from song_kits import HOLD, band_kit, beat, rest

THEME = (
    "F#5:2 B5:2 r:2 F#5:2 D6:2 r:2 C#6:2 B5:2 | A5:4 F#5:4 r:4 D5:2 E5:2 |"
    "F#5:2 B5:2 r:2 F#5:2 D6:2 r:2 E6:2 D6:2 | C#6:6 A5:2 E5:8 |"
    "F#5:2 B5:2 r:2 F#5:2 D6:2 r:2 C#6:2 B5:2 | A5:4 F#5:4 r:4 D5:2 E5:2 |"
    "G5:2 B5:2 D6:2 G6:2 F#6:4 E6:4 | E6:4 C#6:4 A5:4 E5:4"
)
SOAR = (
    "B5:8 G5:8 | E6:8 D6:4 B5:4 | D6:8 B5:8 | A#5:8 C#6:8 |"
    "B5:8 E6:8 | G6:8 F#6:4 E6:4 | D6:8 G6:8 | F#6:8 C#6:4 A#5:4"
)

BREAK = {"kick": "X.........X.....", "snare": "....X..g....X.g.", "hat": "x.x.x.x.x.x.x.x.",
         "shaker": ".x.x.x.x.x.x.x.x"}
CHOP = {"snare": "....X..g....XgXg", "kick": "X.........X.X...", "tom": "..........x.x.xx"}


def build():
    song = Song(160, room=0.8)
    song.part("pluck", "melody", ins.pluck("saw", 4200.0), 1.0, echo=(0.75, 0.35, 0.35), verb=0.2)
    song.part("soar", "melody", ins.supersaw_lead(3500.0, glide=0.07), 0.62, echo=(0.5, 0.3, 0.3), verb=0.3)
    song.part("sub", "bass", ins.sub_bass(), 0.5, octave=1)
    song.part("reese", "bass", ins.reese_bass(900.0), 0.3, octave=1)
    song.part("pad", "pad", ins.warm_pad(1100.0), 0.3, octave=4, verb=0.4)
    song.part("drums", "drums", band_kit(160), 0.7, verb=0.08)

    roll = "R-----R-.R----5-"
    song.section(4, "Bm Bm G A", pad=HOLD, sub=roll,
                 drums=beat({"kick": "X.........X.....", "hat": "x.x.x.x.x.x.x.x."}, 4, CHOP, crash=False, lift=True))
    song.section(8, "Bm Bm G A", pluck=THEME, pad=HOLD, sub=roll, drums=beat(BREAK, 8, CHOP))
    song.section(8, "Em Em G F#", soar=SOAR, pad=HOLD, sub=roll, reese="R-------R-------",
                 drums=beat(BREAK, 8, CHOP, lift=True))
    song.section(8, "Bm Bm G A", pluck=THEME, soar=rest(8), pad=HOLD, sub=roll, reese="R-------R-------",
                 drums=beat(BREAK, 8, CHOP))
    song.section(4, "Bm Bm G A", pad=HOLD, sub=roll, reese="R-------R-------", drums=beat(BREAK, 4, CHOP))
    return song
