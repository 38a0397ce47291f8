"""Flight track 1, chiptune in E major, 150 BPM: pulse leads, stepped triangle bass, noise drums."""

import instruments as ins
from sequencer import Song, harmonize
from song_kits import beat, chip_kit, rest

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
# A bleepy call-and-answer for the intro, in the lead's register but an octave down.
INTRO = rest(1) + " | B4:2 r:2 B4:2 E5:2 r:4 G#5:4 | " + rest(1) + " | B4:2 r:2 B4:2 F#5:2 r:2 A5:2 B5:4"

GROOVE = {"kick": "X.....x.X.......", "snare": "....X.......X..x", "hat": "x.x.x.x.x.x.x.x."}
ROLL = {"snare": "....X.......XXXX", "kick": "X.....x.X.X.X..."}


def build():
    song = Song(150)
    song.part("lead", "melody", ins.chip_lead("pulse25"), 0.48)
    song.part("shadow", "melody", ins.chip_lead("pulse12"), 0.2, echo=(0.375, 0.3, 1.0))
    song.part("harmony", "melody", ins.chip_lead("pulse12"), 0.24)
    song.part("arp", "arp", ins.voice("pulse12", (0.001, 0.06, 0.3, 0.02)), 0.16, octave=5)
    song.part("bass", "bass", ins.chip_bass(), 0.55, octave=2)
    song.part("drums", "drums", chip_kit(150), 1.0)

    bounce = "R.O.R.O.R.O.5.O."
    song.section(4, "E B C#m A", lead=INTRO, arp="1234" * 4, bass=bounce,
                 drums=beat({"kick": "X.......X.......", "hat": "x.x.x.x.x.x.x.x."}, 4, ROLL, crash=False))
    song.section(8, "E B C#m A", lead=THEME, arp="1234" * 4, bass=bounce, drums=beat(GROOVE, 8, ROLL))
    song.section(8, "A B G#m C#m A B E E", lead=BRIDGE, harmony=harmonize(BRIDGE, "E", -2), arp="1323" * 4,
                 bass="R-.RR-.RR-.R5-O-", drums=beat(GROOVE, 8, ROLL, lift=True))
    song.section(8, "E B C#m A", lead=THEME, shadow=THEME, arp="1234" * 4, bass=bounce, drums=beat(GROOVE, 8, ROLL))
    return song
