"""The raw materials of the effects. Each comes out with a peak near 1, so a recipe reads as a mix.

`dice` is a numpy generator. A `curve` is a number, or a list of values passed at even steps.
"""
import numpy as np
from scipy import signal

from bake.audio import RATE, bandpass, fade, gain, lowpass, reverberation, samples


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def full(x):
    return x / np.abs(x).max()


def _trace(curve, count):
    curve = np.atleast_1d(curve)
    return np.interp(np.linspace(0, len(curve) - 1, count), np.arange(len(curve)), curve)


def _cycles(hertz, seconds):
    return np.cumsum(np.exp(_trace(np.log(hertz), samples(seconds)))) / RATE


def vary(dice, value, share=0.1):
    return np.multiply(value, dice.uniform(1 - share, 1 + share))


def mix(*layers):
    """Sums layers, each (start in seconds, level in dB, signal)."""
    out = np.zeros(max(samples(start) + len(x) for start, _, x in layers))
    for start, level, x in layers:
        out[samples(start):samples(start) + len(x)] += full(x) * gain(level)
    return full(out)


def series(dice, count, interval, make, slack=0.06):
    """So many fresh takes of make(), never quite in time or equally loud."""
    return mix(*[((i + dice.uniform(0, 2 * slack) * (i > 0)) * interval, dice.uniform(-3, 0), make())
                 for i in range(count)])


def scatter(dice, count, seconds, make):
    """Takes of make() that thin out and die away, as debris does."""
    return mix(*[(share * seconds, -18 * share - dice.uniform(0, 8), make()) for share in dice.random(count) ** 1.5])


def shaped(x, curve):
    return fade(x * _trace(curve, len(x)), 0.002, 0.01)


def struck(x, attack=0.0005):
    """Dies away by about 50 dB over its length."""
    t = np.arange(len(x)) / RATE
    return fade(x * np.exp(-5.5 * t / t[-1]), attack, t[-1] / 8)


def driven(x, amount):
    return full(np.tanh(full(x) * amount))


def echoing(x, seconds, level):
    return mix((0, 0, x), (0, level, reverberation(x, seconds)))


def noise(dice, seconds, low, high):
    return full(bandpass(dice.standard_normal(samples(seconds)), low, high))


def burst(dice, seconds, low, high):
    return struck(noise(dice, seconds, low, high))


def wander(dice, seconds, hertz):
    """A smooth random curve between -1 and 1."""
    return _trace(dice.uniform(-1, 1, int(seconds * hertz) + 2), samples(seconds))


def ragged(dice, x, hertz, depth=0.7):
    return x * (1 + depth * wander(dice, len(x) / RATE, hertz))


def swept(x, centre, octaves):
    """Through a band so many octaves wide whose centre follows a curve."""
    hertz, _, frames = signal.stft(x, RATE, nperseg=512, noverlap=384)
    distance = np.log2(np.maximum(hertz, 30))[:, None] - _trace(np.log2(centre), frames.shape[1])
    return full(signal.istft(frames / (1 + (2 * distance / octaves) ** 2) ** 1.5, RATE, noverlap=384)[1][:len(x)])


def rush(dice, seconds, centre, octaves=1.5):
    return swept(dice.standard_normal(samples(seconds)), centre, octaves)


def sine(seconds, hertz):
    return np.sin(2 * np.pi * _cycles(hertz, seconds))


def buzz(dice, seconds, hertz, jitter=0.01):
    """A sawtooth of unsteady pitch: an engine, a wing, a throat."""
    pitch = np.exp(_trace(np.log(hertz), samples(seconds))) * (1 + jitter * wander(dice, seconds, 60))
    fine = np.cumsum(np.repeat(pitch, 4)) / (4 * RATE)
    return signal.resample_poly(2 * (fine % 1) - 1, 1, 4)


def pulsed(x, hertz, sharpness):
    phase = _cycles(hertz, len(x) / RATE) % 1
    return x * lowpass(np.exp(-phase * sharpness), 900)


def thump(seconds, hertz):
    """A blow whose pitch drops; overdriven, so that a small speaker still tells of it."""
    t = clock(seconds)
    pitch = hertz * (1 + 1.8 * np.exp(-t * 14 / seconds))
    return driven(struck(np.sin(2 * np.pi * np.cumsum(pitch) / RATE)), 2.2)


def ring(seconds, hertz, partials):
    t = clock(seconds)
    return full(struck(sum(np.sin(2 * np.pi * hertz * ratio * t) * np.exp(-t * ratio / seconds) / ratio ** 0.7
                           for ratio in partials if hertz * ratio < 14000)))


def clank(dice, seconds, hertz):
    plate = np.array([1, 1.48, 2.09, 2.76, 3.41, 4.3, 5.4, 6.8]) * dice.uniform(0.95, 1.05, 8)
    return mix((0, 0, ring(seconds, hertz, plate)), (0, -1, burst(dice, 0.03, hertz, 8000)))


def tick(dice, hertz):
    """Shell on shell."""
    hertz = vary(dice, hertz, 0.25)
    return mix((0, 0, ring(0.02, hertz, [1, 1.7])), (0, -2, burst(dice, 0.01, hertz / 2, hertz * 2.5)))


def bubble(dice, hertz):
    hertz = vary(dice, hertz, 0.55)
    return struck(sine(0.025 + 22 / hertz, [hertz, hertz * 1.25, hertz * 2.1]), 0.002)


def bubbling(dice, count, seconds, hertz):
    return scatter(dice, count, seconds, lambda: bubble(dice, hertz))


def rubble(dice, count, seconds, hertz=1800):
    def stone():
        centre = vary(dice, hertz, 0.6)
        return burst(dice, dice.uniform(0.015, 0.06), centre * 0.6, centre * 1.5)
    return scatter(dice, count, seconds, stone)
