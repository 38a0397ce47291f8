"""A tiny pattern sequencer for Aerolane's music loops.

A song is a row of sections; each section names its chords (one per bar, "Am,G"
splits a bar in two) and what every part plays over them:

- melody parts take note text, "E5:2 G5 r:4 A5:8": a note or rest ("r") with an
  optional length in sixteenth steps, which carries on to the following notes;
- bass parts take a step pattern over the chords: R root, 3 third, 5 fifth,
  7 seventh, O root an octave up, '-' holds the previous note, '.' is silence;
- arp parts take the same kind of pattern with 1-4 picking the chord's tones
  from the bottom;
- pad parts take a step pattern of 'x' (chord sounds), '-' (held) and '.';
- drum parts take a lane per drum, 'X' accent, 'x' hit, 'g' ghost, '.' nothing.

Every pattern repeats to fill its section. The whole song renders as a loop: note
tails and echoes that run past the end wrap round onto the start, so the last bar
flows straight into the first.
"""

import fx
from osc import RATE, SynthError, note_midi

STEPS_PER_BAR = 16

_CHORD_SHAPES = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11),
    "sus2": (0, 2, 7),
    "sus4": (0, 5, 7),
    "dim": (0, 3, 6),
    "5": (0, 7, 12),
    "add9": (0, 4, 7, 14),
}
_DRUM_VELOCITY = {"X": 1.0, "x": 0.75, "g": 0.35}
_ACCENTS = (1.0, 0.8, 0.9, 0.8)


def parse_chord(symbol):
    """'F#m7' -> (root pitch class, intervals)."""
    if not symbol:
        raise SynthError("empty chord symbol")
    name = symbol[0]
    rest = symbol[1:]
    if rest[:1] in ("#", "b"):
        name += rest[0]
        rest = rest[1:]
    if rest not in _CHORD_SHAPES:
        raise SynthError(f"unknown chord quality in {symbol!r}")
    return note_midi(name + "0") % 12, _CHORD_SHAPES[rest]


def chord_tones(symbol, octave):
    """The chord's notes as MIDI numbers, with its root in the given octave."""
    root, shape = parse_chord(symbol)
    base = 12 * (octave + 1) + root
    return [base + i for i in shape]


def chord_timeline(text, bars):
    """Chord text to a list of (start step, length, symbol), repeated to fill bars."""
    per_bar = text.split()
    if not per_bar:
        raise SynthError("a section needs chords")
    out = []
    for bar in range(bars):
        pieces = per_bar[bar % len(per_bar)].split(",")
        length = STEPS_PER_BAR // len(pieces)
        if length * len(pieces) != STEPS_PER_BAR:
            raise SynthError(f"cannot split a bar into {len(pieces)} chords")
        for k, symbol in enumerate(pieces):
            parse_chord(symbol)
            out.append((bar * STEPS_PER_BAR + k * length, length, symbol))
    return out


def chord_at(chords, step):
    for start, length, symbol in chords:
        if start <= step < start + length:
            return symbol
    raise SynthError(f"no chord at step {step}")


