"""The electronic voices: two detuned saws through a filter that closes as the note goes on."""
from functools import lru_cache
from typing import NamedTuple

import numpy as np
from scipy import signal

from bake.audio import RATE, lowpass, samples


class Patch(NamedTuple):
    attack: float
    release: float
    bright: float  # the filter's cutoff as the note starts
    dark: float  # and where it settles
    closing: float  # seconds
    detune: float
    vibrato: float = 0
    echo: float = 0


PATCHES = {
    "pulse": Patch(0.003, 0.04, 1700, 230, 0.06, 0.0005),
    "sequencer": Patch(0.002, 0.1, 5000, 420, 0.06, 0.003, echo=0.45),
    "lead": Patch(0.02, 0.14, 4200, 1900, 0.3, 0.004, vibrato=0.006, echo=0.28),
    "haze": Patch(0.8, 1.2, 1900, 650, 1.6, 0.005, vibrato=0.001),
}


@lru_cache(256)
def _voice(patch, key, length):
    t = np.arange(samples(length + patch.release)) / RATE
    wobble = 1 + patch.vibrato * np.sin(2 * np.pi * 5.3 * t) * np.minimum(t / 0.6, 1)
    phase = 2 * np.pi * 440 * 2 ** ((key - 69) / 12) * np.cumsum(wobble) / RATE
    # Oversampled, or the saws' corners fold back as whistles.
    fine = np.interp(np.arange(len(t) * 4) / 4, np.arange(len(t)), phase)
    saws = signal.resample_poly([signal.sawtooth(fine * (1 + side * patch.detune)) for side in (-1, 1)], 1, 4, axis=1)
    saws = 0.7 * saws + 0.3 * saws[::-1]
    opening = np.exp(-t / patch.closing)
    tone = lowpass(saws, patch.bright) * opening + lowpass(saws, patch.dark) * (1 - opening)
    return tone * np.minimum(t / patch.attack, 1) * np.clip(1 - (t - length) / patch.release, 0, 1) ** 2


def play_patch(name, notes, seconds, quaver):
    patch = PATCHES[name]
    stem = np.zeros((2, samples(seconds)), np.float32)
    for note in notes:
        voice, start = _voice(patch, note.key, round(note.length, 3)), samples(note.start)
        stem[:, start:start + voice.shape[1]] += voice * note.force ** 2
    if patch.echo:
        dry = lowpass(stem.mean(axis=0), 3000)
        for repeat in range(1, 5):
            delay = samples(1.5 * quaver * repeat)
            stem[repeat % 2, delay:] += dry[:-delay] * patch.echo ** repeat
    return stem
