"""Main menu theme, D major, 112 BPM: a heroic tune taken at an easy pace."""

import instruments as ins
from sequencer import Song, harmonize
from song_kits import HOLD, band_kit, beat, rest

THEME = (
    "A4:2 D5:4 E5:2 F#5:6 E5:2 | E5:4 C#5:4 A4:8 | B4:2 D5:4 F#5:2 B5:6 A5:2 | G5:4 F#5:2 E5:2 D5:8 |"
    "A4:2 D5:4 E5:2 F#5:6 A5:2 | A5:4 G5:2 F#5:2 E5:8 | D5:2 E5:2 F#5:4 G5:2 F#5:2 E5:4 | C#5:4 E5:4 A5:8"
)
BRIDGE = (
    "F#5:6 D5:2 B4:8 | D5:6 B4:2 G4:8 | A4:4 D5:4 F#5:4 A5:4 | G5:4 F#5:4 E5:8 |"
    "F#5:6 D5:2 B4:8 | B4:4 D5:4 G5:8 | G5:4 F#5:4 E5:4 G5:4 | A5:8 r:4 E5:2 F#5:2"
)
REPRISE = "A4:2 D5:4 E5:2 F#5:6 E5:2 | E5:4 C#5:4 A4:8 | B5:4 A5:2 G5:2 F#5:4 E5:4 | E5:8 C#5:4 A4:4"
# The intro hums the hook's opening on the bells, so the theme is already familiar.
INTRO_BELLS = rest(2) + " | A5:2 D6:4 E6:2 F#6:8 | E6:4 C#6:4 A5:8"

GROOVE = {
    "kick": "X.......x.x.....",
    "snare": "....x.......x...",
    "hat": "x.x.x.x.x.x.x.xx",
}
TURN = {"snare": "....x.......x.xx", "tom": "..........x.x...", "lowtom": "..............x."}


def build():
    song = Song(112, room=0.82)
    song.part("lead", "melody", ins.layered((ins.brass(1100.0), 0.8), (ins.chip_lead("square"), 0.25)), 0.7,
              echo=(0.75, 0.3, 0.22), verb=0.3)
    song.part("harmony", "melody", ins.brass(800.0), 0.32, verb=0.4)
    song.part("hook", "melody", ins.pluck("pulse25", 3200.0), 0.3, echo=(0.75, 0.35, 0.35), verb=0.3)
    song.part("bells", "arp", ins.pluck("pulse25", 2800.0), 0.26, octave=5, echo=(0.5, 0.35, 0.3), verb=0.25)
    song.part("bass", "bass", ins.saw_bass(300.0, 1200.0), 0.42, octave=2)
    song.part("pad", "pad", ins.warm_pad(1200.0), 0.3, octave=4, verb=0.35)
    song.part("drums", "drums", band_kit(112), 0.6, verb=0.1)

    arp = "1.3.4.3.2.3.4.3."
    bounce = "R--.R-.RR--.5-O-"
    song.section(4, "D A Bm G", hook=INTRO_BELLS, bells=arp, pad=HOLD, bass="R-------R---5---",
                 drums=beat({"kick": "X...............", "hat": "..x...x...x...x."}, 4, TURN, crash=False))
    song.section(8, "D A Bm G D A G A", lead=THEME, bells=arp, pad=HOLD, bass=bounce, drums=beat(GROOVE, 8, TURN))
    song.section(8, "Bm G D A Bm G Em A", lead=BRIDGE, bells="1...3...4...3...", pad=HOLD,
                 bass="R-------R---5---",
                 drums=beat({"kick": "X.......X.......", "snare": "....x.......x...", "shaker": "x.xxx.xxx.xxx.xx"},
                            8, TURN, lift=True))
    song.section(4, "D A G A", lead=REPRISE, harmony=harmonize(REPRISE, "D", -2), bells=arp, pad=HOLD,
                 bass=bounce, drums=beat(GROOVE, 4, TURN))
    return song