def harmonize(text, key, degrees):
    """The melody moved by scale degrees inside a key ("D" major, "F#m" natural minor),
    so -2 gives the harmony a third below. Notes outside the scale keep their offset."""
    root, shape = parse_chord(key)
    if shape not in (_CHORD_SHAPES[""], _CHORD_SHAPES["m"]):
        raise SynthError(f"harmony key must be major or minor, not {key!r}")
    steps = (0, 2, 4, 5, 7, 9, 11) if shape == _CHORD_SHAPES[""] else (0, 2, 3, 5, 7, 8, 10)
    names = ("C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B")
    out = []
    for token in text.replace("|", " ").split():
        name, colon, size = token.partition(":")
        if name == "r":
            out.append(token)
            continue
        midi = note_midi(name)
        # A note outside the key (a raised leading tone, say) moves with the scale note above it.
        raise_by = 0 if (midi - root) % 12 in steps else 1
        octave, offset = divmod(midi + raise_by - root, 12)
        degree = 7 * octave + steps.index(offset) + degrees
        m = 12 * (degree // 7) + root + steps[degree % 7] - raise_by
        out.append(f"{names[m % 12]}{m // 12 - 1}{colon}{size}")
    return " ".join(out)


def parse_melody(text, total_steps):
    """Note text to events (step, length, midi). Its length must match the section."""
    events = []
    step = 0
    length = 2
    for token in text.replace("|", " ").split():
        name, _, size = token.partition(":")
        if size:
            try:
                length = int(size)
            except ValueError:
                raise SynthError(f"bad note length in {token!r}") from None
            if length < 1:
                raise SynthError(f"note length must be positive in {token!r}")
        if name != "r":
            events.append((step, length, note_midi(name)))
        step += length
    if step != total_steps:
        raise SynthError(f"melody lasts {step} steps but its section has {total_steps}: {text[:40]!r}...")
    return events


def _pattern_steps(pattern, total_steps):
    cells = pattern.replace(" ", "").replace("|", "")
    if not cells:
        raise SynthError("empty pattern")
    return [cells[i % len(cells)] for i in range(total_steps)]


def _held_events(cells, pick):
    """Turns pattern cells into (step, length, value); '-' lengthens the note before it."""
    events = []
    for step, cell in enumerate(cells):
        if cell == "-":
            if events and events[-1][0] + events[-1][1] == step:
                s, n, v = events[-1]
                events[-1] = (s, n + 1, v)
        elif cell != ".":
            events.append((step, 1, pick(cell, step)))
    return events


def bass_events(pattern, chords, octave, total_steps):
    def pick(cell, step):
        tones = chord_tones(chord_at(chords, step), octave)
        if cell == "R":
            return tones[0]
        if cell == "O":
            return tones[0] + 12
        if cell == "3":
            return tones[1]
        if cell == "5":
            return tones[0] + 7
        if cell == "7":
            return tones[3] if len(tones) > 3 else tones[0] + 10
        raise SynthError(f"bass pattern cell {cell!r} is not one of R O 3 5 7 - .")

    return _held_events(_pattern_steps(pattern, total_steps), pick)


def arp_events(pattern, chords, octave, total_steps):
    def pick(cell, step):
        tones = chord_tones(chord_at(chords, step), octave)
        tones = tones + [t + 12 for t in tones]
        if cell not in "1234":
            raise SynthError(f"arp pattern cell {cell!r} is not one of 1 2 3 4 - .")
        return tones[int(cell) - 1]

    return _held_events(_pattern_steps(pattern, total_steps), pick)


def pad_events(pattern, chords, octave, total_steps):
    def pick(cell, step):
        if cell != "x":
            raise SynthError(f"pad pattern cell {cell!r} is not one of x - .")
        return tuple(chord_tones(chord_at(chords, step), octave))

    events = _held_events(_pattern_steps(pattern, total_steps), pick)
    # A held pad chord stops where the harmony changes.
    split = []
    for step, length, _ in events:
        s = step
        while s < step + length:
            symbol = chord_at(chords, s)
            end = s
            while end < step + length and chord_at(chords, end) == symbol:
                end += 1
            split.append((s, end - s, tuple(chord_tones(symbol, octave))))
            s = end
    return split


def drum_events(lanes, kit, total_steps):
    events = []
    for lane, pattern in lanes.items():
        if lane not in kit:
            raise SynthError(f"drum lane {lane!r} has no drum in the kit")
        for step, cell in enumerate(_pattern_steps(pattern, total_steps)):
            if cell == ".":
                continue
            if cell not in _DRUM_VELOCITY:
                raise SynthError(f"drum cell {cell!r} is not one of X x g .")
            events.append((step, 1, (lane, _DRUM_VELOCITY[cell])))
    return events


class Part:
    """One instrument of a song: its kind, how it sounds and how loud it sits."""

    KINDS = ("melody", "bass", "arp", "pad", "drums")

    def __init__(self, kind, voice, gain, octave=4, echo=None, duck=0.0, transpose=0, verb=0.0):
        if kind not in self.KINDS:
            raise SynthError(f"part kind must be one of {self.KINDS}, not {kind!r}")
        self.kind = kind
        self.voice = voice
        self.gain = gain
        self.octave = octave
        self.echo = echo
        self.duck = duck
        self.transpose = transpose
        self.verb = verb
        self.events = []


class Song:
    def __init__(self, bpm, duck_lane="kick", room=0.8):
        if not 60 <= bpm <= 200:
            raise SynthError(f"tempo {bpm} BPM is out of range")
        self.bpm = bpm
        self.room = room
        self.bars = 0
        self.parts = {}
        self.duck_lane = duck_lane

    @property
    def step_samples(self):
        return RATE * 60.0 / self.bpm / 4.0

    @property
    def seconds(self):
        return self.bars * STEPS_PER_BAR * self.step_samples / RATE

    def part(self, name, kind, voice, gain, **options):
        self.parts[name] = Part(kind, voice, gain, **options)

    def section(self, bars, chords, **content):
        """Appends bars of music; content maps part names to what they play."""
        total = bars * STEPS_PER_BAR
        timeline = chord_timeline(chords, bars)
        offset = self.bars * STEPS_PER_BAR
        for name, what in content.items():
            if name not in self.parts:
                raise SynthError(f"section plays part {name!r}, which the song does not have")
            part = self.parts[name]
            if part.kind == "melody":
                events = parse_melody(what, total)
            elif part.kind == "bass":
                events = bass_events(what, timeline, part.octave, total)
            elif part.kind == "arp":
                events = arp_events(what, timeline, part.octave, total)
            elif part.kind == "pad":
                events = pad_events(what, timeline, part.octave, total)
            else:
                events = drum_events(what, part.voice, total)
            part.events.extend((offset + s, n, v) for s, n, v in events)
        self.bars += bars

    def _render_part(self, part, length):
        buf = [0.0] * length
        cache = {}
        sps = self.step_samples
        glides = part.kind == "melody" and getattr(part.voice, "glide", 0.0) > 0.0
        previous = None
        for step, steps, value in part.events:
            gain = 1.0
            if part.kind == "drums":
                lane, vel = value
                key = value
                if key not in cache:
                    cache[key] = fx.fade(part.voice[lane](vel), 0.0, 0.005)
            else:
                if isinstance(value, tuple):
                    value = tuple(v + part.transpose for v in value)
                else:
                    value += part.transpose
                # Notes on the beat lean in a little harder than the ones between.
                gain = _ACCENTS[step % len(_ACCENTS)]
                slide = previous[1] if glides and previous and previous[0] == step else None
                previous = (step + steps, value)
                key = (value, steps, slide)
                if key not in cache:
                    kw = {"slide_from": slide} if slide is not None else {}
                    # A soft end on every note, so a decay cut short never ticks.
                    cache[key] = fx.fade(part.voice(value, steps * sps / RATE, **kw), 0.0, 0.005)
            fx.add(buf, cache[key], int(round(step * sps)), gain, circular=True)
        if part.echo:
            beats, feedback, wet = part.echo
            buf = fx.echo(buf, beats * 60.0 / self.bpm, feedback, wet, circular=True)
        return buf

    def _duck_curve(self, length):
        """Gain that dips after every kick, the pumping feel of dance tracks."""
        amount = [0.0] * length
        release = int(RATE * 60.0 / self.bpm * 0.45)
        for part in self.parts.values():
            if part.kind != "drums":
                continue
            for step, _, (lane, _vel) in part.events:
                if lane != self.duck_lane:
                    continue
                start = int(round(step * self.step_samples))
                for i in range(release):
                    a = (1.0 - i / release) ** 2
                    j = (start + i) % length
                    if a > amount[j]:
                        amount[j] = a
        return amount

    def render(self, peak_db):
        if not self.bars:
            raise SynthError("the song has no sections")
        length = int(round(self.bars * STEPS_PER_BAR * self.step_samples))
        out = [0.0] * length
        send = [0.0] * length
        duck = None
        for part in self.parts.values():
            if not part.events:
                continue
            buf = self._render_part(part, length)
            if part.duck:
                if duck is None:
                    duck = self._duck_curve(length)
                buf = [v * (1.0 - part.duck * d) for v, d in zip(buf, duck)]
            fx.add(out, buf, 0, part.gain)
            if part.verb:
                fx.add(send, buf, 0, part.gain * part.verb)
        if any(send):
            fx.add(out, fx.reverb(send, self.room, 0.4, circular=True), 0, 1.0)
        out = fx.remove_dc(out)
        out = fx.soft_clip(fx.normalize(out, 0.0), 1.2)
        return fx.normalize(out, peak_db)
