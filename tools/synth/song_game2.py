"""Flight track 2, heavy bass in G minor, 140 BPM with a half-time beat and a wobbling bass."""

import instruments as ins
from sequencer import Song
from song_kits import band_kit, beat, rest

THEME = (
    "G5:2 r:2 G5:2 Bb5:2 r:2 A5:2 G5:2 F5:2 | G5:8 r:4 D5:4 | Eb5:2 r:2 Eb5:2 G5:2 r:2 F5:2 Eb5:2 D5:2 |"
    "F5:8 C5:4 D5:4 | G5:2 r:2 G5:2 Bb5:2 r:2 C6:2 Bb5:2 A5:2 | Bb5:4 A5:4 G5:8 |"
    "Bb5:4 G5:4 Eb5:4 G5:4 | A5:4 F5:4 C5:4 A5:4"
)
DROP = rest(4) + " | G5:4 Bb5:4 Eb6:8 | D6:4 C6:4 A5:8 | F#5:4 A5:4 D6:8 | C6:4 A5:4 F#5:4 D5:4"

HALFTIME = {"kick": "X.........X.....", "snare": "........X.......", "hat": "x.x.x.x.x.xgx.x."}
DROP_BEAT = {"kick": "X.........X..x..", "snare": "........X.....g.", "hat": "x.x.x.x.x.xgx.x."}
ROLL = {"snare": "........X.X.XXXX", "tom": "..........x.....", "lowtom": "............x..."}


def build():
    song = Song(140, room=0.75)
    wob = ins.wobble(ins.reese_bass(3000.0), 140.0 / 60.0 * 2.0, 180.0, 2200.0)
    song.part("lead", "melody", ins.voice("square", (0.004, 0.1, 0.6, 0.08), cutoff=2600.0, vib=(5.0, 0.2, 0.2)),
              0.5, echo=(0.5, 0.3, 0.3), verb=0.2)
    song.part("wobble", "bass", wob, 0.42, octave=1, duck=0.4)
    song.part("sub", "bass", ins.sub_bass(), 0.42, octave=1)
    song.part("stab", "pad", ins.voice("saw", (0.003, 0.15, 0.0, 0.08), voices=3, detune=20.0, cutoff=2000.0),
              0.6, octave=4, echo=(0.75, 0.3, 0.35), verb=0.3)
    song.part("drums", "drums", band_kit(140), 0.75, verb=0.08)

    stabs = "x.......x.....x."
    song.section(4, "Gm Gm Eb F", lead=rest(4), sub="R-------R-------", stab=stabs,
                 drums=beat({"kick": "X.........X.....", "hat": "x.x.x.x.x.x.x.x."}, 4, ROLL, crash=False, lift=True))
    song.section(8, "Gm Gm Eb F", lead=THEME, wobble="R-------R---O-5-", sub="R-------R-------", stab=stabs,
                 drums=beat(HALFTIME, 8, ROLL))
    song.section(8, "Cm Cm Gm Gm Eb F D D", lead=DROP, wobble="R-----R-R---O---", sub="R-----R-R-------",
                 drums=beat(DROP_BEAT, 8, ROLL, lift=True))
    song.section(8, "Gm Gm Eb F", lead=THEME, wobble="R-------R---O-5-", sub="R-------R-------", stab=stabs,
                 drums=beat(HALFTIME, 8, ROLL))
    return song
