"""Filters, meters and the Ogg writer. A signal is an array of floats with time along its last axis."""
import subprocess

import numpy as np
from scipy import ndimage, signal

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def lowpass(x, hertz, order=2):
    return signal.sosfilt(signal.butter(order, hertz, "lowpass", fs=RATE, output="sos"), x)


def highpass(x, hertz, order=2):
    return signal.sosfilt(signal.butter(order, hertz, "highpass", fs=RATE, output="sos"), x)


def bandpass(x, low, high, order=2):
    return lowpass(highpass(x, low, order), high, order)


def _block_powers(x, seconds):
    """Mean power of overlapping blocks, weighted as the ear hears it (ITU-R BS.1770)."""
    x = signal.lfilter([1.530841, -2.650980, 1.169079], [1, -1.663655, 0.712595], np.atleast_2d(x))
    x = signal.lfilter([1, -2, 1], [1, -1.989170, 0.989199], x)
    block = samples(seconds)
    energy = np.cumsum(np.pad((x * x).sum(axis=0), (1, block)))
    return (energy[block:] - energy[:-block])[::block // 4] / block


def _lufs(power):
    return 10 * np.log10(power) - 0.691


def loudness(x):
    """Integrated loudness in LUFS; pauses do not count."""
    powers = _block_powers(x, 0.4)
    powers = powers[powers > 1e-7]
    return _lufs(powers[powers > powers.mean() / 10].mean())


def loudest_moment(x):
    """Loudness of the loudest fifth of a second: the measure for sounds too short to integrate."""
    return _lufs(_block_powers(x, 0.2).max())


def limit(x, ceiling, edges="nearest"):
    """Rides the gain down around each peak above the ceiling (dBFS). A loop wants edges="wrap"."""
    needed = gain(ceiling) / np.maximum(np.abs(np.atleast_2d(x)).max(axis=0), gain(ceiling))
    window = samples(0.012) | 1
    held = ndimage.minimum_filter1d(needed, window, mode=edges)
    return x * ndimage.uniform_filter1d(held, window, mode=edges)


def fade(x, rise, fall):
    x = x.copy()
    x[..., :samples(rise)] *= np.linspace(0, 1, samples(rise))
    x[..., -samples(fall):] *= np.linspace(1, 0, samples(fall)) ** 2
    return x


def reverberation(x, seconds, seed=0):
    """The wet signal of a space in which a mono signal takes so long to die, its treble first."""
    t = np.arange(samples(seconds)) / RATE
    noise = np.random.default_rng(seed).standard_normal(len(t))
    response = sum(bandpass(noise, low, high) * np.exp(-6.9 * t / (seconds * share))
                   for low, high, share in [(120, 900, 1), (900, 3500, 0.75), (3500, 9000, 0.4)])
    response *= np.clip((t - 0.015) / 0.03, 0, 1)
    return signal.oaconvolve(x, response / np.linalg.norm(response))


def write_ogg(path, x, quality):
    path.parent.mkdir(parents=True, exist_ok=True)
    x = np.atleast_2d(x)
    pcm = np.round(x.T * 32767).astype("<i2").tobytes()
    # A fixed serial number keeps the bytes the same from one bake to the next.
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={len(x)}", f"--raw-rate={RATE}", "--serial=1",
                    f"--quality={quality}", f"--output={path}", "-"], input=pcm, check=True)
