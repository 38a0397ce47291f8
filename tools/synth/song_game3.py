"""Flight track 3, orchestral-ish in C minor, 126 BPM: saw strings, brass and timpani."""

import drums as dr
import instruments as ins
from sequencer import Song, harmonize
from song_kits import HOLD, band_kit, beat, rest

THEME = (
    "G4:6 C5:2 Eb5:8 | Eb5:4 C5:4 Ab4:8 | Bb4:6 Eb5:2 G5:8 | F5:4 D5:4 Bb4:8 |"
    "G4:6 C5:2 Eb5:6 F5:2 | G5:6 Ab5:2 G5:4 Eb5:4 | F5:6 Ab5:2 C6:8 | D6:8 B5:4 G5:4"
)
BRIDGE = (
    "C5:16 | D5:16 | Bb4:8 D5:8 | Eb5:8 G5:8 |"
    "Ab5:8 G5:4 F5:4 | F5:8 D5:8 | D5:4 G5:4 B5:8 | D6:8 B5:4 G5:4"
)
FINALE = "G4:6 C5:2 Eb5:8 | Eb5:4 C5:4 Ab4:8 | F5:6 Ab5:2 C6:8 | D6:8 B5:4 G5:4"

MARCH = {"timp": "X.......x.......", "kick": "X.......X.......", "snare": "....x.......x..g"}
ROLL = {"snare": "xgxgxgxgXgXgXXXX", "timp": "X.......x.x.x.x."}


def build():
    song = Song(126, room=0.88)
    kit = dict(band_kit(126), timp=dr.tom(65.0, 0.6))
    song.part("brass", "melody", ins.brass(1000.0), 0.62, echo=(0.5, 0.25, 0.18), verb=0.35)
    song.part("horns", "melody", ins.brass(700.0), 0.3, verb=0.4)
    song.part("ostinato", "arp", ins.voice("saw", (0.005, 0.1, 0.5, 0.06), voices=2, detune=12.0, cutoff=2200.0),
              0.3, octave=4, verb=0.2)
    song.part("strings", "pad", ins.strings(2400.0), 0.32, octave=4, verb=0.45)
    song.part("bass", "bass", ins.saw_bass(250.0, 900.0), 0.38, octave=2)
    song.part("drums", "drums", kit, 0.6, verb=0.2)

    ostinato = "1.1.3.1.4.1.3.1."
    song.section(4, "Cm Cm Ab G", brass=rest(4), ostinato=ostinato, strings=HOLD, bass="R-------R-------",
                 drums=beat({"timp": "X.......x...x.x."}, 4, ROLL, crash=False))
    song.section(8, "Cm Ab Eb Bb Cm Ab Fm G", brass=THEME, ostinato=ostinato, strings=HOLD,
                 bass="R---R---R---R-5-", drums=beat(MARCH, 8))
    song.section(8, "Ab Bb Gm Cm Ab Bb G G", brass=BRIDGE, ostinato="1324" * 4, strings=HOLD,
                 bass="R-------R---5---",
                 drums=beat({"timp": "X...............", "snare": "....x.......x...", "shaker": "x.x.x.x.x.x.x.x."},
                            8, ROLL, lift=True))
    song.section(4, "Cm Ab Fm G", brass=FINALE, horns=harmonize(FINALE, "Cm", -2), ostinato=ostinato,
                 strings=HOLD, bass="R---R---R---R-5-", drums=beat(MARCH, 4, ROLL))
    return song
