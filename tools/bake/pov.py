"""Renders POV-Ray scenes, and board pieces under the shared light of art/common/studio.inc."""
import hashlib
import math
import re
import subprocess
import tempfile
from pathlib import Path

import numpy as np
from PIL import Image
from scipy import ndimage

from . import ART, CACHE
from .sprites import Sprite

GROUND_ELEVATION = 60
FIGURE_ELEVATION = 45


def _with_includes(text, seen):
    """The text and all that it includes from art/, so that a change to any of it misses the cache."""
    for name in re.findall(r'#include\s+"([^"]+)"', text):
        if name not in seen and (ART / name).exists():
            seen.add(name)
            text += _with_includes((ART / name).read_text(), seen)
    return text


def fingerprint(scene, options):
    """Names a render in the cache."""
    return hashlib.sha1((_with_includes(scene, set()) + " ".join(map(str, options))).encode()).hexdigest()


def run(scene, folder, options):
    """Leaves the picture in the folder, named scene."""
    (Path(folder) / "scene.pov").write_text(scene)
    command = ["nice", "povray", "scene.pov", f"+L{ART}", *options]
    done = subprocess.run(command, cwd=folder, capture_output=True, text=True, errors="replace")
    if done.returncode != 0:
        raise RuntimeError("POV-Ray failed:\n" + done.stderr[-1500:])


def render(scene, width, height, alpha=True, threads=1):
    """Returns the scene as rows of straight-alpha sRGB floats. Includes are named relative to art/."""
    options = [f"+W{width}", f"+H{height}", "+A0.15", "+AM2", "+R2", "+FN", "-D", "+UA" if alpha else "-UA"]
    cached = CACHE / f"{fingerprint(scene, options)}.png"
    if not cached.exists():
        CACHE.mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryDirectory(dir=CACHE) as folder:
            run(scene, folder, [f"+WT{threads}", *options])
            (Path(folder) / "scene.png").rename(cached)
    return np.asarray(Image.open(cached).convert("RGBA"), dtype=np.float32) / 255


def project(point, elevation=FIGURE_ELEVATION):
    """Where a model's point lands on the board, in units from the sprite's pivot with y up."""
    x, y, z = point
    return x, y * math.cos(math.radians(elevation)) + z * math.sin(math.radians(elevation))


def _shoot(body, frame, density, elevation, team):
    left, bottom, right, top = frame
    width, height = round((right - left) * density), round((top - bottom) * density)
    scene = f"""#version 3.7;
#declare Team = <{team}, {team}, {team}>;
#include "common/studio.inc"
Studio({elevation}, {left}, {top}, {width / density}, {height / density})
{body}
"""
    return render(scene, width, height)


def _premultiplied(image):
    return np.dstack([image[..., :3] * image[..., 3:], image[..., 3]])


def piece(includes, model, frame, density=2.5, elevation=FIGURE_ELEVATION, team=False, edge=0.0):
    """Renders one object, standing on y = 0 at the origin, as a sprite whose pivot is that origin.

    frame is (left, bottom, right, top) in board units; what stays empty is trimmed later. With team, all
    that is painted in the colour Team takes the owner's colour. edge is the width of a dark outline.
    """
    body = "".join(f'#include "{name}"\n' for name in includes) + f"object {{ {model} }}"
    image = _premultiplied(_shoot(body, frame, density, elevation, 0))
    mask = None
    if team:
        white = _premultiplied(_shoot(body, frame, density, elevation, 1))
        mask = np.clip((white - image)[..., :3].mean(axis=2), 0, 1)
    if edge:
        distance = ndimage.distance_transform_edt(image[..., 3] < 0.5)
        outline = ndimage.gaussian_filter(np.clip(edge * density + 1 - distance, 0, 1), 0.5) * 0.85
        image += (outline * (1 - image[..., 3]))[..., None] * np.array([0.03, 0.03, 0.05, 1], dtype=np.float32)
    return Sprite(image, (-frame[0] * density, frame[3] * density), density, mask)


def shadow(includes, model, frame, density=0.8, elevation=FIGURE_ELEVATION, strength=0.55):
    """The soft shadow that the object throws on the ground, as a sprite of its own."""
    floor = "plane { y, 0 pigment { rgb 0.55 } }"
    body = "".join(f'#include "{name}"\n' for name in includes) + f"object {{ {model} no_image }}\n" + floor
    lit = _shoot(floor, frame, density, elevation, 0)[..., 1]
    shaded = _shoot(body, frame, density, elevation, 0)[..., 1]
    depth = np.clip((1 - shaded / lit - 0.03) / 0.4, 0, 1)
    alpha = ndimage.gaussian_filter(depth, 0.7) * strength
    image = alpha[..., None] * np.array([0.02, 0.03, 0.07, 1], dtype=np.float32)
    return Sprite(image, (-frame[0] * density, frame[3] * density), density)
