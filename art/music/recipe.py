"""Performs each score in scores/ and mixes it to assets/music/."""
import runpy
from pathlib import Path

import numpy as np

from bake import ASSETS, in_parallel
from bake.audio import bandpass, fade, gain, highpass, limit, loudness, reverberation, samples, write_ogg
from orchestra import ORCHESTRA
from sampler import play_clipped, play_samples
from synthesiser import play_patch

# The game adds effects on top with no limiter, so the music leaves them most of the range.
LOUDNESS = -25
CEILING = -12.5
RING_OUT = 5
HALL_SECONDS = 2.6


def _by_hand(instrument, notes):
    """No player is exactly on time or strikes twice alike."""
    dice = np.random.default_rng(len(notes))
    return [note._replace(start=max(0, note.start - instrument.early) + dice.uniform(0, 0.012),
                          force=note.force * dice.uniform(0.96, 1.04), length=note.length * instrument.hold)
            for note in notes]


def _stem(piece, name):
    instrument, notes, seconds = ORCHESTRA[name], sorted(piece.notes[name]), piece.seconds + RING_OUT
    if isinstance(instrument.preset, str):
        held = [note._replace(length=note.length * instrument.hold) for note in notes]
        stem = play_patch(instrument.preset, held, seconds, piece.quaver)
    else:
        play = play_clipped if instrument.clipped else play_samples
        stem = play(instrument, _by_hand(instrument, notes), seconds)[:, :samples(seconds)]
    # Presets differ widely in level, so balance by measure; a part that is written soft stays soft.
    written = 40 * np.log10(np.percentile([note.force for note in notes], 70))
    seat = np.sqrt([[1 - instrument.pan], [1 + instrument.pan]])
    return stem * (seat * gain(instrument.level + written - loudness(stem))).astype(np.float32)


def _mix(piece):
    mix = np.zeros((2, samples(piece.seconds + RING_OUT)), np.float32)
    send = np.zeros_like(mix)
    for name in piece.notes:
        stem = _stem(piece, name)
        mix[:, :stem.shape[1]] += stem
        send[:, :stem.shape[1]] += stem * ORCHESTRA[name].hall
    for side in (0, 1):
        mix[side] += reverberation(0.7 * send[side] + 0.3 * send[1 - side], HALL_SECONDS, side)[:mix.shape[1]] * 0.6
    # Horns, pads and hall all gather around 500 Hz: thin that out, and lift the air the samples lack.
    mix = mix - 0.3 * bandpass(mix, 400, 650, 1) + 0.5 * highpass(mix, 2800, 1)
    return fade(highpass(mix, 36), 0.003, 2)


def _bake_score(score):
    piece = runpy.run_path(str(score))["piece"]
    mix = _mix(piece)
    if piece.loops:
        # What rings on after the last bar sounds under the first.
        mix, tail = np.hsplit(mix, [samples(piece.seconds)])
        mix[:, :tail.shape[1]] += tail
    mix = limit(mix * gain(LOUDNESS - loudness(mix)), CEILING, "wrap")
    write_ogg(ASSETS / "music" / f"{score.stem}.ogg", mix, quality=4)


def bake():
    in_parallel(_bake_score, sorted(Path(__file__).parent.glob("scores/*.py")))
