"""Acid, ichor and blood: splashes, drops, bubbles and puddles, all shaded as glossy blobs."""
import numpy as np
from scipy import ndimage

from effect_fields import LIGHT, around, creases, grid, noise, polar, ramp, relief, sprite, step

SPLASH_FRAMES = 12
_PALETTES = {
    "acid": {0: (0.06, 0.24, 0), 0.45: (0.3, 0.72, 0), 0.75: (0.62, 0.98, 0), 1: (0.92, 1, 0.25)},
    "blood": {0: (0.22, 0, 0.02), 0.45: (0.6, 0, 0.03), 0.75: (0.9, 0.02, 0.04), 1: (1, 0.2, 0.14)},
    "plague": {0: (0.16, 0.02, 0.26), 0.45: (0.44, 0.06, 0.66), 0.75: (0.72, 0.16, 0.95), 1: (0.92, 0.5, 1)},
}
_SPLASH_SIZES = {"acid": 144, "blood": 96, "plague": 104}
_FINER = 2  # shapes are drawn this much larger, then reduced


def _blobs(x, y, blobs):
    """The shape of round blobs (x, y, radius) that run into each other."""
    return sum(np.exp(-((x - bx)**2 + (y - by)**2) / radius**2 * 0.7) for bx, by, radius in blobs if radius > 0) > 0.5


def _wet(shape, liquid, bulge, tone=0.0, density=1.0):
    inside = ndimage.distance_transform_edt(shape)
    height = ndimage.gaussian_filter(bulge * np.sqrt(1 - np.exp(-inside / bulge)), 1.6)
    x, y = grid(*shape.shape[::-1])
    normals = relief(height * (1 + 1.8 / bulge * noise(x * 3, y * 3, 4.0)))
    halfway = (LIGHT + (0, 0, 1)) / np.linalg.norm(LIGHT + (0, 0, 1))
    shade = (0.3 + 0.55 * normals @ LIGHT + 0.3 * height / bulge + tone) * (0.35 + 0.65 * step(0, 4, inside))
    colour = ramp(shade, _PALETTES[liquid]) + 0.75 * step(0.955, 0.995, normals @ halfway)[..., None]

    def reduced(field):
        rows, columns = shape.shape
        return field.reshape(rows // _FINER, _FINER, columns // _FINER, _FINER, -1).mean(axis=(1, 3))

    return sprite(reduced(colour), reduced(shape.astype(float))[..., 0], density)


def _splash(liquid, age):
    """A sheet that throws out arms, tears into a web and ends in drops."""
    rng = np.random.default_rng(len(liquid))
    x, y = grid(_SPLASH_SIZES[liquid] * _FINER)
    radius, angle = polar(x, y)
    rim = 0.56 + 0.1 * age + 0.07 * around(angle, 2, len(liquid))
    drops = []
    for turn in (np.arange(14) + rng.uniform(-0.45, 0.45, 14)) * 2 * np.pi / 14:
        reach, girth = rng.uniform(0.66, 0.9), rng.uniform(0.035, 0.07)
        off = abs((angle - turn + np.pi) % (2 * np.pi) - np.pi)
        rim = np.maximum(rim - 0.005, 0.4 + (reach - 0.4) / (1 + (off * 9) ** 1.6))
        drops.append((reach * np.cos(turn), reach * np.sin(turn), girth * (1 - age ** 3)))
    web = creases(x * 3.1 + 0.2 * noise(x * 3, y * 3), y * 3.1, len(liquid) * 0.7) + 0.42 * radius
    sheet = (radius < rim) & (web > 1.25 * age ** 1.2 - 0.02)
    shape = ndimage.gaussian_filter((sheet | _blobs(x, y, drops)).astype(float), 2) > 0.5
    return _wet(shape, liquid, bulge=9, tone=0.2 * around(angle, 4, age) * radius + 0.3 * (web - 0.6))


def _drop(liquid):
    """It flies along +x."""
    x, y = grid(40 * _FINER, 24 * _FINER)
    tail = [(0.1 - 0.16 * i, 0, 0.2 - 0.03 * i) for i in range(6)]
    return _wet(_blobs(x, y * 0.6, [(0.42, 0, 0.38), *tail]), liquid, bulge=12, tone=0.08)


def _bubble(liquid):
    radius, _ = polar(*grid(48 * _FINER))
    return _wet(radius < 0.86, liquid, bulge=40, tone=0.15)


def _puddle(liquid):
    rng = np.random.default_rng(len(liquid) + 10)
    x, y = grid(208 * _FINER, 144 * _FINER)
    blobs = [(0, 0, 0.4)] + [(*rng.uniform(-0.42, 0.42, 2), rng.uniform(0.1, 0.17)) for _ in range(9)]
    for turn in rng.uniform(0, 2 * np.pi, 22):
        reach = rng.uniform(0.55, 0.88)
        blobs.append((reach * np.cos(turn), reach * np.sin(turn), rng.uniform(0.3, 1) * 0.17 * (1.1 - reach)))
    shape = _blobs(x + 0.04 * noise(x * 4, y * 4), y + 0.04 * noise(x * 4, y * 4, 3.0), blobs)
    return _wet(shape, liquid, bulge=8, tone=0.1 * noise(x * 3, y * 3, 1.0, 2) - 0.33, density=2)


def liquid_sprites():
    sprites = {f"{liquid}_puddle": _puddle(liquid) for liquid in ("acid", "blood")}
    for liquid in _PALETTES:
        sprites |= {f"{liquid}_{i}": _splash(liquid, i / SPLASH_FRAMES) for i in range(SPLASH_FRAMES)}
        sprites |= {f"{liquid}_drop": _drop(liquid), f"{liquid}_bubble": _bubble(liquid)}
    return sprites
