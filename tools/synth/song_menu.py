"""Main menu theme, D major, 112 BPM: a heroic tune taken at an easy pace."""

import instruments as ins
from sequencer import Song
from song_kits import band_kit, once, rest

THEME = (
    "A4:2 D5:4 E5:2 F#5:6 E5:2 | E5:4 C#5:4 A4:8 | B4:2 D5:4 F#5:2 B5:6 A5:2 | G5:4 F#5:2 E5:2 D5:8 |"
    "A4:2 D5:4 E5:2 F#5:6 A5:2 | A5:4 G5:2 F#5:2 E5:8 | D5:2 E5:2 F#5:4 G5:2 F#5:2 E5:4 | C#5:4 E5:4 A5:8"
)
BRIDGE = (
    "F#5:6 D5:2 B4:8 | D5:6 B4:2 G4:8 | A4:4 D5:4 F#5:4 A5:4 | G5:4 F#5:4 E5:8 |"
    "F#5:6 D5:2 B4:8 | B4:4 D5:4 G5:8 | G5:4 F#5:4 E5:4 G5:4 | A5:8 r:4 E5:2 F#5:2"
)
REPRISE = "A4:2 D5:4 E5:2 F#5:6 E5:2 | E5:4 C#5:4 A4:8 | B5:4 A5:2 G5:2 F#5:4 E5:4 | E5:8 C#5:4 A4:4"

GROOVE = {
    "kick": "X.......x.x.....",
    "snare": "....x.......x...",
    "hat": "x.x.x.x.x.x.x.xx",
}


def build():
    song = Song(112)
    song.part("lead", "melody", ins.layered((ins.brass(1100.0), 0.8), (ins.chip_lead("square"), 0.25)), 0.55,
              echo=(0.75, 0.3, 0.25))
    song.part("bells", "arp", ins.pluck("pulse25", 2800.0), 0.22, octave=5, echo=(0.5, 0.35, 0.3))
    song.part("bass", "bass", ins.saw_bass(300.0, 1200.0), 0.55, octave=2)
    song.part("pad", "pad", ins.warm_pad(1200.0), 0.3, octave=4)
    song.part("drums", "drums", band_kit(), 0.6)

    arp = "1.3.4.3.2.3.4.3."
    song.section(4, "D A Bm G", lead=rest(4), bells=arp, pad="x", bass="R-------R---5---",
                 drums={"kick": "X...............", "hat": "..x...x...x...x."})
    song.section(8, "D A Bm G D A G A", lead=THEME, bells=arp, pad="x", bass="R--.R-.RR--.5-O-",
                 drums=dict(GROOVE, crash=once(8)))
    song.section(8, "Bm G D A Bm G Em A", lead=BRIDGE, bells="1...3...4...3...", pad="x",
                 bass="R-------R---5---", drums={"kick": "X.......X.......", "snare": "....x.......x...",
                                                 "shaker": "x.xxx.xxx.xxx.xx", "crash": once(8)})
    song.section(4, "D A G A", lead=REPRISE, bells=arp, pad="x", bass="R--.R-.RR--.5-O-",
                 drums=dict(GROOVE, crash=once(4), tom="............x.xx"))
    return song
