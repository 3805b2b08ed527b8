"""The top faces of the three grounds, and the water."""
import numpy as np
from PIL import Image, ImageDraw

from .relief import MIRRORABLE_LIGHT, Tile, layer, mix, step

LAND_DENSITY = 2.25
WATER_DENSITY = 2.0
WATER_DROP = 9


def _strokes(tile, seed, chance, length, width, lean):
    """Short upright strokes, each pixel starting one by the given chance: their cover, and a random tone for each."""
    dice = np.random.default_rng([seed, tile.variant])
    rows, columns = tile.x.shape
    zoom = 3
    sheet = Image.new("LA", (columns * zoom, rows * zoom))
    pen = ImageDraw.Draw(sheet)
    unit = tile.density * zoom
    for row, column in np.argwhere(dice.random(tile.x.shape) < chance) * zoom:
        tip = (column + dice.normal() * lean * unit, row - length * unit * dice.uniform(0.6, 1.2))
        pen.polygon([(column - width * unit / 2, row), (column + width * unit / 2, row), tip], (int(dice.integers(256)), 255))
    pixels = np.asarray(sheet.resize((columns, rows), Image.BOX)) / 255
    return pixels[..., 1], pixels[..., 0]


def _grit(tile, seed, amount):
    """The heights of scattered small stones."""
    return step(2.9, 3.7, tile.noise([seed, tile.variant], 0.75) + amount)


def grassland(tile):
    lush, dry = tile.patches(10, 7, 1.3), tile.patches(20, 5, 1.5)
    colour = mix((0.44, 0.57, 0.21), (0.3, 0.49, 0.21), step(-2.2, 2.2, lush))
    colour = mix(colour, (0.57, 0.61, 0.27), step(0.3, 2.6, dry) * 0.65)
    colour = tile.lit(colour, tile.pattern(30, 3.5, 1.4) * 0.3 + tile.pattern(31, 1.1, margin=4) * 0.1, MIRRORABLE_LIGHT)
    cover, tone = _strokes(tile, 1, 0.12, 2.4, 0.7, 0.6)
    colour = mix(colour, colour * mix((0.8, 0.85, 0.86), (1.2, 1.15, 1.08), tone), cover)
    clumps = step(1.2, 2.2, tile.noise([32, tile.variant], 1.3) + 0.35 * lush)
    colour = mix(colour, colour * (0.62, 0.72, 0.75), tile.blur(clumps, 0.5) * 0.6)
    cover, tone = _strokes(tile, 2, clumps * 0.2, 3.6, 0.8, 1.1)
    colour = mix(colour, mix((0.27, 0.46, 0.18), (0.56, 0.69, 0.29), tone), cover * 0.85)
    cover, tone = _strokes(tile, 3, step(1.3, 2.2, tile.noise([33, tile.variant], 3)) * 0.016, 1, 1, 0.1)
    return mix(colour, mix((0.98, 0.85, 0.3), (0.95, 0.95, 0.88), tone > 0.5), cover * 0.8)


def desert(tile):
    drift = tile.patches(40, 7, 1.8)
    colour = mix((0.86, 0.71, 0.44), (0.77, 0.59, 0.35), step(-2.4, 2.4, drift))
    phase = tile.y * 2 * np.pi / 4.8 + tile.pattern(43, 8, 1.2, 0.7, 26) * 3.2 + tile.pattern(44, 2.2, 1.6) * 0.7
    ripples = np.sin(phase + 0.5 * np.sin(phase)) * step(-1.3, 1.2, tile.pattern(45, 5, 1.6, 0.5))
    stones = _grit(tile, 46, 0.3 * drift - 0.1)
    colour = mix(colour, (0.62, 0.48, 0.34), stones * 0.8) * (1 + 0.018 * tile.noise(47, 0.25))[..., None]
    height = ripples * 0.17 + tile.pattern(48, 6, 2, 0.5, 22) * 0.55 + stones * 0.6
    return tile.lit(colour, height, MIRRORABLE_LIGHT)


