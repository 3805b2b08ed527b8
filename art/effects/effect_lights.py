"""Flashes, sparks, rings and other shapes of light. The white ones are tinted by the looks."""
import numpy as np

from effect_fields import around, grid, noise, polar, ramp, sprite, step

_WHITE = (1, 1, 1)
_POWDER = {0: (1, 0.22, 0), 0.3: (1, 0.56, 0), 0.6: (1, 0.9, 0.2), 0.9: (1, 1, 0.92)}
_BILE = {0: (0.1, 0.7, 0), 0.3: (0.4, 0.95, 0), 0.6: (0.8, 1, 0.2), 0.9: (1, 1, 0.92)}
GROUND_SQUASH = 0.72  # of a circle that lies on the board


def _glow():
    radius, _ = polar(*grid(64))
    return sprite(_WHITE, np.clip(1 - radius, 0, 1) ** 1.8 * 1.15)


def _star(seed, palette):
    radius, angle = polar(*grid(112))
    rng = np.random.default_rng(seed)
    reach = np.full_like(radius, 0.3)
    for turn in (np.arange(9) + rng.uniform(-0.3, 0.3, 9)) * 2 * np.pi / 9:
        off = abs((angle - turn + np.pi) % (2 * np.pi) - np.pi)
        reach = np.maximum(reach, rng.uniform(0.55, 1) / (1 + off * 7))
    heat = 1 - radius / reach
    return sprite(ramp(0.2 + heat * 1.25, palette), step(0, 0.3, heat) + 0.5 * np.clip(1 - radius, 0, 1) ** 2.5)


def _streak(palette=None):
    """Its head is at +x."""
    x, y = grid(64, 16)
    girth = np.where(x > 0.65, np.sqrt(np.clip(1 - ((x - 0.65) / 0.3) ** 2, 0, 1)), (x + 1) / 1.65)
    core = girth * 0.75 - abs(y)
    return sprite(ramp(0.2 + core * 1.9, palette) if palette else _WHITE, step(0, 0.25, core) * step(-1, 0, x))


def _ring(width, height):
    """A shock front, ragged so that it does not read as a bubble."""
    radius, angle = polar(*grid(width, height))
    front = 0.9 + 0.02 * around(angle, 3, 2.0, 2)
    wake = np.exp(-np.clip(front - radius, 0, 1) / (0.13 + 0.06 * around(angle, 7, octaves=2)))
    strength = np.clip(0.7 + 0.55 * around(angle, 2.2, 4.0, 2), 0.1, 1)
    return sprite(_WHITE, step(0.07, 0, radius - front) * wake * strength * step(0.4, 0.7, radius))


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
    """Three torn gashes."""
    x, y = grid(144, 96)
    heat = np.full_like(x, -1)
    for offset, length, lead in ((-0.42, 0.7, -0.1), (0, 0.95, 0), (0.42, 0.76, 0.12)):
        along = (x - lead) / length
        girth = 0.12 * (1 - along ** 2) * (1 + 0.55 * np.clip(along, -1, 1)) * (1 + 0.3 * noise(x * 5, y * 9))
        heat = np.maximum(heat, (girth - abs(y - offset - 0.24 + 0.55 * x * x)) / 0.12)
    colour = ramp(heat, {-0.3: (0.75, 0, 0), 0.1: (1, 0.14, 0), 0.4: (1, 0.7, 0.2), 0.7: (1, 1, 0.9)})
    return sprite(colour, step(-0.05, 0.12, heat) + 0.45 * step(-0.7, 0, heat))


def light_sprites():
    sprites = {
        "glow": _glow(), "streak": _streak(), "spark": _streak(_POWDER), "jet": _jet(), "claws": _claws(),
        "ring": _ring(128, 128), "ground_ring": _ring(200, round(200 * GROUND_SQUASH))
    }
    for i in range(2):
        sprites |= {f"star_{i}": _star(i, _POWDER), f"acid_star_{i}": _star(i + 2, _BILE)}
    return sprites | {f"muzzle_{i}": _muzzle(2.0 * i) for i in range(3)}
