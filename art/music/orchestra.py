"""The players, their seats and their balance."""
from typing import NamedTuple

KIT = 128  # the sound font's bank of drum kits


class Instrument(NamedTuple):
    preset: object  # (bank, program) in the sound font, or the name of a patch in synthesiser.py
    key: int  # the lowest note of its accompaniments, or the drum it strikes
    level: float  # loudness against a leading voice, in LU
    pan: float
    hall: float  # share sent to the reverberation
    hold: float = 1.0  # share of its written length for which a note is held
    swells: bool = False  # leans into long notes, as a bow or a breath does
    clipped: bool = False  # short, bouncing strokes of the bow
    early: float = 0  # seconds by which a preset that is slow to speak plays ahead of the beat
    tuned: bool = True


def _drum(preset, key, level, pan, hall):
    return Instrument(preset, key, level, pan, hall, tuned=False)


ORCHESTRA = {
    "violins": Instrument((0, 48), 67, 0, -0.35, 0.5, 1.05, swells=True, early=0.06),
    "cellos": Instrument((0, 48), 43, -1, 0.3, 0.4, 1.05, swells=True, early=0.06),
    "strings": Instrument((0, 49), 53, -6, 0, 0.55, 1.02, early=0.1),
    "tremolo": Instrument((0, 44), 62, -9, -0.3, 0.6),
    "spiccato": Instrument((0, 48), 55, -6, -0.45, 0.35, clipped=True),
    "low_spiccato": Instrument((0, 48), 41, -5, 0.4, 0.25, clipped=True),
    "basses": Instrument((0, 43), 31, -6, 0.15, 0.2, 0.95, early=0.04),
    "pizzicato": Instrument((0, 45), 45, -6, 0.3, 0.4, early=0.04),
    "harp": Instrument((0, 46), 48, -6, -0.5, 0.5, 3),
    "piano": Instrument((8, 0), 48, -1, 0.1, 0.55, 1.4),
    "celesta": Instrument((0, 8), 72, -8, 0.45, 0.7, 2),
    "marimba": Instrument((0, 12), 57, -7, -0.45, 0.3),
    "bells": Instrument((0, 14), 60, -10, 0.4, 0.7),
    "flute": Instrument((0, 73), 72, -2.5, -0.15, 0.55, swells=True),
    "oboe": Instrument((0, 68), 64, -2, 0.15, 0.5, swells=True),
    "clarinet": Instrument((0, 71), 55, -2.5, -0.2, 0.5, swells=True),
    "bassoon": Instrument((0, 70), 40, -2, 0.2, 0.4, 0.95),
    "horns": Instrument((0, 60), 53, 0.5, -0.2, 0.6, swells=True, early=0.04),
    "trumpets": Instrument((0, 56), 60, -0.5, 0.2, 0.6, 0.94, swells=True),
    "trombones": Instrument((0, 57), 46, -2, 0.35, 0.5, 0.94, swells=True),
    "brass": Instrument((0, 61), 50, -6, 0.25, 0.5, 0.8),
    "tuba": Instrument((0, 58), 31, -7, 0.1, 0.3, 0.8),
    "choir": Instrument((0, 52), 57, -6, 0, 0.8, 1.02, early=0.1),
    "timpani": Instrument((0, 47), 40, -5, -0.1, 0.45, 2),
    "pulse": Instrument("pulse", 31, -6.5, 0, 0.04, 0.85),
    "sequencer": Instrument("sequencer", 57, -10, 0.1, 0.35, 0.9),
    "lead": Instrument("lead", 60, -2, 0, 0.45),
    "haze": Instrument("haze", 55, -10, 0, 0.7),
    "taiko": _drum((0, 116), 45, -5, 0, 0.35),
    "toms": _drum((KIT, 16), 45, -9, -0.3, 0.35),
    "bass_drum": _drum((KIT, 48), 36, -7, 0, 0.35),
    "snare": _drum((KIT, 48), 38, -9, 0.15, 0.35),
    "cymbals": _drum((KIT, 48), 57, -11, 0.3, 0.45),
    "kick": _drum((KIT, 16), 36, -8, 0, 0.05),
    "backbeat": _drum((KIT, 16), 38, -10, 0, 0.35),
    "hat": _drum((KIT, 0), 42, -19, 0.35, 0.1),
    "shaker": _drum((KIT, 0), 82, -19, -0.4, 0.2),
    "claves": _drum((KIT, 0), 75, -18, 0.55, 0.6),
}
