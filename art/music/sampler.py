"""Plays one instrument's notes from the sound font, through a MIDI file and FluidSynth."""
import hashlib
import struct
import subprocess

import numpy as np

from bake import CACHE
from bake.audio import RATE, fade, samples
from notation import Note
from orchestra import KIT

SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
NOTE_OFF, NOTE_ON, CONTROL, PROGRAM = 0x80, 0x90, 0xB0, 0xC0
BANK, EXPRESSION = 0, 11


def _events(instrument, notes, seconds):
    bank, program = instrument.preset
    channel = 9 if bank == KIT else 0
    if bank != KIT:
        yield 0, [CONTROL, BANK, bank]
    yield 0, [PROGRAM | channel, program]
    next_strike = {}
    for note in sorted(notes, reverse=True):
        # A release that came after the key's next strike would silence that one too.
        end = min(note.start + note.length, next_strike.get(note.key, seconds) - 0.002)
        next_strike[note.key] = note.start
        yield note.start, [NOTE_ON | channel, note.key, min(127, round(note.force * 127))]
        yield end, [NOTE_OFF | channel, note.key, 0]
    if instrument.swells:
        for note, following in zip(notes, [note.start for note in notes[1:]] + [seconds]):
            span = min(note.length, following - note.start)
            for share in np.arange(0, 1, 1 / 24) if span > 0.7 else [0]:
                yield note.start + share * span, [CONTROL, EXPRESSION, round(112 + 14 * np.sin(share * 3.7))]
    yield seconds, [CONTROL | channel, EXPRESSION, 0]


def _variable_length(number):
    digits = [number & 0x7F]
    while number := number >> 7:
        digits.insert(0, number & 0x7F | 0x80)
    return bytes(digits)


def _midi_file(events):
    track, now = bytearray(), 0
    for time, message in sorted(events, key=lambda event: event[0]):
        tick = round(time * 1000)  # 500 ticks a beat at the default tempo
        track += _variable_length(tick - now) + bytes(message)
        now = tick
    track += b"\0\xff\x2f\0"
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, 500) + b"MTrk" + struct.pack(">I", len(track)) + track


def play_samples(instrument, notes, seconds):
    """Dry stereo, about so many seconds long."""
    midi = _midi_file(_events(instrument, notes, seconds))
    stem = CACHE / "music" / (hashlib.sha1(midi).hexdigest() + ".raw")
    if not stem.exists():
        stem.parent.mkdir(parents=True, exist_ok=True)
        score, unfinished = stem.with_suffix(".mid"), stem.with_suffix(".tmp")
        score.write_bytes(midi)
        subprocess.run(["fluidsynth", "-niq", "-R0", "-C0", "-g0.7", f"-r{RATE}", "-Traw", "-Os16",
                        "-o", "synth.dynamic-sample-loading=1", "-o", "synth.default-soundfont=",
                        "-F", unfinished, SOUND_FONT, score], check=True, capture_output=True)
        unfinished.rename(stem)
    return np.fromfile(stem, "<i2").reshape(-1, 2).T / np.float32(32768)


def play_clipped(instrument, notes, seconds):
    """The sound font's strings take longer to speak than a fast note lasts, so each stroke is cut from the
    middle of a held note, at a different place every time, and given its own attack."""
    keys = sorted({note.key for note in notes})
    held = play_samples(instrument, [Note(3 * i, 2, key, 0.95) for i, key in enumerate(keys)], 3 * len(keys))
    dice = np.random.default_rng(len(notes))
    stem = np.zeros((2, samples(seconds)), np.float32)
    for note in notes:
        length, start = samples(min(note.length, 0.3) + 0.08), samples(note.start)
        cut = samples(3 * keys.index(note.key) + dice.uniform(0.4, 1.4))
        stroke = held[:, cut:cut + length]
        stroke = fade(stroke / stroke.std() * np.exp(-np.linspace(0, 2, length)), 0.012, 0.06)
        stem[:, start:start + length] += 0.1 * note.force ** 2 * stroke
    return stem
