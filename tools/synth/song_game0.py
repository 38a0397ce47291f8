"""Flight track 0, synthwave in F# minor, 120 BPM: wide saws, echoing arps, pumping bass."""

import instruments as ins
from sequencer import Song, harmonize
from song_kits import HOLD, band_kit, beat, rest

THEME = (
    "C#5:3 F#5:3 A5:2 G#5:4 F#5:2 E5:2 | F#5:4 E5:2 D5:2 E5:4 F#5:4 | E5:3 A5:3 C#6:2 B5:4 A5:2 G#5:2 |"
    "G#5:8 E5:4 B4:4 | C#5:3 F#5:3 A5:2 G#5:4 F#5:2 E5:2 | F#5:4 A5:4 D6:4 C#6:2 B5:2 |"
    "C#6:6 B5:2 A5:4 E5:4 | G#5:4 F#5:4 E5:4 G#5:4"
)
BRIDGE = (
    "A5:8 F#5:8 | G#5:8 B5:8 | A5:4 G#5:4 F#5:8 | r:8 C#5:4 E5:4 |"
    "F#5:8 D6:8 | B5:8 G#5:8 | E5:4 G#5:4 C#6:8 | B5:4 G#5:4 E5:4 C#5:4"
)

BEAT = {"kick": "X.......X.......", "hat": "x.x.x.x.x.x.x.x.", "ohat": "..............x."}
BACKBEAT = {"snare": "....X.......X...", "clap": "....x.......x..."}
FILL = {"snare": "....X.......XXXX", "tom": "........x.x.....", "lowtom": "............x.x."}


def build():
    song = Song(120, room=0.85)
    song.part("lead", "melody", ins.supersaw_lead(3800.0, glide=0.05), 0.55, echo=(0.75, 0.35, 0.3), verb=0.25)
    song.part("harmony", "melody", ins.supersaw_lead(2400.0), 0.26, verb=0.3)
    song.part("arp", "arp", ins.pluck("pulse25", 3000.0), 0.18, octave=4, echo=(0.75, 0.45, 0.4), duck=0.5)
    song.part("bass", "bass", ins.saw_bass(400.0, 1500.0), 0.5, octave=1, duck=0.6)
    song.part("pad", "pad", ins.warm_pad(1500.0), 0.3, octave=4, duck=0.7, verb=0.3)
    song.part("drums", "drums", band_kit(120), 0.65)
    # The snare sits in its own big room: the gated-80s sound of the style.
    song.part("snares", "drums", band_kit(120), 0.6, verb=0.5)

    arp = "1234" * 4
    octaves = "R.O.R.O.R.O.R.O."
    song.section(4, "F#m D A E", lead=rest(4), arp=arp, pad=HOLD, bass=octaves,
                 drums=beat({"kick": "X.......X.......", "hat": "..x...x...x...x."}, 4, crash=False, lift=True),
                 snares=beat({}, 4, {"snare": "............XXXX"}, crash=False))
    song.section(8, "F#m D A E", lead=THEME, arp=arp, pad=HOLD, bass=octaves, drums=beat(BEAT, 8),
                 snares=beat(BACKBEAT, 8, FILL, crash=False))
    song.section(8, "D E F#m F#m D E C#m C#m", lead=BRIDGE, arp="1.3.4.2.1.3.4.2.", pad=HOLD,
                 bass="R.......R...R...", drums=beat(dict(BEAT, hat="xxxxxxxxxxxxxxxx"), 8, lift=True),
                 snares=beat(BACKBEAT, 8, FILL, crash=False))
    song.section(8, "F#m D A E", lead=THEME, harmony=harmonize(THEME, "F#m", -2), arp=arp, pad=HOLD, bass=octaves,
                 drums=beat(BEAT, 8), snares=beat(BACKBEAT, 8, FILL, crash=False))
    return song
