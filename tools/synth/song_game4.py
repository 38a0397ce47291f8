"""Flight track 4, drum-and-bass feel in B minor, 160 BPM: two-step breaks over a rolling sub."""

import instruments as ins
from sequencer import Song
from song_kits import band_kit, once, rest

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

BREAK = {
    "kick": "X.........X.....",
    "snare": "....X..g....X.g.",
    "hat": "x.x.x.x.x.x.x.x.",
    "shaker": ".x.x.x.x.x.x.x.x",
}


def build():
    song = Song(160)
    song.part("pluck", "melody", ins.pluck("saw", 4200.0), 0.45, echo=(0.75, 0.35, 0.35))
    song.part("soar", "melody", ins.supersaw_lead(3500.0), 0.4, echo=(0.5, 0.3, 0.3))
    song.part("sub", "bass", ins.sub_bass(), 0.55, octave=1)
    song.part("reese", "bass", ins.reese_bass(900.0), 0.3, octave=1)
    song.part("pad", "pad", ins.warm_pad(1100.0), 0.25, octave=4)
    song.part("drums", "drums", band_kit(), 0.7)

    roll = "R-----R-.R----5-"
    song.section(4, "Bm Bm G A", pad="x", sub=roll, drums={"kick": "X.........X.....", "hat": "x.x.x.x.x.x.x.x."})
    song.section(8, "Bm Bm G A", pluck=THEME, pad="x", sub=roll, drums=dict(BREAK, crash=once(8)))
    song.section(8, "Em Em G F#", soar=SOAR, pad="x", sub=roll, reese="R-------R-------",
                 drums=dict(BREAK, crash=once(8)))
    song.section(8, "Bm Bm G A", pluck=THEME, soar=rest(8), pad="x", sub=roll, reese="R-------R-------",
                 drums=dict(BREAK, crash=once(8)))
    song.section(4, "Bm Bm G A", pad="x", sub=roll,
                 drums=dict(BREAK, snare="....X..g....XgXg", tom="..........x.x.xx"))
    return song
