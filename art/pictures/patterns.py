"""Noise and colour arithmetic. Every function takes arrays of coordinates."""
from functools import cache

import numpy as np
from scipy import ndimage, spatial

TILE = 1024
FEATURES = 32  # bumps across a tile


def light(code, strength=1.0):
    """A hexadecimal sRGB colour as linear light."""
    return (np.array(list(bytes.fromhex(code)), dtype=np.float32) / 255) ** 2.2 * np.float32(strength)


def ramp(low, high, value):
    share = np.clip((value - low) / (high - low), 0, 1)
    return share * share * (3 - 2 * share)


def blend(under, over, share):
    return under + (over - under) * np.asarray(share, dtype=np.float32)[..., None]


def gradient(value, stops, colours):
    return np.stack([np.interp(value, stops, channel) for channel in np.transpose(colours)], axis=-1).astype(np.float32)


@cache
def _swell_tile():
    white = np.random.default_rng(1).standard_normal((TILE, TILE))
    tile = ndimage.gaussian_filter(white, TILE / FEATURES / 3, mode="wrap")
    return (tile / tile.std() / 2).astype(np.float32)


@cache
def _dome_tile():
    seeds = np.random.default_rng(2).uniform(0, TILE, (FEATURES ** 2, 2))
    distance, _ = spatial.cKDTree(seeds, boxsize=TILE).query(np.indices((TILE, TILE)).reshape(2, -1).T)
    tile = -(distance.reshape(TILE, TILE) * FEATURES / TILE) ** 1.6
    return ((tile - tile.mean()) / tile.std() / 2).astype(np.float32)


def _octaves(tile, x, y, count, keep, shape=lambda value: value):
    x, y = np.broadcast_arrays(np.atleast_1d(x) * (TILE / FEATURES), y * (TILE / FEATURES))
    total = 0
    for octave in range(count):
        value = ndimage.map_coordinates(tile, [x % TILE, y % TILE], order=1, mode="grid-wrap")
        total = total + shape(value) * keep ** octave
        x, y = 1.7 * x + 1.2 * y + 91, 1.7 * y - 1.2 * x + 37
    return total


def swell(x, y, octaves=5, keep=0.5):
    """Rolling noise, mostly within -1 and 1, with bumps about one unit across."""
    return _octaves(_swell_tile(), x, y, octaves, keep)


def billow(x, y, octaves=5, keep=0.5):
    """Domes upon domes, as of cumulus or a fireball; mostly within -1 and 1."""
    return _octaves(_dome_tile(), x, y, octaves, keep)


def crags(x, y, octaves=6):
    """Sharp ridges, from about 0 to 1."""
    return _octaves(_swell_tile(), x, y, octaves, 0.46, lambda value: (1 - np.minimum(abs(value), 1)) ** 2) * 0.6


def blurred(image, radius):
    """A Gaussian blur that costs the same at any radius."""
    step = max(1, int(radius / 2.5))
    rest = (0,) * (image.ndim - 2)
    if step == 1:
        return ndimage.gaussian_filter(image, (radius, radius, *rest))
    small = ndimage.uniform_filter(image, (step, step, *rest))[step // 2::step, step // 2::step]
    small = ndimage.gaussian_filter(small, (radius / step, radius / step, *rest))
    for axis in (0, 1):
        place = np.clip((np.arange(image.shape[axis]) - step // 2) / step, 0, small.shape[axis] - 1.001)
        share = np.expand_dims((place % 1).astype(np.float32), [other for other in range(image.ndim) if other != axis])
        small = small.take(place.astype(int), axis) * (1 - share) + small.take(place.astype(int) + 1, axis) * share
    return small
