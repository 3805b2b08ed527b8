"""Grids, noise and colour ramps from which the effects' sprites are computed."""
from functools import cache

import numpy as np
from scipy import ndimage
from scipy.spatial import cKDTree

from bake.sprites import Sprite

LIGHT = np.array([-0.5, 0.68, 0.54], dtype=np.float32)  # the studio's sun as the screen sees it; z is toward the viewer
_TILE = 96


def grid(width, height=None):
    """x and y from -1 to 1, y up."""
    columns, rows = np.linspace(-1, 1, width), np.linspace(1, -1, height or width)
    return np.meshgrid(columns.astype(np.float32), rows.astype(np.float32))


def polar(x, y):
    return np.hypot(x, y), np.arctan2(y, x)


def step(low, high, value):
    """An S-curve from 0 at low to 1 at high; low may be the greater."""
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


@cache
def _smooth_tile():
    tile = ndimage.gaussian_filter(np.random.default_rng(1).normal(size=(_TILE,) * 3), 3.5, mode="wrap")
    return (tile / tile.std() / 2).astype(np.float32)


@cache
def _cell_tile():
    seeds = cKDTree(np.random.default_rng(2).uniform(0, _TILE, (6 ** 3, 3)), boxsize=_TILE)
    distance, _ = seeds.query(np.indices((_TILE,) * 3).reshape(3, -1).T)
    return np.minimum((distance.reshape((_TILE,) * 3) / 14) ** 2, 1.2).astype(np.float32)


def _sample(tile, x, y, z):
    points = [np.mod(axis * (_TILE / 6), _TILE) for axis in np.broadcast_arrays(x, y, z)]
    return ndimage.map_coordinates(np.pad(tile, (0, 1), mode="wrap"), points, order=1)


def noise(x, y, z=0.0, octaves=1):
    """About -1 to 1, with features a unit across. It repeats every 6 units."""
    return sum(_sample(_smooth_tile(), x * 2 ** i + i, y * 2 ** i, z * 2 ** i) * 0.5 ** i for i in range(octaves))


def around(angle, frequency, z=0.0, octaves=1):
    """Noise that joins up round a circle."""
    return noise(np.cos(angle) * frequency, np.sin(angle) * frequency, z, octaves)


def creases(x, y, z):
    """0 on the crown of a billow and about 1 in the folds between billows."""
    return _sample(_cell_tile(), x, y, z)


def ramp(value, stops):
    """stops maps values, in rising order, to colours."""
    return np.dstack([np.interp(value, list(stops), channel) for channel in zip(*stops.values())])


def sprite(colour, alpha, density=1.0):
    """Centred, and faded at the border so that no edge of its quad can show."""
    height, width = alpha.shape
    x, y = grid(width, height)
    alpha = np.clip(alpha, 0, 1) * step(1, 1 - 6 / width, abs(x)) * step(1, 1 - 6 / height, abs(y))
    image = np.dstack([np.clip(np.broadcast_to(colour, (height, width, 3)), 0, 1) * alpha[..., None], alpha])
    return Sprite(image.astype(np.float32), (width / 2, height / 2), density)


def relief(height):
    """The unit normals of a height map given in pixels."""
    down, right = np.gradient(height)
    normals = np.dstack([-right, down, np.ones_like(height)])
    return normals / np.linalg.norm(normals, axis=2, keepdims=True)
