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
        shade = np.maximum(shade, tile.blur(np.roll(scarp, (7, 17), (0, 1)), 2) * (1 - scarp))
    boulders = step(1.9, 3.2, tile.noise(seed + 30, 1.5)) * step(24, 34, apron) * step(62, 56, apron)
    height, rock = height + np.sqrt(boulders) * 2.6, np.maximum(rock, step(0, 0.1, boulders))
    light = tile.lit(np.ones(3), height * 0.9, (-0.6, 0.2, 0.77))[..., 1] * (1 - 0.58 * shade)
    light = light + 0.4 * rock * np.clip(1 - light, 0, 1)
    light, rock, level, alpha = np.moveaxis(tile.raised(np.dstack([light, rock, height, step(67, 60, apron)]), height), 2, 0)

    soil = soils.GROUNDS[ground](tile) * mix((0.88, 0.89, 0.92), HILLTOP_TINTS[ground], step(0, 15, level))
    stone, _ = cliffs.rock_face(tile, ground, tile.x, tile.y * 1.35, 7)
    colour = mix(soil, stone * 1.4, step(0.35, 0.6, rock + tile.rough(5, 1.2) * 0.16 * step(0, 0.2, rock)))
    return tile.sprite(layer(colour * mix((0.22, 0.25, 0.34), (1, 1, 1), (light - 0.24) / 0.76), alpha))


# Each crater: its bowls (x, y, size, stretch, heading in degrees), its depth, the share of its debris thrown along the
# heading, and whether its floor is burnt to glass. A deep hole, a wide blast, a double hit, a glancing hit, an old burn.
CRATERS = (
    ([(0, 0, 11.5, 1, 0)], 7.5, 0, False),
    ([(0, 0, 16.5, 1, 0)], 4.5, 0, False),
    ([(-6.5, 2, 10.5, 1, 0), (7, -2.5, 8.5, 1, 0)], 6.5, 0, False),
    ([(0, 0, 13, 1.55, 28)], 5.5, 0.8, False),
    ([(0, 0, 14, 1.1, -20)], 3, 0, True),
)


def _bowls(canvas, bowls, wobble):
    """The distance from the nearest bowl, in its own sizes: 1 along its rim."""
    radius = np.inf
    for x, y, size, stretch, heading in bowls:
        turn = np.radians(heading)
        along = (canvas.x - x) * np.cos(turn) + (canvas.y - y) / 0.8 * np.sin(turn)
        across = -(canvas.x - x) * np.sin(turn) + (canvas.y - y) / 0.8 * np.cos(turn)
        radius = np.minimum(radius, np.hypot(along / stretch, across) / size)
    return radius + wobble


def crater(variant):
    """A bowl of turned earth in a scorch mark that lets any ground show through, each shaped by what made it."""
    bowls, depth, thrown, burnt = CRATERS[variant]
    canvas = Canvas((-40, -34, 40, 34), soils.LAND_DENSITY)
    dice = np.random.default_rng(variant)
    heading = np.radians(bowls[0][4])
    bearing = np.arctan2(canvas.y / 0.8, canvas.x)
    radius = _bowls(canvas, bowls, canvas.rough(variant, 2.4) * 0.06)
    # Broad streaks of thrown earth, stronger along a glancing hit's path.
    rays = sum(np.cos(bearing * count + dice.uniform(0, 7)) for count in (3, 5, 7, 11)) / 2.5
    rays = rays + thrown * (np.cos(bearing - heading) - 0.3) * 1.6 + canvas.noise(variant + 40, 2.5) * 0.25
    clods = step(1.45, 1.9, canvas.noise(variant + 10, 0.6) - np.abs(radius - 1.1) * (1.4 - 0.5 * thrown))
    pebbles = step(2.3, 2.9, canvas.noise(variant + 30, 0.45)) * step(2.4, 1.3, radius - rays * 0.3)
    debris = np.maximum(clods * step(2, 1.4, radius), pebbles)
    rim = 1.6 + depth * 0.25
    height = (np.where(radius < 1, radius ** 2 * depth, depth - step(1, 1.45, radius) * (depth - rim))
              - rim + (debris * 1.1 + canvas.rough(variant + 20, 0.9) * 0.25))
    if burnt:
        cracks = step(0.12, 0.02, np.abs(canvas.noise(variant + 50, 1.6))) * step(0.95, 0.4, radius)
        height = height - cracks * 0.6
    earth = mix((0.16, 0.13, 0.12), (0.55, 0.45, 0.35), step(0.15, 1.05, radius + rays * 0.06))
    earth = mix(earth, (0.34, 0.29, 0.25), step(0.2, 0.9, debris) * 0.6)
    if burnt:
        earth = mix(earth, (0.06, 0.055, 0.06), step(0.9, 0.3, radius) * 0.85)
        earth = mix(earth, (0.42, 0.3, 0.2), cracks * 0.8)
    scorched = radius - step(-1, 1, rays) * (0.35 + 0.35 * thrown)
    margin = np.minimum(np.minimum(canvas.x - canvas.frame[0], canvas.frame[2] - canvas.x),
                        np.minimum(canvas.y - canvas.frame[1], canvas.frame[3] - canvas.y))
    scorch = layer((0.08, 0.065, 0.055), step(1.95, 1.15, scorched) * step(0, 7, margin) * 0.58)
    solid = np.maximum(step(1.33, 1.2, radius - rays * 0.05) * 0.93, debris * 0.92)
    return canvas.sprite(stack(scorch, layer(canvas.lit(earth, height, (0, 0.62, 0.78)), solid)))


def owner():
    canvas = Canvas((-66, -66, 66, 66), 1.25)
    alpha = canvas.cover(canvas.outside + 1) * np.maximum(canvas.cover(-7 - canvas.outside), 0.35 + 0.35 * step(-26, -7, canvas.outside))
    return canvas.sprite(layer((1, 1, 1), alpha))
