"""Tests for the synthesizer: run with `python3 -m unittest discover tools/synth`."""

import io
import math
import sys
import tempfile
import unittest
from contextlib import redirect_stderr
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import audio_io  # noqa: E402
import catalog  # noqa: E402
import fx  # noqa: E402
import instruments  # noqa: E402
import loudness  # noqa: E402
import make_audio  # noqa: E402
import osc  # noqa: E402
import sequencer  # noqa: E402
import song_kits  # noqa: E402
from osc import RATE, SynthError  # noqa: E402


class NoteNames(unittest.TestCase):
    def test_names(self):
        cases = [("C4", 60), ("A4", 69), ("F#2", 42), ("Bb5", 82), ("c-1", 0), ("E#3", 53)]
        for name, midi in cases:
            with self.subTest(name=name):
                self.assertEqual(osc.note_midi(name), midi)

    def test_bad_names(self):
        for name in ["", "H4", "C", "C#x", "4C"]:
            with self.subTest(name=name), self.assertRaises(SynthError):
                osc.note_midi(name)


class Patterns(unittest.TestCase):
    def test_melody_events_and_sticky_lengths(self):
        events = sequencer.parse_melody("C4:4 D4 r:4 E4:2 F4", 16)
        self.assertEqual(events, [(0, 4, 60), (4, 4, 62), (12, 2, 64), (14, 2, 65)])

    def test_melody_must_fill_its_section(self):
        cases = ["C4:4 D4:4", "C4:16 D4:2", "C4:x", "C4:0 D4:16"]
        for text in cases:
            with self.subTest(text=text), self.assertRaises(SynthError):
                sequencer.parse_melody(text, 16)

    def test_bass_cells_follow_the_chord(self):
        chords = sequencer.chord_timeline("Am7", 1)
        cases = [("R", 45), ("O", 57), ("3", 48), ("5", 52), ("7", 55)]
        for cell, midi in cases:
            with self.subTest(cell=cell):
                self.assertEqual(sequencer.bass_events(cell + "." * 15, chords, 2, 16), [(0, 1, midi)])

    def test_holds_and_rests(self):
        chords = sequencer.chord_timeline("C", 1)
        events = sequencer.bass_events("R--.O-..", chords, 3, 16)
        self.assertEqual(events, [(0, 3, 48), (4, 2, 60), (8, 3, 48), (12, 2, 60)])

    def test_arp_picks_chord_tones_from_the_bottom(self):
        chords = sequencer.chord_timeline("G", 1)
        events = sequencer.arp_events("1234", chords, 4, 4)
        self.assertEqual([m for _, _, m in events], [67, 71, 74, 79])

    def test_split_bar_chords_and_held_pads(self):
        chords = sequencer.chord_timeline("Am,G", 1)
        self.assertEqual(chords, [(0, 8, "Am"), (8, 8, "G")])
        pads = sequencer.pad_events("x" + "-" * 15, chords, 4, 16)
        self.assertEqual(pads, [(0, 8, (69, 72, 76)), (8, 8, (67, 71, 74))])

    def test_bad_pattern_cells(self):
        chords = sequencer.chord_timeline("C", 1)
        cases = [
            (sequencer.bass_events, "R.X."),
            (sequencer.arp_events, "15.."),
            (sequencer.pad_events, "x.o."),
        ]
        for fn, pattern in cases:
            with self.subTest(pattern=pattern), self.assertRaises(SynthError):
                fn(pattern, chords, 3, 16)

    def test_harmony_stays_in_key(self):
        cases = [
            ("A4:2 D5:4 r:4 F#5", "D", -2, "F#4:2 B4:4 r:4 D5"),
            ("C#5:3 E#5", "F#m", -2, "A4:3 C#5"),
            ("E5 G#5 C6", "Am", 2, "G5 B5 E6"),
            ("C4 B4", "C", -7, "C3 B3"),
        ]
        for text, key, degrees, want in cases:
            with self.subTest(text=text, key=key):
                self.assertEqual(sequencer.harmonize(text, key, degrees), want)
        with self.assertRaises(SynthError):
            sequencer.harmonize("C4", "C7", 2)

    def test_section_drums(self):
        lanes = song_kits.beat({"kick": "x..."}, 2, {"snare": "xxxx"}, lift=True)
        self.assertEqual(lanes["kick"], "x..." * 8)
        self.assertEqual(lanes["snare"], "." * 16 + "xxxx" * 4)
        self.assertEqual(lanes["crash"], "X" + "." * 31)
        self.assertEqual(lanes["riser"], "." * 16 + "x" + "." * 15)

    def test_bad_chords(self):
        for text in ["", "Cx", "C,D,E", "Q"]:
            with self.subTest(text=text), self.assertRaises(SynthError):
                sequencer.chord_timeline(text, 1)


