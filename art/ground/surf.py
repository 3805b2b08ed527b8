"""Shallows and foam in a water cell, along one side that touches land. The game mirrors them for the western sides."""
import numpy as np

from .cliffs import DEPTH
from .relief import Canvas, beyond_hexagon, layer, stack, step
from .soils import WATER_DENSITY, WATER_DROP

SHORES = [(64, 96), (128, 0), (64, -96)]  # the land's centre: north-east, east, south-east


def _from_land(x, y):
    """The distance from a land cell's top face, rounded at its corners."""
    corners = np.array([(0, 64), (64, 32), (64, -32), (0, -64)])
    point = np.dstack([np.abs(x), y])
    distances = []
    for start, end in zip(corners, corners[1:]):
        along = np.clip((point - start) @ (end - start) / np.sum((end - start) ** 2), 0, 1)
        distances.append(np.linalg.norm(point - start - along[..., None] * (end - start), axis=-1))
    return np.min(distances, axis=0) * (beyond_hexagon(x, y) > 0)


def surf(side):
    canvas = Canvas((-68, -76, 68, 60), WATER_DENSITY)
    x, y = canvas.x - SHORES[side][0], canvas.y - SHORES[side][1]
    # The land's bank ends past its fringe, and in the south at the foot of its cliff.
    distance = np.min([_from_land(x, y + drop) for drop in np.linspace(0, DEPTH - 6, 5)], axis=0)
    # Waves that depend only on the place around the land run on into the next water cell.
    turn = np.arctan2(np.abs(x), y)
    distance = distance + 0.9 * np.cos(turn * 17) + 0.6 * np.cos(turn * 29 + distance * 0.3)
    spray = canvas.rough(90 + side, 1.3, 1.6)
    foam = step(12.5, 9.5, distance + spray * 1.3) * 0.85
    ripple = step(1.7, 0.3, np.abs(distance - 18 - 1.6 * np.cos(turn * 11))) * step(-0.7, 0.9, spray) * 0.5
    image = stack(layer((0.25, 0.74, 0.76), step(34, 6, distance) * 0.5), layer((0.92, 0.98, 1), np.maximum(foam, ripple)),
                  layer((0.36, 0.31, 0.24), step(8.4, 7, distance + spray * 0.5)))
    return canvas.sprite(image * canvas.cover(beyond_hexagon(canvas.x, canvas.y + WATER_DROP))[..., None]).trimmed()
