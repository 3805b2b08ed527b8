"""The features set: all that stands on a cell and does not move."""
from functools import partial

import numpy as np
from scipy import ndimage

from bake import in_parallel, pov
from bake.sprites import Sprite, write_set
from features import earthworks
from ground import soils
from ground.relief import mix, step
from ground.staging import standing

FRAME = (-72, -68, 92, 104)
DENSITY = 2.1
HQ_DENSITY = 2.5
OUTLINE = 0.3
NEST_HAZE = (0.17, 0.12, 0.19, 1)
# The game draws a town's lights this far from the town.
LIGHTS_OFFSETS = [(20, 15.5), (18.55, -8.14), (10.62, 5.59)]


def scenery(source, model, **options):
    return partial(standing, f"features/{source}.inc", model, FRAME, DENSITY, **options)


def location(source, model, density=DENSITY, team=True):
    return partial(standing, f"features/{source}.inc", model, FRAME, density, team=team)


def nest(source, model, density=DENSITY):
    """Bugs are made of the same stuff as their nests, so a nest is hazy and dim where a unit stands on it."""
    sprite = location(source, model, density)()
    rows, columns = np.indices(sprite.mask.shape)
    x, y = (columns - sprite.pivot[0]) / density, (sprite.pivot[1] - rows) / density
    acid = step(0.1, 0.4, sprite.image[..., 1] - sprite.image[..., 2])
    haze = (0.04 + 0.3 * step(62, 36, np.hypot(x, (y - 10) * 1.3))) * (1 - 0.6 * acid)
    sprite.image = mix(sprite.image, sprite.image[..., 3:] * NEST_HAZE, haze)
    sprite.mask = sprite.mask * (1 - haze)
    return sprite


def city_lights(variant):
    """What the street lamps add to the town, with a halo."""
    dark, lit = (pov.piece(["features/terran_city.inc"], f"TerranCity({variant}, 0, {lamps})", (-24, -60, 64, 16), 1.5)
                 for lamps in ("false", "true"))
    gain = np.clip((lit.image - dark.image)[..., 0] - 0.03, 0, 1)
    glow = np.clip(ndimage.gaussian_filter(gain, 0.7) * 0.7 + ndimage.gaussian_filter(gain, 4) * 0.6, 0, 1)
    x, y = LIGHTS_OFFSETS[variant]
    pivot = (lit.pivot[0] + x * lit.density, lit.pivot[1] - y * lit.density)
    return Sprite(glow[..., None] * np.array([1, 0.76, 0.4, 1]), pivot, lit.density)


def makers():
    made = {
        "terran_hq": location("terran_hq", "TerranHq()", HQ_DENSITY),
        "bug_hq": partial(nest, "bug_nests", "BugHq()", HQ_DENSITY),
        "deposit": location("deposits", "Deposit()", team=False),
        "deposit_terran": location("deposits", "TerranDeposit()"),
        "deposit_bug": partial(nest, "deposits", "BugDeposit()"),
        "mine": scenery("defences", "Mines()"),
        "owner": earthworks.owner,
    }
    made |= {f"hill_{ground}": partial(earthworks.hill, ground) for ground in soils.GROUNDS}
    made |= {f"crater_{variant}": partial(earthworks.crater, variant) for variant in range(5)}
    made |= {f"forest_{variant}": scenery("forests", f"Forest({variant})") for variant in range(4)}
    made |= {f"wall_{side}": scenery("defences", f"Wall({side})", edge=OUTLINE, shadow=0.4) for side in range(6)}
    for variant in range(3):
        made[f"mountain_{variant}"] = scenery("mountains", f"Mountain({variant})")
        made[f"bug_city_{variant}"] = partial(nest, "bug_nests", f"BugCity({variant})")
        made[f"terran_city_lights_{variant}"] = partial(city_lights, variant)
        for damage in range(4):
            made[f"terran_city_{variant}_{damage}"] = location("terran_city", f"TerranCity({variant}, {damage}, false)")
    return made


def bake():
    made = makers()
    write_set("features", dict(zip(made, in_parallel(lambda make: make(), made.values()))))
