"""How the scores are written. Time is counted in quavers, and "|" ends a bar.

A piece is a run of sections. A section has chords ("Dm Bb Gm,A F/C": a word a bar, a comma to share one),
a dynamic from 0 to 1 (a pair for a crescendo) and parts, each made by one of the functions below.
"""
import re
from collections import defaultdict, namedtuple
from itertools import cycle

from orchestra import ORCHESTRA

Note = namedtuple("Note", "start length key force")
Chord = namedtuple("Chord", "start length root intervals bass")

QUALITIES = {"": (0, 4, 7), "m": (0, 3, 7), "sus": (0, 5, 7), "dim": (0, 3, 6), "7": (0, 4, 7, 10),
             "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11)}
STROKES = {"X": 1.1, "x": 0.85, "o": 0.6}


def _pitch_class(name):
    return "C D EF G A B".index(name[0]) + name[1:].count("#") - name[1:].count("b")


def _parse_chords(text, bar):
    for number, word in enumerate(text.split()):
        names = word.split(",")
        length = bar / len(names)
        for index, name in enumerate(names):
            root, quality, bass = re.fullmatch(r"([A-G][#b]?)(\w*)(?:/(.+))?", name).groups()
            yield Chord(number * bar + index * length, length, _pitch_class(root), QUALITIES[quality],
                        _pitch_class(bass or root))


def _from(lowest, pitch_class):
    return lowest + (pitch_class - lowest) % 12


class Section:
    def __init__(self, chords, bar):
        self.bar = bar
        self.bars = len(chords.split())
        self.length = self.bars * bar
        self.chords = list(_parse_chords(chords, bar))

    def chord_at(self, time):
        return [chord for chord in self.chords if chord.start <= time + 1e-6][-1]

    def steps(self, pattern):
        """Repeats a pattern to the end; each bar is shared evenly by its signs, "." rests and "-" holds."""
        for number, signs in zip(range(self.bars), cycle(pattern.replace(" ", "").split("|"))):
            step = self.bar / len(signs)
            for match in re.finditer(r"[^.-]-*", signs):
                yield number * self.bar + match.start() * step, len(match[0]) * step, match[0][0]

    def melody(self, text):
        time, length = 0, 1
        for number, bar in enumerate(text.split("|"), 1):
            for word in bar.split():
                name, _, count = word.partition(":")
                length = float(count or length)
                if name != "r":
                    key = _pitch_class(name[:-1]) + 12 * (int(name[-1]) + 1)
                    yield Note(time, length, key, 1 if length >= 2 else 0.93)
                time += length
            if time != number * self.bar or number > self.bars:
                raise ValueError(f"bar {number} does not fit: {bar}")


def tune(instrument, text, octave=0):
    """A written line: "D4:3 E4:1 F4 r:3". A note without a length is as long as the one before."""
    return instrument, lambda section: [note._replace(key=note.key + 12 * octave) for note in section.melody(text)]


def second(instrument, text, octave=0):
    """A second voice for a line: the nearest chord note that is at least a third under it."""
    def play(section):
        for note in section.melody(text):
            chord = section.chord_at(note.start)
            key = max(_from(note.key - 14, chord.root + interval) for interval in chord.intervals[:3])
            yield Note(note.start, note.length, key + 12 * octave, note.force * 0.88)
    return instrument, play


def chords(instrument, rhythm=None):
    """The harmony within one octave, so that its voices move by step: held, or struck in a rhythm."""
    def play(section):
        held = [(chord.start, chord.length, "x") for chord in section.chords]
        for start, length, stroke in section.steps(rhythm) if rhythm else held:
            chord = section.chord_at(start)
            for interval in chord.intervals:
                yield Note(start, length, _from(ORCHESTRA[instrument].key, chord.root + interval), STROKES[stroke])
    return instrument, play


def figure(instrument, pattern):
    """An ostinato that follows the chords: 1 3 5 8 are degrees, 9 the ninth, T the tenth, W the twelfth,
    b the flat second, v the fifth below and B the bass note."""
    def play(section):
        for start, length, sign in section.steps(pattern):
            chord = section.chord_at(start)
            third, fifth = chord.intervals[1:3]
            degrees = {"B": 0, "1": 0, "b": 1, "3": third, "5": fifth, "8": 12, "9": 14, "T": third + 12,
                       "W": fifth + 12, "v": fifth - 12}
            base = _from(ORCHESTRA[instrument].key, chord.bass if sign == "B" else chord.root)
            force = 1 if start % section.bar == 0 else 0.9 if start % 1 == 0 else 0.8
            yield Note(start, length, base + degrees[sign], force)
    return instrument, play


def drum(instrument, pattern, fill=None):
    """Strokes X, x and o from hard to soft. The fill takes the place of the last bar."""
    def play(section):
        last = section.length - section.bar
        steps = [step for step in section.steps(pattern) if not fill or step[0] < last]
        steps += [step for step in section.steps(fill or ".") if step[0] >= last]
        return [Note(start, length, ORCHESTRA[instrument].key, STROKES[sign]) for start, length, sign in steps]
    return instrument, play


def opening(instrument):
    """One stroke as the section begins."""
    return instrument, lambda section: [Note(0, section.bar, ORCHESTRA[instrument].key, 1)]


def roll(instrument):
    """A roll that swells through the last bar, into the next section."""
    def play(section):
        player, count = ORCHESTRA[instrument], section.bar * 4
        key = _from(player.key, section.chords[-1].root) if player.tuned else player.key
        return [Note(section.length - section.bar + i / 4, 0.25, key, 0.35 + 0.6 * i / count) for i in range(count)]
    return instrument, play


class Piece:
    """Collects each instrument's notes, timed in seconds. The tempo counts crotchets a minute."""

    def __init__(self, tempo, bar=8, loops=False):
        self.quaver = 30 / tempo
        self.bar = bar
        self.loops = loops
        self.seconds = 0
        self.notes = defaultdict(list)

    def section(self, harmony, dynamic, *parts, transpose=0):
        section = Section(harmony, self.bar)
        first, last = dynamic if isinstance(dynamic, tuple) else (dynamic, dynamic)
        for instrument, play in parts:
            shift = transpose if ORCHESTRA[instrument].tuned else 0
            for note in play(section):
                level = first + (last - first) * note.start / section.length
                self.notes[instrument].append(Note(self.seconds + note.start * self.quaver, note.length * self.quaver,
                                                   note.key + shift, note.force * (0.58 + 0.3 * level)))
        self.seconds += section.length * self.quaver
