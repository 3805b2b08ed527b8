"""The two lower sides of a cell: cliffs toward the water and at the rim of the board."""
import numpy as np

from .relief import SHADOW, Canvas, layer, mix, stack, step
from .soils import LAND_DENSITY, WATER_DROP

DEPTH = 23
# Topsoil, pale rock, dark rock.
STRATA = {
    "grassland": ((0.33, 0.23, 0.14), (0.62, 0.56, 0.47), (0.44, 0.37, 0.3)),
    "desert": ((0.66, 0.46, 0.26), (0.83, 0.6, 0.37), (0.62, 0.37, 0.23)),
    "fallout": ((0.27, 0.21, 0.2), (0.47, 0.41, 0.41), (0.33, 0.26, 0.27)),
}


def _faces():
    """A canvas, each pixel's depth under the top face's edge, and how much light its side gets."""
    canvas = Canvas((-68, -96, 68, -24), LAND_DENSITY)
    return canvas, np.abs(canvas.x) / 2 - 64 - canvas.y, 1 - 0.3 * step(-1, 1, canvas.x)


def rock_face(canvas, ground, across, down, size):
    """Lit, jointed rock in the given coordinates, and each pixel's distance from a joint."""
    soil, pale, dark = STRATA[ground]
    dice = np.random.default_rng(len(ground))
    sites = dice.uniform(-110, 110, (round((220 / size) ** 2), 2))
    block, gap = canvas.cells(sites, across + canvas.rough(1, 2) * 0.5, down + canvas.rough(2, 2) * 0.5)
    colour = mix(dark, pale, np.clip(dice.random(len(sites))[block] + 0.15 * canvas.rough(4, 1, 4), 0, 1))
    colour = mix(colour, np.array(soil) * 0.6, step(0.6, 0, gap) * 0.6)
    return canvas.lit(colour, step(0, 2.2, gap) * 1.3 + canvas.rough(3, 1.6, 2) * 0.22, (-0.45, 0.5, 0.74)), gap


def cliff(ground):
    canvas, depth, light = _faces()
    colour, gap = rock_face(canvas, ground, canvas.x, depth * 1.35, 9.5)
    soil = canvas.lit(np.array(STRATA[ground][0]), canvas.rough(7, 0.9) * 0.2)
    colour = mix(colour, soil, step(8, 5.5, depth + canvas.rough(5, 2.5) * 1.2))
    colour *= (light * (0.6 + 0.4 * step(2, 7, depth)) * (1 - 0.42 * step(16, DEPTH, depth)))[..., None]
    within = canvas.cover(np.abs(canvas.x) - 64.8 - np.minimum(gap, 1.5) * 0.8) * canvas.cover(-3 - depth)
    foot = DEPTH - 1.2 + np.minimum(gap, 2.5) * 0.8
    shade = step(DEPTH + 8, DEPTH - 3, depth) * step(0, 3, depth) * canvas.cover(np.abs(canvas.x) - 64)
    return canvas.sprite(stack(layer(SHADOW, shade * 0.42), layer(colour, within * canvas.cover(depth - foot))))


def water_edge():
    canvas, depth, light = _faces()
    colour = mix((0.1, 0.45, 0.6), (0.03, 0.16, 0.32), step(WATER_DROP, DEPTH, depth + canvas.noise(8, 5, 0.25) * 1.2))
    colour = mix(colour, (0.55, 0.83, 0.9), step(WATER_DROP + 3.4, WATER_DROP + 1.6, depth) * 0.7)
    colour = mix(colour, (0.27, 0.27, 0.25), step(DEPTH - 4, DEPTH - 2, depth + canvas.rough(9, 2) * 0.7))
    alpha = canvas.cover(np.abs(canvas.x) - 64.8) * canvas.cover(WATER_DROP - 1 - depth) * canvas.cover(depth - DEPTH)
    return canvas.sprite(layer(colour * light[..., None], alpha))
