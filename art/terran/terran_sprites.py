"""Renders the parts of each type. The generators yield (sprite name, function that renders it)."""
from dataclasses import replace
from functools import partial

import numpy as np

from bake import pov
from terran_view import GAIT_FRAMES, HOVER, spinner_sprite

FRAME = (-70, -50, 70, 110)
SHADOW_FRAME = (-70, -50, 110, 70)
PORTRAIT_PIXELS = 224
PORTRAIT_DENSITY = 1.6
PORTRAIT_FADE = 22  # pixels


def _includes(kind):
    return [f"terran/{kind.include}.inc"]


def _part(view, model, density=2.5, pivot=(0, 0, 0)):
    sprite = pov.piece(_includes(view.kind), model, FRAME, density, view.kind.elevation, team=True, edge=0.7)
    x, y = view.project(pivot)
    return replace(sprite, pivot=(sprite.pivot[0] + x * density, sprite.pivot[1] - y * density))


def _body(view, model, density=2.5):
    """The unseen top still shades what is under it."""
    if view.kind.top:
        model = f"union {{ {model} object {{ {view.kind.top['stand']} no_image }} }}"
    return _part(view, view.placed(model), density)


def _shadow(view):
    kind = view.kind
    model = view.placed(kind.whole)
    if kind.carriage == "air":
        # Flattened just above the ground, so that the shadow stays in the aircraft's own cell.
        model += f" scale <.8, .1, .8> translate y * {HOVER / 10}"
    else:
        # Lowered, or a mech's shadow would reach across the next cell.
        model += " scale <1, .3, 1>"
    return pov.shadow(_includes(kind), model, SHADOW_FRAME, elevation=kind.elevation,
                      strength=0.4 if kind.carriage == "air" else 0.55)


def view_parts(view):
    kind = view.kind
    yield view.sprite("shadow"), partial(_shadow, view)
    for pose, model in kind.body.items():
        yield view.sprite(pose), partial(_body, view, model)
    for pose, model in kind.top.items():
        yield view.sprite(f"top_{pose}"), partial(_part, view, view.placed(model), pivot=kind.waist)
    frames = GAIT_FRAMES.get(kind.carriage, 0)
    for frame in range(frames):
        yield view.sprite(f"move{frame}"), partial(_body, view, kind.gait.format(round(frame / frames, 3)), 1.55)
    if kind.carriage == "sea":
        yield view.sprite("foam"), partial(pov.piece, _includes(kind), view.placed("CruiserFoam()"),
                                           (-80, -50, 80, 50), 1.5, kind.elevation)


def spinner_parts(kind):
    spinner = kind.spinner
    for frame in range(spinner.frames if spinner else 0):
        model = f"{spinner.macro}({spinner.sweep * frame / spinner.frames}) scale {kind.size}"
        yield spinner_sprite(kind, frame), partial(pov.piece, _includes(kind), model, (-50, -36, 50, 36),
                                                   spinner.density, kind.elevation,
                                                   edge=spinner.edge)


def portrait(kind):
    (x, y, z), across = kind.portrait
    half = PORTRAIT_PIXELS / PORTRAIT_DENSITY / 2
    bank = "rotate <-16, 0, -10>" if kind.carriage == "air" else ""
    model = f"{kind.whole} translate -<{x}, {y}, {z}> {bank} rotate y * 46 scale {2 * half / across}"
    sprite = pov.piece([*_includes(kind), "terran/portrait.inc"], model, (-half, -half, half, half), PORTRAIT_DENSITY,
                       team=True, edge=0.7)
    # Legs that leave the picture fade out instead of ending at a cut.
    fade = np.clip(np.arange(PORTRAIT_PIXELS)[::-1, None] / PORTRAIT_FADE, 0, 1)
    return replace(sprite, image=sprite.image * fade[..., None], mask=sprite.mask * fade)
