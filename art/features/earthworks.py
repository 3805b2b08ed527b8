"""Relief that grows out of the ground it lies on: hills and craters. Also the owner's underlay."""
import numpy as np

from ground import cliffs, soils
from ground.relief import FORESHORTENING, SHADOW, Canvas, Tile, layer, mix, stack, step

HILL_HEIGHT = 15
HILLTOP_TINTS = {"grassland": (1.24, 1.13, 1.1), "desert": (1.04, 1.04, 1.05), "fallout": (1.15, 1.13, 1.08)}


def hill(ground):
    """A plateau on a broken scarp. Its shape is raised first and textured after, so that steep faces stay crisp."""
    tile = Tile(3, soils.LAND_DENSITY)
    seed = len(ground)
    radius = np.hypot(tile.x, (tile.y + 3) / 0.84) + tile.noise(seed, 7) * 1.9 + tile.noise(seed + 1, 2) * 0.7
    rocky = step(-2, -1.1, tile.noise(seed + 20, 4))
    scarp = rocky * step(53, 46, radius) + (1 - rocky) * step(57, 38, radius)
    height = step(66, 48, radius) * 4 + scarp * (HILL_HEIGHT - 5) + step(48, 22, radius) * 2
    light = tile.lit(np.ones(3), height * 0.8, (-0.62, 0.12, 0.78))[..., 1]
    light *= 1 - 0.5 * step(65, 48, np.hypot(tile.x - 7, (tile.y + 5) / 0.84)) * step(0.3, 0, scarp) * step(-70, 30, tile.x)
    rock = rocky * step(0.01, 0.12, scarp) * step(1, 0.9, scarp)
    light, rock, level, alpha = np.moveaxis(tile.raised(np.dstack([light, rock, height, step(65, 57, radius)]), height), 2, 0)

    sunlit = step(2, 14, level) * (1 + 0.6 * step(15.5, 14, level))
    soil = soils.GROUNDS[ground](tile) * mix((0.9, 0.91, 0.94), HILLTOP_TINTS[ground], sunlit)
    stone, _ = cliffs.rock_face(tile, ground, tile.x, tile.y * 1.35, 8)
    colour = mix(soil, stone * 1.3, step(0.35, 0.6, rock + tile.rough(5, 1.2) * 0.16 * step(0, 0.2, rock)))
    return tile.sprite(layer(colour * mix((0.2, 0.24, 0.34), (1, 1, 1), (light - 0.24) / 0.76), alpha))


def crater(variant):
    """Mostly light and shade without a colour of its own, so that it suits any ground."""
    canvas = Canvas((-32, -28, 32, 28), soils.LAND_DENSITY)
    size = (13, 15, 11.5, 14, 12.5)[variant]
    bearing = np.arctan2(canvas.y, canvas.x)
    radius = (np.hypot(canvas.x, canvas.y / FORESHORTENING) + canvas.rough(variant, 3) * 0.8) / size
    dice = np.random.default_rng(variant)
    rays = sum(np.sin(bearing * count + dice.uniform(0, 7)) for count in (5, 8, 13, 21)) / 3
    clods = step(1.5, 2.3, canvas.noise(variant + 10, 0.7)) * step(1.9, 1.1, radius)
    height = np.exp(-((radius - 1) / 0.24) ** 2) * 2 - step(1, 0.1, radius) * 6 + clods * 0.9 + canvas.rough(variant + 20, 1) * 0.13
    earth = mix((0.13, 0.11, 0.11), (0.5, 0.41, 0.32), step(0.3, 1.05, radius))
    scorch = layer((0.09, 0.07, 0.06), step(1.85, 0.9, radius - rays * 0.22) * 0.62)
    solid = np.maximum(step(1.35, 1.05, radius) * 0.85, clods * 0.8)
    return canvas.sprite(stack(scorch, layer(canvas.lit(earth, height, (0, -0.5, 0.86)), solid)))


def owner():
    canvas = Canvas((-66, -66, 66, 66), 1.25)
    alpha = canvas.cover(canvas.outside + 1) * np.maximum(canvas.cover(-7 - canvas.outside), 0.35 + 0.35 * step(-26, -7, canvas.outside))
    return canvas.sprite(layer((1, 1, 1), alpha))
