"""The ground set: cell tops and sides, water, roads, the bridge and small details."""
from bake import in_parallel, pov
from bake.sprites import write_set
from ground import cliffs, roadways, soils, surf
from ground.staging import standing

# Where each detail lies in its cell: off the middle, so that a plain shows no lattice and units don't hide them.
DETAIL_PLACES = [(-24, 14), (22, -18), (18, 22), (-20, -20), (26, 6), (-6, -28), (-28, -4), (4, 26), (12, -10)]


def detail(index):
    sprite = standing("ground/details.inc", f"Detail({index}) scale 1.25", (-30, -22, 36, 28), 2.25, 50, shadow=0.45)
    x, y = DETAIL_PLACES[index]
    sprite.pivot = (sprite.pivot[0] - x * sprite.density, sprite.pivot[1] + y * sprite.density)
    return sprite


def bridge():
    return pov.piece(["ground/bridge.inc"], "Bridge()", (-60, -68, 64, 60), 2.0, pov.GROUND_ELEVATION)


def bake():
    sprites = {"side_water": cliffs.water_edge(), "bridge": bridge()}
    for ground in soils.GROUNDS:
        sprites[f"side_{ground}"] = cliffs.cliff(ground)
        sprites |= {f"{ground}_{variant}": soils.land(ground, variant) for variant in range(3)}
    sprites |= {f"water_{variant}": soils.water(variant) for variant in range(3)}
    sprites |= {f"surf_{side}": surf.surf(side) for side in range(len(surf.SHORES))}
    sprites |= {f"road_{index}": roadways.road(index) for index in range(len(roadways.PIECES))}
    sprites |= {f"detail_{index}": sprite for index, sprite in enumerate(in_parallel(detail, range(len(DETAIL_PLACES))))}
    write_set("ground", sprites)
