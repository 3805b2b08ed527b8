"""Synthesises the effects and radio lines into assets/sounds/, and writes the bank that names them."""
import json
import zlib

import numpy as np

from bake import ASSETS
from bake.audio import fade, gain, highpass, limit, loudest_moment, lowpass, samples, write_ogg
from sound_bank import MUSIC, SOURCES

SILENCE = -50  # dB under the peak, where a tail is cut
MOST_LIMITING = 5  # dB; more would blunt the attack, so a spiky sound stays a little quieter instead


def _master(x, target, ceiling):
    x = lowpass(highpass(x, 50), 12000)
    x = x[:np.flatnonzero(np.abs(x) > np.abs(x).max() * gain(SILENCE))[-1] + samples(0.02)]
    # The encoder smears an attack backwards; silence at each end keeps that off the first and last sample.
    x = np.pad(fade(x, 0.0005, 0.03), samples(0.008))
    loudest = gain(ceiling + MOST_LIMITING) / np.abs(x).max()
    scale = gain(target - loudest_moment(x))
    for _ in range(3):
        scale = min(loudest, scale * gain(target - loudest_moment(limit(x * scale, ceiling))))
    return limit(x * scale, ceiling)


def _bake_source(name, level, takes):
    for number, make in enumerate(takes, 1):
        path = f"sounds/{name}_{number}.ogg" if len(takes) > 1 else f"sounds/{name}.ogg"
        dice = np.random.default_rng(zlib.crc32(path.encode()))
        write_ogg(ASSETS / path, _master(make(dice), *level), quality=5)
        yield path


def bake():
    bank = {source: list(_bake_source(*entry)) for source, entry in SOURCES.items()}
    for stale in set(ASSETS.glob("sounds/*.ogg")) - {ASSETS / path for paths in bank.values() for path in paths}:
        stale.unlink()
    bank |= {source: [f"music/{score}.ogg" for score in scores] for source, scores in MUSIC.items()}
    lines = [f"{json.dumps(source)}: {json.dumps(paths)}" for source, paths in bank.items()]
    (ASSETS / "sounds" / "bank.json").write_text("{\n" + ",\n".join(lines) + "\n}\n")
