"""Lights a flat SVG drawing as a relief, for emblems, ability tiles and the logo.

Each top-level group of a file in reliefs/ is a layer, laid on those before it. Its colours are its paint, and its
outline (with any pure black seam inside) is raised over `data-bevel` units and lit as its `data-material`:
metal, chitin, flat (unlit) or light (unlit, with a bloom as wide as the bevel). reliefs/parts.svg is shared by all.
"""
from pathlib import Path
from xml.etree import ElementTree

import numpy as np
from PIL import Image
from scipy import ndimage, spatial

from bake import svg
from bake.sprites import Sprite

FOLDER = Path(__file__).parent / "reliefs"
OVERSAMPLING = 2
KEY_LIGHT = np.array([-0.45, -0.65, 0.61])
ElementTree.register_namespace("", "http://www.w3.org/2000/svg")


def noise(shape, size, seed):
    """Smooth noise with a deviation of 1 and features of about `size` pixels."""
    field = ndimage.gaussian_filter(np.random.default_rng(seed).standard_normal(shape, dtype=np.float32), size)
    return field / field.std()


def over(top, bottom):
    return top + bottom * (1 - top[..., 3:])


def bloom(image, spread):
    return ndimage.gaussian_filter(image, (spread, spread, 0), mode="constant")


def _normals(height):
    dy, dx = np.gradient(height)
    normals = np.dstack([-dx, -dy, np.ones_like(dx)])
    return normals / np.linalg.norm(normals, axis=2, keepdims=True)


def _highlight(normals, light, tightness):
    halfway = np.add(light, (0, 0, 1))
    return np.clip(normals @ (halfway / np.linalg.norm(halfway)), 0, 1)[..., None] ** tightness


def _metal(paint, depth, bevel, scale):
    """Chiselled edges around a brushed face, with a warm reflection from below."""
    normals = _normals(ndimage.gaussian_filter(np.minimum(depth, bevel), 1.3) * 0.8)
    facing = normals @ KEY_LIGHT
    shade = np.interp(facing, [-0.1, 0.3, 0.61, 0.85, 1], [0.16, 0.36, 0.88, 1.15, 1.4])
    shade *= 1 + 0.022 * noise(depth.shape, (0.7, 9 * scale), 1) + 0.025 * noise(depth.shape, 5 * scale, 2)
    return (paint * shade[..., None] + 0.35 * _highlight(normals, KEY_LIGHT, 30)
            + _highlight(normals, (0.6, 0.8, -0.2), 14) * (0.3, 0.17, 0.05))


def _scales(shape, size):
    """A net of cells about `size` pixels wide: 0 in the creases between them, 1 on their backs."""
    seeds = np.random.default_rng(8).random((int(shape[0] * shape[1] / size ** 2), 2)) * shape
    nearest, _ = spatial.KDTree(seeds).query(np.indices(shape).reshape(2, -1).T, k=2)
    return np.tanh((nearest[:, 1] - nearest[:, 0]) / size * 5).reshape(shape)


def _chitin(paint, depth, bevel, scale):
    """A rounded, scaly shell with a wet highlight, a cold sheen from above and a green rim light."""
    rise = np.minimum(depth / bevel, 1)
    dome = ndimage.gaussian_filter(np.sqrt(1 - (1 - rise) ** 2) * bevel * 0.8, max(1.3, bevel / 7))
    scales = _scales(depth.shape, 6.5 * scale)
    normals = _normals(dome + ndimage.gaussian_filter(scales, 0.4 * scale) * 0.3 * scale * rise)
    shade = (0.2 + 1.05 * np.clip(normals @ KEY_LIGHT, 0, 1) ** 1.3) * (0.87 + 0.13 * scales + 0.04 * noise(depth.shape, 3 * scale, 3))
    return (paint * shade[..., None] + 0.8 * _highlight(normals, KEY_LIGHT, 120) + 0.1 * _highlight(normals, KEY_LIGHT, 14)
            + _highlight(normals, (0.3, -0.9, -0.3), 22) * (0.1, 0.22, 0.32)
            + _highlight(normals, (0.7, 0.7, -0.45), 16) * (0.2, 0.3, 0.06))


def _lay(canvas, layer, material, bevel, scale):
    alpha = layer[..., 3:]
    if material == "flat":
        return over(layer, canvas)
    if material == "light":
        return over(layer, np.clip(canvas + bloom(layer, bevel) * 0.9, 0, 1))
    paint = layer[..., :3] / np.maximum(alpha, 1e-4)
    depth = ndimage.distance_transform_edt((alpha[..., 0] > 0.5) & (paint.max(axis=2) > 0.04))
    lit = {"metal": _metal, "chitin": _chitin}[material](paint, depth, bevel, scale)
    lit *= np.clip(0.25 + depth / 2.5, 0, 1)[..., None]
    shadow = ndimage.shift(ndimage.gaussian_filter(alpha[..., 0], 2.2 * scale), (2.2 * scale, scale), order=0)[..., None]
    return over(np.dstack([np.clip(lit, 0, 1) * alpha, alpha]), over(shadow * np.float32([0, 0, 0, 0.8]), canvas))


def relief(name, width):
    """The lit drawing as premultiplied pixels, OVERSAMPLING times the width asked for."""
    root = ElementTree.parse(FOLDER / f"{name}.svg").getroot()
    scale = width * OVERSAMPLING / float(root.get("viewBox").split()[2])
    shared = [ElementTree.parse(FOLDER / "parts.svg").find("{*}defs"), *root.findall("{*}defs")]
    canvas = None
    for group in root.findall("{*}g"):
        alone = ElementTree.Element(root.tag, root.attrib)
        alone.extend([*shared, group])
        layer = svg.drawing(ElementTree.tostring(alone, encoding="unicode"), scale).image
        canvas = _lay(np.zeros_like(layer) if canvas is None else canvas, layer,
                      group.get("data-material"), float(group.get("data-bevel", 1)) * scale, scale)
    return canvas


def finished(pixels, density):
    """Scales oversampled pixels down to a sprite."""
    size = (pixels.shape[1] // OVERSAMPLING, pixels.shape[0] // OVERSAMPLING)
    channels = [Image.fromarray(pixels[..., index].astype(np.float32)).resize(size, Image.Resampling.HAMMING) for index in range(4)]
    return Sprite(np.dstack(channels), (size[0] / 2, size[1] / 2), density)