def fallout(tile):
    ash, rust = tile.patches(50, 6, 1.4), tile.patches(60, 5, 1.3)
    colour = mix((0.53, 0.46, 0.41), (0.42, 0.38, 0.38), step(-2.2, 2.2, ash))
    colour = mix(colour, (0.59, 0.43, 0.3), step(0.1, 2.4, rust) * 0.6)
    sites = tile.sites(53, 11)
    plate, gap = tile.cells(sites, tile.x + tile.noise(54, 1.1) * 0.45, tile.y + tile.pattern(55, 1.4) * 0.6)
    parched = step(1.3, -0.7, ash)
    crack = step(0.7, 0.05, gap) * parched
    tone = np.sin(np.abs(sites[:, 0]) * 91)[plate] * parched * step(0, -6, tile.outside)
    stones = _grit(tile, 56, 0.35 * ash + 0.15)
    colour = colour * (1 + 0.035 * tone + 0.03 * tile.noise(57, 0.3))[..., None]
    colour = mix(colour, (0.2, 0.16, 0.18), np.maximum(crack * 0.48, stones * 0.5))
    colour = mix(colour, (0.6, 0.72, 0.2), crack * step(1.1, 2, -rust) * 0.75)
    height = step(0, 1.6, gap) * parched * 0.35 + tile.pattern(58, 3) * 0.25 + tile.noise(59, 0.7) * 0.05 + stones * 0.7
    return tile.lit(colour, height, MIRRORABLE_LIGHT)


GROUNDS = {"grassland": grassland, "desert": desert, "fallout": fallout}


def land(ground, variant):
    """A ragged fringe past the hexagon hides the seams, and lets two grounds meet along a natural line."""
    tile = Tile(variant, LAND_DENSITY)
    fringe = np.clip(3.2 + tile.noise([70, variant], 3) * 1.1 + tile.noise([71, variant], 0.6) * 0.7, 1.6, 6.5)
    # Where no cliff shows, a translucent shelf: unseen over the same ground, shallows over water.
    shelf = step(1.5, -1.5, tile.outside - 8 - tile.rough(72 + variant, 3) * 0.9) * step(-38, -28, tile.y) * 0.36
    return tile.sprite(layer(GROUNDS[ground](tile), np.maximum(step(0.7, -0.7, tile.outside - fringe), shelf)))


def water(variant):
    tile = Tile(variant, WATER_DENSITY)
    swell = tile.pattern(80, 5, 2.2, 0.45)
    colour = mix((0.06, 0.36, 0.56), (0.09, 0.47, 0.62), step(-2.6, 2.6, swell))
    waves = tile.pattern(81, 1.7, 2.6, margin=7) + 0.35 * tile.pattern(82, 0.8, 2.4, margin=4)
    slope = np.gradient(waves, axis=0) * tile.density
    colour = mix(colour, (0.04, 0.28, 0.5), step(0, -1.3, slope) * 0.5)
    colour = mix(colour, (0.3, 0.66, 0.76), step(0.1, 1.5, slope) * 0.5)
    _, gap = tile.cells(tile.sites(83, 13) * (1, 1.7), tile.x + tile.noise([84, variant], 2.5) * 1.6 * step(0, -8, tile.outside),
                        (tile.y + tile.pattern(85, 2.5) * 1.3) * 1.7)
    colour = mix(colour, (0.45, 0.8, 0.85), np.exp(-gap / 0.8) * step(-1.2, 2, swell) * 0.36)
    colour = mix(colour, (0.9, 0.98, 1), step(1.25, 1.8, slope) * step(0, -6, tile.outside) * 0.5)
    sprite = tile.sprite(layer(colour, step(2.2, 0.8, tile.outside)))
    sprite.pivot = (sprite.pivot[0], sprite.pivot[1] - WATER_DROP * tile.density)
    return sprite
