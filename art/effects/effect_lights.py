"""Flashes, sparks, rings and other shapes of light. The white ones are tinted by the looks."""
import numpy as np

from effect_fields import around, grid, noise, polar, ramp, sprite, step

_WHITE = (1, 1, 1)
_POWDER = {0: (1, 0.22, 0), 0.3: (1, 0.56, 0), 0.6: (1, 0.9, 0.2), 0.9: (1, 1, 0.92)}
GROUND_SQUASH = 0.72  # of a circle that lies on the board


def _glow():
    radius, _ = polar(*grid(64))
    return sprite(_WHITE, np.clip(1 - radius, 0, 1) ** 1.8 * 1.15)


def _star(seed):
    radius, angle = polar(*grid(128))
    rng = np.random.default_rng(seed)
    reach = np.full_like(radius, 0.3)
    for turn in (np.arange(9) + rng.uniform(-0.3, 0.3, 9)) * 2 * np.pi / 9:
        off = abs((angle - turn + np.pi) % (2 * np.pi) - np.pi)
        reach = np.maximum(reach, rng.uniform(0.55, 1) / (1 + off * 7))
    heat = 1 - radius / reach
    return sprite(_WHITE, step(0, 0.45, heat) + 0.5 * np.clip(1 - radius, 0, 1) ** 2.5)


def _streak():
    """Its head is at +x."""
    x, y = grid(64, 16)
    girth = np.where(x > 0.65, np.sqrt(np.clip(1 - ((x - 0.65) / 0.3) ** 2, 0, 1)), (x + 1) / 1.65)
    return sprite(_WHITE, step(0, 0.4, girth * 0.75 - abs(y)) * step(-1, 0.2, x))


def _ring(width, height):
    radius, angle = polar(*grid(width, height))
    wake = 0.2 + 0.1 * around(angle, 5, octaves=2)
    return sprite(_WHITE, step(0.96, 0.92, radius) * np.exp(-np.clip(0.92 - radius, 0, 1) / wake * 2.4) * step(0.4, 0.7, radius))


def _muzzle(seed):
    """A main flame along +x from the pivot, and two lesser ones from the vents."""
    x, y = grid(128, 88)
    x, y = (x + 0.8) / 1.75, y * 0.4
    heat = np.full_like(x, -1)
    for turn, length, girth in ((0, 1, 0.17), (0.95, 0.42, 0.075), (-0.95, 0.42, 0.075)):
        along, across = (x * np.cos(turn) + y * np.sin(turn)) / length, y * np.cos(turn) - x * np.sin(turn)
        outline = np.sin(np.pi * np.clip(along, 0, 1) ** 0.7) * girth
        heat = np.maximum(heat, (outline - abs(across)) / girth * (1.35 - 0.6 * np.clip(along, 0, 1)))
    heat += 0.26 * noise(x * 5, y * 15, seed, 2) * step(0, 0.4, x) * step(-0.4, 0, heat) - 0.2 * step(0.85, 1, x)
    flame = sprite(ramp(heat, _POWDER), step(0.02, 0.2, heat))
    flame.pivot = (13, 44)
    return flame


def _jet():
    """A rocket's plume along +x from the pivot, with its shock diamonds."""
    x, y = grid(96, 32)
    along = np.clip((x + 0.92) / 1.9, 0, 1)
    outline = np.sin(np.pi * along ** 0.42) * 0.85
    plume = sprite(_WHITE, step(0, 0.75, outline - abs(y)) * (0.88 + 0.12 * np.cos(along * 30)) * (1.2 - 0.6 * along))
    plume.pivot = (5, 16)
    return plume


def _claws():
    """Three curved gashes."""
    x, y = grid(144)
    heat = np.full_like(x, -1)
    for offset, length in ((-0.3, 0.72), (0, 0.95), (0.3, 0.78)):
        girth = 0.115 * (1 - (x / length) ** 2) * (1 + 0.4 * x)
        heat = np.maximum(heat, (girth - abs(y - offset - 0.16 + 0.42 * x * x)) / 0.115)
    return sprite(ramp(heat, {0: (0.3, 0, 0.04), 0.25: (1, 0.12, 0.05), 0.55: (1, 0.95, 0.85)}), step(-0.05, 0.08, heat))


def light_sprites():
    sprites = {"glow": _glow(), "streak": _streak(), "jet": _jet(), "claws": _claws(), "ring": _ring(144, 144),
               "ground_ring": _ring(200, round(200 * GROUND_SQUASH))}
    return sprites | {f"star_{i}": _star(i) for i in range(2)} | {f"muzzle_{i}": _muzzle(2.0 * i) for i in range(3)}
