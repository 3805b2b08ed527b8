"""Renders the Bugs' frames, shadows, wings, foam and portraits."""
from dataclasses import replace
from functools import partial

import numpy as np
from scipy import ndimage

from bake import pov
from bake.sprites import Sprite
from bug_species import ELEVATION, VIEWS

FRAME = (-70, -50, 80, 90)
SHADOW_FRAME = (-70, -50, 110, 70)
STAND_DENSITY = 2.5
MOTION_DENSITY = 1.48
PORTRAIT_PIXELS = 224
RIM_WIDTH = 1.1
STRIKES = {"stand": 0, "wound": -1, "blow": 1}


def _includes(species):
    return [f"bugs/{species.model.lower()}.inc"]


def _bloomed(sprite):
    """Lets the acid-green parts bleed a little light over what surrounds them."""
    red, green, blue, _ = np.moveaxis(sprite.image, 2, 0)
    acid = np.clip((green - blue - 0.25) * 4, 0, 1) * (green > red * 0.97)
    halo = ndimage.gaussian_filter(acid, 1.5 * sprite.density) * (1 - 0.8 * acid) * sprite.image[..., 3]
    return replace(sprite, image=sprite.image + halo[..., None] * np.array([0.3, 0.5, 0.04, 0], dtype=np.float32))


def _rimmed(sprite):
    """A pale line around the shell, or a Bug is lost on a nest or in a wood of its own colour. Bare earth gets none."""
    alpha, density = sprite.image[..., 3], sprite.density
    distance = ndimage.distance_transform_edt(alpha < 0.5) / density
    line = ndimage.gaussian_filter(np.clip((RIM_WIDTH - distance) * density + 0.8, 0, 1), 0.5)
    near_shell = np.clip(2 - ndimage.distance_transform_edt(sprite.mask < 0.12) / density / 5, 0, 1)
    rim = (0.9 * line * near_shell * (1 - alpha)).astype(np.float32)
    return replace(sprite, image=sprite.image + rim[..., None] * np.float32([0.74, 0.72, 0.66, 1]),
                   mask=sprite.mask + 0.26 * rim)


def _body(species, call, density):
    body = _bloomed(pov.piece(_includes(species), call, FRAME, density, ELEVATION, team=True, edge=0.7))
    return body if species.model == "Dredger" else _rimmed(body)  # the swimmer has its foam


def _poses(species):
    macro = "StingerBody" if species.model == "Stinger" else species.model
    poses = {f"walk{i}": f"{macro}({(i + 1) / species.steps:.3f}, 0)" for i in range(species.steps)}
    used = {"stand"} | {frame for _, frame, _ in species.attack}
    poses |= {frame: f"{macro}(0, {strike})" for frame, strike in STRIKES.items() if frame in used}
    return poses | species.extra_poses


def _wings(species, turn, beat):
    """The wings at one end of their beat, with a ghost of the other end as blur."""
    sharp, ghost = (pov.piece(_includes(species), f"StingerWings({step}) {turn}", FRAME, 2, ELEVATION)
                    for step in (beat, 1 - beat))
    return replace(sharp, image=sharp.image + ghost.image * 0.3 * (1 - sharp.image[..., 3:]))


def _foam(species, turn):
    """Broken white water around the swimmer's footprint, over the dark of its body below."""
    flattened = f"{species.model}(0, 0) scale <.92, .02, 1> {turn}"
    footprint = pov.piece(_includes(species), flattened, FRAME, 1.3, ELEVATION)
    solid = ndimage.gaussian_filter(footprint.image[..., 3], 2)
    distance = ndimage.distance_transform_edt(solid < 0.45) / footprint.density
    grain = ndimage.gaussian_filter(np.random.default_rng(1).standard_normal(solid.shape), (1, 2))
    grain /= grain.std()
    rings = np.exp(-((distance - 1.5) / 2) ** 2) + 0.4 * np.exp(-((distance - 7) / 1.1) ** 2)
    white = (np.clip(rings * (0.65 + 0.3 * grain), 0, 0.9) * (1 - solid))[..., None]
    image = white * [0.88, 0.96, 1, 1] + (1 - white) * solid[..., None] * 0.5 * [0.02, 0.08, 0.14, 1]
    return replace(footprint, image=image.astype(np.float32))


def board_jobs(species):
    """Maps each sprite's name to the function that renders it."""
    jobs = {}
    for view, degrees in VIEWS.items():
        name, turn = f"{species.key}_{view}", f"rotate y * {degrees}"
        for frame, call in _poses(species).items():
            density = STAND_DENSITY if frame == "stand" else MOTION_DENSITY
            jobs[f"{name}_{frame}"] = partial(_body, species, f"{call} {turn}", density)
        caster = f"{species.model}(0, 0) {turn}"
        if species.model == "Stinger":
            caster += " scale <.85, .2, .85> translate y * 7"
            for i, beat in enumerate([0.25, 0.75]):
                jobs[f"{name}_wings{i}"] = partial(_wings, species, turn, beat)
        else:
            caster += " scale <1, .38, 1>"  # short enough to stay in the cell and to bear mirroring
        if species.model == "Dredger":
            jobs[f"{name}_shadow"] = partial(_foam, species, turn)
        else:
            jobs[f"{name}_shadow"] = partial(pov.shadow, _includes(species), caster, SHADOW_FRAME, elevation=ELEVATION)
    return jobs


def portrait(species):
    """A low close-up of the face. What the frame cuts off fades out instead.

    It is shot facing left, into the key light, and then flipped.
    """
    x, y, width = species.portrait
    step = 0.25 if species.model == "Stinger" else 0  # wings up
    call = f"{species.model}({step}, -.3) translate <{-x}, {-y}, 0> rotate y * 132"
    frame = (-width / 2, -width / 2, width / 2, width / 2)
    shot = pov.piece(_includes(species), call, frame, PORTRAIT_PIXELS / width, 16, team=True, edge=0.4)
    ramp = np.clip((1 - abs(np.linspace(-1, 1, PORTRAIT_PIXELS))) / 0.1, 0, 1)
    fade = np.outer(ramp, ramp).astype(np.float32)
    return Sprite(_bloomed(shot).image[:, ::-1] * fade[..., None], (PORTRAIT_PIXELS / 2,) * 2, 1.6, shot.mask[:, ::-1] * fade)
