"""Relief that grows out of the ground it lies on: hills and craters. Also the owner's underlay."""
import numpy as np

from ground import cliffs, soils
from ground.relief import Canvas, Tile, layer, mix, stack, step

HILL_SEEDS = {"grassland": 1, "desert": 4, "fallout": 7}
HILLTOP_TINTS = {"grassland": (1.24, 1.13, 1.1), "desert": (1.06, 1.06, 1.08), "fallout": (1.24, 1.2, 1.12)}


def _lobed(tile, seed, x, y):
    """The distance from a point, warped so that its contours have bays and spurs."""
    return np.hypot(tile.x - x, (tile.y - y) / 0.82) + tile.noise(seed, 6) * 2.6 + tile.noise(seed + 1, 1.8) * 0.7


def hill(ground):
    """Two terraces with broken scarps. The shape is raised first and textured after, so that steep faces stay crisp."""
    tile = Tile(3, soils.LAND_DENSITY)
    seed = HILL_SEEDS[ground]
    apron = np.hypot(tile.x, (tile.y + 2) / 0.86)
    height, rock, shade = step(66, 44, apron) * 2.5 + step(42, 10, apron) * 1.5, 0, 0
    for terrace, (reach, rise) in enumerate(((54, 5.5), (42, 7.5))):
        radius = _lobed(tile, seed + 10 * terrace, 0, 2 * terrace - 3)
        rocky = step(-1.1, -0.3, tile.noise(seed + 20 + terrace, 5) + 0.5 * terrace)
        scarp = rocky * step(reach + 2, reach - 2, radius) + (1 - rocky) * step(reach + 7, reach - 8, radius)
        height = height + scarp * rise
        rock = np.maximum(rock, rocky * step(0, 0.1, scarp) * step(1, 0.93, scarp))
        shade = np.maximum(shade, tile.blur(np.roll(scarp, (5, 13), (0, 1)), 1.2) * (1 - scarp))
    boulders = step(1.9, 3.2, tile.noise(seed + 30, 1.5)) * step(24, 34, apron) * step(62, 56, apron)
    height, rock = height + np.sqrt(boulders) * 2.6, np.maximum(rock, step(0, 0.1, boulders))
    light = tile.lit(np.ones(3), height * 0.9, (-0.6, 0.2, 0.77))[..., 1] * (1 - 0.45 * shade)
    light = light + 0.4 * rock * np.clip(1 - light, 0, 1)
    light, rock, level, alpha = np.moveaxis(tile.raised(np.dstack([light, rock, height, step(67, 60, apron)]), height), 2, 0)

    soil = soils.GROUNDS[ground](tile) * mix((0.88, 0.89, 0.92), HILLTOP_TINTS[ground], step(0, 15, level))
    stone, _ = cliffs.rock_face(tile, ground, tile.x, tile.y * 1.35, 7)
    colour = mix(soil, stone * 1.4, step(0.35, 0.6, rock + tile.rough(5, 1.2) * 0.16 * step(0, 0.2, rock)))
    return tile.sprite(layer(colour * mix((0.22, 0.25, 0.34), (1, 1, 1), (light - 0.24) / 0.76), alpha))


def crater(variant):
    """A bowl of turned earth in a scorch mark that lets any ground show through."""
    canvas = Canvas((-32, -28, 32, 28), soils.LAND_DENSITY)
    size = (14, 16, 12.5, 15, 13.5)[variant]
    bearing = np.arctan2(canvas.y, canvas.x)
    radius = (np.hypot(canvas.x, canvas.y / 0.8) + canvas.rough(variant, 2.4) * 0.7) / size
    dice = np.random.default_rng(variant)
    rays = sum(np.sin(bearing * count + dice.uniform(0, 7)) for count in (5, 8, 13, 21, 34)) / 3
    clods = step(1.5, 1.9, canvas.noise(variant + 10, 0.6) - np.abs(radius - 1.1)) * step(1.9, 1.5, radius)
    height = np.where(radius < 1, radius ** 2 * 7, 7 - step(1, 1.35, radius) * 2.4) + clods * 0.9 + canvas.rough(variant + 20, 0.9) * 0.22
    earth = mix((0.17, 0.14, 0.13), (0.54, 0.44, 0.34), step(0.1, 1, radius + rays * 0.08))
    scorch = layer((0.09, 0.07, 0.06), step(1.9, 1.15, radius - rays * 0.2) * 0.6)
    solid = np.maximum(step(1.3, 1.2, radius - rays * 0.07) * 0.92, clods * 0.9)
    return canvas.sprite(stack(scorch, layer(canvas.lit(earth, height, (0, 0.62, 0.78)), solid)))


def owner():
    canvas = Canvas((-66, -66, 66, 66), 1.25)
    alpha = canvas.cover(canvas.outside + 1) * np.maximum(canvas.cover(-7 - canvas.outside), 0.35 + 0.35 * step(-26, -7, canvas.outside))
    return canvas.sprite(layer((1, 1, 1), alpha))
