"""Flight track 3, orchestral-ish in C minor, 126 BPM: saw strings, brass and timpani."""

import drums as dr
import instruments as ins
from sequencer import Song
from song_kits import band_kit, once, rest

THEME = (
    "G4:6 C5:2 Eb5:8 | Eb5:4 C5:4 Ab4:8 | Bb4:6 Eb5:2 G5:8 | F5:4 D5:4 Bb4:8 |"
    "G4:6 C5:2 Eb5:6 F5:2 | G5:6 Ab5:2 G5:4 Eb5:4 | F5:6 Ab5:2 C6:8 | D6:8 B5:4 G5:4"
)
BRIDGE = (
    "C5:16 | D5:16 | Bb4:8 D5:8 | Eb5:8 G5:8 |"
    "Ab5:8 G5:4 F5:4 | F5:8 D5:8 | D5:4 G5:4 B5:8 | D6:8 B5:4 G5:4"
)
FINALE = "G4:6 C5:2 Eb5:8 | Eb5:4 C5:4 Ab4:8 | F5:6 Ab5:2 C6:8 | D6:8 B5:4 G5:4"


def build():
    song = Song(126)
    kit = dict(band_kit(), timp=dr.tom(65.0, 0.6))
    song.part("brass", "melody", ins.brass(1000.0), 0.5, echo=(0.5, 0.25, 0.2))
    song.part("ostinato", "arp", ins.voice("saw", (0.005, 0.1, 0.5, 0.06), voices=2, detune=12.0, cutoff=2200.0),
              0.3, octave=4)
    song.part("strings", "pad", ins.strings(2400.0), 0.3, octave=4)
    song.part("bass", "bass", ins.saw_bass(250.0, 900.0), 0.5, octave=2)
    song.part("drums", "drums", kit, 0.6)

    ostinato = "1.1.3.1.4.1.3.1."
    song.section(4, "Cm Cm Ab G", brass=rest(4), ostinato=ostinato, strings="x", bass="R-------R-------",
                 drums={"timp": "X.......x...x.x."})
    song.section(8, "Cm Ab Eb Bb Cm Ab Fm G", brass=THEME, ostinato=ostinato, strings="x",
                 bass="R---R---R---R-5-",
                 drums={"timp": "X.......x.......", "kick": "X.......X.......", "snare": "....x.......x..g",
                        "crash": once(8)})
    song.section(8, "Ab Bb Gm Cm Ab Bb G G", brass=BRIDGE, ostinato="1324" * 4, strings="x",
                 bass="R-------R---5---",
                 drums={"timp": "X...............", "snare": "....x.......xggg", "shaker": "x.x.x.x.x.x.x.x.",
                        "crash": once(8)})
    song.section(4, "Cm Ab Fm G", brass=FINALE, ostinato=ostinato, strings="x", bass="R---R---R---R-5-",
                 drums={"timp": "X.......x...x.x.", "kick": "X.......X.......", "snare": "....x.......x.gg",
                        "crash": once(4)})
    return song
