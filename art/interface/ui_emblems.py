"""The full-colour pictures: ability tiles, the factions' emblems whole and broken, and the logo."""
import numpy as np
from scipy import ndimage

from bake import in_parallel
from ui_glyphs import DENSITY
from ui_relief import OVERSAMPLING, bloom, finished, noise, over, relief
from ui_shapes import draw, outward, polygon
from ui_skin import chamfered

TILE = 96
EMBLEM_PIXELS = 300
BACKDROPS = {"terran": ("#2B62A6", "#0A1830"), "bug": ("#41601C", "#150E1C")}
CRACK_LIGHT = {"terran": (1, 0.42, 0.08), "bug": (0.55, 0.9, 0.1)}


def tile(name):
    """A picture for a button, on its faction's backdrop."""
    middle, edge = BACKDROPS[name.split("_")[1]]
    backdrop = draw(TILE, TILE, outward("paint", (0, middle), (1, edge), radius=0.68)
                    + polygon(chamfered(TILE, TILE, 11, 1), "url(#paint)"), DENSITY * OVERSAMPLING).image
    return finished(over(relief(name, TILE * DENSITY) * backdrop[..., 3:], backdrop), DENSITY)


def broken(whole, crack_light):
    """Scorches an emblem and splits it into shards that drift apart, their edges still hot."""
    size = whole.shape[0]
    y, x = (np.mgrid[:size, :size] - size / 2) / size
    roughness = 0.008 * noise(x.shape, size / 60, 4) + 0.0015 * noise(x.shape, size / 250, 5)
    bearing = np.arctan2(y + 0.03 + roughness, x - 0.02 + roughness.T)
    cracks = np.radians([-160, -72, -8, 62, 112])
    sectors = np.digitize(bearing, cracks) % len(cracks)

    grey = whole[..., :3].mean(axis=2, keepdims=True)
    soot = np.clip(0.86 + 0.13 * noise(x.shape, size / 25, 6) + 0.05 * noise(x.shape, size / 200, 7), 0.3, 1)[..., None]
    scorched = np.dstack([(whole[..., :3] * 0.6 + grey * 0.4) * soot, whole[..., 3:]])

    shards, heat = np.zeros_like(whole), np.zeros_like(whole)
    for index, turn in enumerate([-5, -2, 5, 6, -2]):
        inside = sectors == index
        depth = ndimage.distance_transform_edt(inside)[..., None] / size
        shard = scorched * inside[..., None]
        edge = np.exp(-depth / 0.005) * shard[..., 3:] * np.float32([*crack_light, 0])
        shard[..., :3] *= 1 - 0.7 * np.exp(-depth / 0.025)
        drift = np.array([y[inside].mean(), x[inside].mean()]) * size * 0.1
        shards = over(_moved(shard + edge * 1.3, turn, drift), shards)
        heat += _moved(edge, turn, drift)
    glow = bloom(heat, size / 70) * 1.6
    glow[..., 3] = glow[..., :3].max(axis=2) * (1 - shards[..., 3])
    return np.clip(shards + glow, 0, 1)


def _moved(pixels, degrees, drift, shrink=0.9):
    cos, sin = np.cos(np.radians(degrees)), np.sin(np.radians(degrees))
    matrix = np.array([[cos, -sin], [sin, cos]]) / shrink
    middle = np.array(pixels.shape[:2]) / 2
    offset = middle - matrix @ (middle + drift)
    return np.dstack([ndimage.affine_transform(pixels[..., channel], matrix, offset, order=1) for channel in range(4)])


def emblem_sprites():
    tiles = [f"{kind}_{side}{number}" for side in BACKDROPS
             for kind, number in (("commander", ""), ("ability", "_1"), ("ability", "_2"), ("ability", "_3"))]
    sprites = dict(zip(tiles, in_parallel(tile, tiles)))
    for side, crack_light in CRACK_LIGHT.items():
        whole = relief(f"emblem_{side}", EMBLEM_PIXELS)
        sprites[f"emblem_{side}"] = finished(whole, 1)
        sprites[f"defeat_{side}"] = finished(broken(whole, crack_light), 1)
    return sprites


def with_margin(pixels, margin):
    return np.pad(pixels, ((margin, margin), (margin, margin), (0, 0)))


def flash(pixels):
    """A warm halo the size of the picture it belongs to, at half its resolution."""
    silhouette = pixels[::2, ::2, 3:]
    alpha = np.clip(bloom(silhouette, 5) * 0.6 + bloom(silhouette, 14) * 0.7, 0, 1)
    return finished(np.dstack([np.ones_like(alpha), 0.62 + 0.32 * alpha, 0.15 + 0.6 * alpha, np.ones_like(alpha)]) * alpha, 0.5)


def logo_sprites():
    mark, title, icon = in_parallel(lambda job: relief(*job), [("mark", 560), ("title", 1320), ("mark", 128)])
    mark, title = (with_margin(pixels, 40 * OVERSAMPLING) for pixels in (mark, title))
    return {"mark": finished(mark, 1), "mark_glow": flash(mark),
            "title": finished(title, 1), "title_glow": flash(title), "window_icon": finished(icon, 1)}
