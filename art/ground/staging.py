"""Renders a model together with its shadow, for things that never move."""
import numpy as np
from scipy import ndimage

from bake import pov

from .relief import stack, step

# Unseen, but it keeps the sky's light from coming up through the ground.
FLOOR = "plane { y, -40 no_image pigment { srgb <.45, .43, .35> } }"


def standing(include, model, frame, density, elevation=pov.FIGURE_ELEVATION, team=False, edge=0.0, shadow=0.5):
    sprite = pov.piece([include], f"union {{ object {{ {model} }} {FLOOR} }}", frame, density, elevation, team, edge)
    shade = pov.shadow([include], model, frame, 0.5, elevation, shadow).image
    rows, columns = sprite.image.shape[:2]
    shade = ndimage.zoom(shade, (rows / shade.shape[0], columns / shade.shape[1], 1), order=1, mode="nearest", grid_mode=True)
    # A long shadow fades out before the frame cuts it off, and the faintest is dropped to keep the sprite small.
    to_side, to_end = (np.minimum(np.arange(count), np.arange(count)[::-1]) / density for count in (columns, rows))
    fade = step(0, 9, to_side)[None, :] * step(0, 5, to_end)[:, None] * step(0.03, 0.12, shade[..., 3])
    sprite.image = stack(shade * fade[..., None], sprite.image).astype(np.float32)
    return sprite