class Effects(unittest.TestCase):
    def test_circular_echo_wraps_onto_the_start(self):
        x = [0.0] * 100
        x[90] = 1.0
        y = fx.echo(x, 20 / RATE, 0.5, 1.0, circular=True)
        self.assertEqual(len(y), 100)
        self.assertAlmostEqual(y[10], 0.5)
        self.assertAlmostEqual(y[30], 0.25)

    def test_plain_echo_rings_out_past_the_end(self):
        x = [1.0] + [0.0] * 9
        y = fx.echo(x, 5 / RATE, 0.5, 1.0, tail=20 / RATE)
        self.assertEqual(len(y), 30)
        self.assertAlmostEqual(y[15], 0.125)

    def test_filters_keep_their_band(self):
        n = RATE // 4
        cases = [
            ("low", 100.0, 4000.0),
            ("high", 4000.0, 100.0),
        ]
        for mode, kept, cut in cases:
            with self.subTest(mode=mode):
                passed = fx.svf(osc.sine(kept, n), 1000.0, 0.7, mode)[n // 2:]
                stopped = fx.svf(osc.sine(cut, n), 1000.0, 0.7, mode)[n // 2:]
                self.assertGreater(fx.peak(passed), 0.9)
                self.assertLess(fx.peak(stopped), 0.1)

    def test_finished_effect_is_clean(self):
        rng_signal = fx.mix((osc.saw(220.0, RATE // 2), 1.0), ([0.3] * (RATE // 2), 1.0), ([0.0] * RATE, 1.0))
        y = fx.finish_effect(rng_signal, -1.0)
        self.assertEqual(y[0], 0.0)
        self.assertAlmostEqual(y[-1], 0.0, places=6)
        self.assertAlmostEqual(20 * math.log10(fx.peak(y)), -1.0, places=6)
        self.assertLess(len(y), RATE)
        self.assertLess(abs(sum(y) / len(y)), 0.01)

    def test_legato_note_slides_in_from_the_one_before(self):
        play = instruments.voice("sine", (0.001, 0.0, 1.0, 0.01), glide=0.1)

        def crossings(x):
            return sum(1 for a, b in zip(x, x[1:]) if a < 0.0 <= b)

        slid = play(69, 0.3, slide_from=57)
        start, settled = slid[: RATE // 50], slid[RATE // 5: RATE // 5 + RATE // 50]
        self.assertLess(crossings(start), crossings(settled) - 2)
        self.assertAlmostEqual(crossings(play(69, 0.3)[: RATE // 50]), crossings(settled), delta=1)

    def test_bad_settings(self):
        cases = [
            lambda: fx.echo([0.0] * 10, 0.1, 1.0, 0.5),
            lambda: fx.echo([0.0] * 10, 0.0, 0.5, 0.5),
            lambda: fx.svf([0.0] * 10, 1000.0, 0.7, "notch"),
            lambda: fx.normalize([0.0] * 10, -1.0),
            lambda: osc.sine([440.0] * 5, 10),
            lambda: instruments.voice(wave="banjo"),
        ]
        for i, fn in enumerate(cases):
            with self.subTest(case=i), self.assertRaises(SynthError):
                fn()


class Loudness(unittest.TestCase):
    def sine(self, peak, seconds=3.0, hz=997.0, rate=RATE):
        return [peak * math.sin(2 * math.pi * hz * i / rate) for i in range(int(seconds * rate))]

    def test_a_sine_reads_as_its_mean_square(self):
        # BS.1770's check, at the rate its filters are specified for: a 997 Hz sine on one
        # channel at full scale reads -3.01 LUFS.
        for peak_db in (0.0, -20.0):
            got = loudness.integrated(self.sine(10 ** (peak_db / 20), rate=48000), 48000)
            self.assertAlmostEqual(got, peak_db - 3.01, delta=0.05)

    def test_silence_under_the_gate_is_left_out(self):
        signal = self.sine(0.1, seconds=10) + [0.0] * (10 * RATE)
        self.assertAlmostEqual(loudness.integrated(signal, RATE),
                               loudness.integrated(self.sine(0.1, seconds=10), RATE), delta=0.1)

    def test_tracks_are_levelled_to_one_loudness_or_refused(self):
        for peak in (0.05, 0.3):
            out = catalog.levelled(self.sine(peak), -20.0)
            self.assertAlmostEqual(loudness.integrated(out, RATE), -20.0, delta=0.05)
        with self.assertRaises(SynthError):
            catalog.levelled(self.sine(0.1), -1.0)


class Loops(unittest.TestCase):
    def song(self):
        song = sequencer.Song(150)
        lead = instruments.voice("saw", (0.01, 0.05, 0.8, 0.4), cutoff=2000.0)
        song.part("lead", "melody", lead, 1.0, echo=(0.5, 0.4, 0.4))
        song.section(2, "C", lead="C4:8 E4:8 G4:8 C5:8")
        return song

    def test_tail_of_the_last_note_wraps_onto_the_start(self):
        x = self.song().render(-3.0)
        self.assertEqual(len(x), int(round(2 * 16 * RATE * 60 / 150 / 4)))
        self.assertGreater(fx.peak(x[:200]), 0.01)
        typical = sorted(abs(x[i + 1] - x[i]) for i in range(len(x) - 1))[len(x) // 2]
        self.assertLess(abs(x[0] - x[-1]), 4 * typical + 1e-4)

    def test_song_errors(self):
        song = self.song()
        cases = [
            lambda: song.section(1, "C", drums={"kick": "x"}),
            lambda: song.part("x", "choir", None, 1.0),
            lambda: sequencer.Song(300),
            lambda: sequencer.Song(120).render(-3.0),
        ]
        for i, fn in enumerate(cases):
            with self.subTest(case=i), self.assertRaises(SynthError):
                fn()


class Catalogue(unittest.TestCase):
    def test_music_tempo_and_length(self):
        for entry in catalog.ENTRIES:
            if not entry.music:
                continue
            with self.subTest(name=entry.name):
                song = entry.build()
                self.assertTrue(110 <= song.bpm <= 160)
                self.assertTrue(40.0 <= song.seconds <= 70.0, song.seconds)

    def test_every_game_source_has_one_file(self):
        sources = [e.source for e in catalog.ENTRIES if e.source.startswith("as_")]
        self.assertEqual(len(sources), len(set(sources)))
        self.assertEqual(sorted(s for s in sources if s.startswith("as_game")),
                         [f"as_game[{i}]" for i in range(7)])

    def test_effects_are_deterministic_and_at_level(self):
        for name in ["get_coin", "mon_die", "click"]:
            with self.subTest(name=name):
                entry = catalog.find([name])[0]
                first = entry.render()
                self.assertEqual(first, entry.render())
                self.assertAlmostEqual(fx.peak(first), 10 ** (catalog.EFFECT_PEAK_DB / 20), places=6)

    def test_siren_is_no_louder_than_the_effects_around_it(self):
        def rms_db(signal):
            return 10 * math.log10(sum(v * v for v in signal) / len(signal))

        siren = rms_db(catalog.find(["alert_big"])[0].render())
        others = [rms_db(e.render()) for e in catalog.find(["meteor", "get_coin", "get_item", "mon_die"])]
        self.assertLessEqual(siren, max(others))
        self.assertGreaterEqual(siren, min(others) - 3)

    def test_unknown_sound_is_a_clear_error(self):
        err = io.StringIO()
        with tempfile.TemporaryDirectory() as out, redirect_stderr(err):
            self.assertEqual(make_audio.main(["--out", out, "--only", "nope"]), 1)
        self.assertIn("unknown sound nope", err.getvalue())

    def test_pcm_refuses_clipping(self):
        with self.assertRaises(SynthError):
            audio_io.to_pcm([0.5, 1.2])


if __name__ == "__main__":
    unittest.main()
