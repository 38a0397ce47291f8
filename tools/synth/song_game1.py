"""Flight track 1, chiptune in E major, 150 BPM: pulse leads, stepped triangle bass, noise drums."""

import instruments as ins
from sequencer import Song
from song_kits import chip_kit, once, rest

THEME = (
    "E5:2 G#5:2 B5:2 G#5:2 E6:4 B5:4 | D#6:2 C#6:2 B5:2 F#5:2 B5:8 |"
    "C#6:2 B5:2 G#5:2 E5:2 G#5:2 C#6:2 E6:4 | C#6:4 B5:2 A5:2 B5:8 |"
    "E5:2 G#5:2 B5:2 G#5:2 E6:4 F#6:4 | D#6:2 F#6:2 D#6:2 B5:2 F#5:8 |"
    "E6:2 D#6:2 C#6:2 B5:2 G#5:4 C#6:4 | B5:2 A5:2 G#5:2 F#5:2 E5:8"
)
BRIDGE = (
    "C#6:3 C#6:3 B5:2 A5:4 E5:4 | D#6:3 D#6:3 C#6:2 B5:4 F#5:4 | B5:3 B5:3 A5:2 G#5:4 D#5:4 |"
    "E5:4 G#5:4 C#6:8 | C#6:3 C#6:3 B5:2 A5:4 C#6:4 | D#6:3 D#6:3 E6:2 F#6:4 D#6:4 |"
    "E6:4 B5:2 G#5:2 E5:4 G#5:4 | B5:2 r:2 B5:2 r:2 B5:2 C#6:2 D#6:4"
)

GROOVE = {
    "kick": "X.....x.X.......",
    "snare": "....X.......X..x",
    "hat": "x.x.x.x.x.x.x.x.",
}


def build():
    song = Song(150)
    song.part("lead", "melody", ins.chip_lead("pulse25"), 0.45)
    song.part("shadow", "melody", ins.chip_lead("pulse12"), 0.2, echo=(0.375, 0.3, 1.0))
    song.part("arp", "arp", ins.voice("pulse12", (0.001, 0.06, 0.3, 0.02)), 0.16, octave=5)
    song.part("bass", "bass", ins.chip_bass(), 0.6, octave=2)
    song.part("drums", "drums", chip_kit(), 0.7)

    bounce = "R.O.R.O.R.O.5.O."
    song.section(4, "E B C#m A", lead=rest(4), arp="1234" * 4, bass=bounce,
                 drums={"kick": "X.......X.......", "hat": "x.x.x.x.x.x.x.x."})
    song.section(8, "E B C#m A", lead=THEME, arp="1234" * 4, bass=bounce, drums=dict(GROOVE, crash=once(8)))
    song.section(8, "A B G#m C#m A B E E", lead=BRIDGE, arp="1323" * 4, bass="R-.RR-.RR-.R5-O-",
                 drums=dict(GROOVE, crash=once(8)))
    song.section(8, "E B C#m A", lead=THEME, shadow=THEME, arp="1234" * 4, bass=bounce,
                 drums=dict(GROOVE, crash=once(8)))
    return song
