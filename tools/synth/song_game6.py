"""Flight track 6, uplifting F major, 136 BPM: off-beat bass, bright saws, a soaring lead."""

import instruments as ins
from sequencer import Song, harmonize
from song_kits import HOLD, band_kit, beat, rest

THEME = (
    "A5:4 C6:4 F6:6 E6:2 | E6:4 D6:2 C6:2 G5:8 | F5:2 A5:2 D6:4 C6:4 A5:4 | Bb5:6 A5:2 F5:8 |"
    "A5:4 C6:4 F6:6 G6:2 | G6:4 F6:2 E6:2 C6:8 | D6:4 F6:4 Bb6:4 A6:4 | G6:8 E6:4 C6:4"
)
BRIDGE = (
    "F6:8 D6:8 | E6:8 G6:8 | E6:8 C6:8 | D6:8 A5:8 |"
    "Bb5:4 D6:4 F6:8 | G6:4 E6:4 C6:8 | A6:8 F6:4 C6:4 | F6:4 G6:4 A6:4 C7:4"
)

FOUR = {"kick": "X...X...X...X...", "clap": "....X.......X...", "ohat": "..x...x...x...x.",
        "hat": "x.x.x.x.x.x.x.x."}
BUILD = {"snare": "x.x.x.x.xxxxXXXX", "kick": "X...X...X.X.X..."}


def build():
    song = Song(136, room=0.85)
    song.part("lead", "melody", ins.supersaw_lead(4500.0, glide=0.05), 0.58, echo=(0.75, 0.35, 0.3), verb=0.3)
    song.part("harmony", "melody", ins.supersaw_lead(3000.0), 0.26, verb=0.3)
    song.part("saws", "pad", ins.voice("saw", (0.01, 0.3, 0.6, 0.2), voices=3, detune=16.0, cutoff=2800.0),
              0.3, octave=4, duck=0.7, verb=0.3)
    song.part("arp", "arp", ins.pluck("pulse25", 3500.0), 0.16, octave=5, echo=(0.75, 0.4, 0.35), duck=0.4)
    song.part("bass", "bass", ins.saw_bass(500.0, 1800.0), 0.45, octave=2, duck=0.3)
    song.part("drums", "drums", band_kit(136), 0.65, verb=0.1)

    offbeat = "..R-..R-..R-..R-"
    song.section(4, "F C Dm Bb", lead=rest(4), saws=HOLD, arp="1324" * 4, bass=offbeat,
                 drums=beat({"kick": "X...X...X...X...", "hat": "..x...x...x...x."}, 4, BUILD, crash=False, lift=True))
    song.section(8, "F C Dm Bb F C Bb C", lead=THEME, saws=HOLD, arp="1324" * 4, bass=offbeat, drums=beat(FOUR, 8))
    song.section(8, "Bb C Am Dm Bb C F F", lead=BRIDGE, saws="x.x.x.x.x.x.x.x.", arp="1234" * 4, bass=offbeat,
                 drums=beat(FOUR, 8, BUILD, lift=True))
    song.section(8, "F C Dm Bb F C Bb C", lead=THEME, harmony=harmonize(THEME, "F", -2), saws=HOLD,
                 arp="1324" * 4, bass=offbeat, drums=beat(FOUR, 8, {"clap": "....X.......X.XX"}))
    return song
