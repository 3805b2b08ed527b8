"""The layers that effects are stacked from. Each function gives a list of nodes, so that layers add up with +."""
from effect_clouds import FIRE_FRAMES, FLAME_FRAMES, PLASMA_FRAMES, SMOKE_FRAMES
from effect_lights import GROUND_SQUASH
from effect_liquids import SPLASH_FRAMES

GROUND = 23  # above a cell's position
FALL = (0, -520)
UP = (35, 145)

WHITE, HOT, AMBER, EMBER = (1, 1, 1), (1, 0.93, 0.6), (1, 0.62, 0.1), (1, 0.3, 0.02)
ACID, VIOLET, ION = (0.55, 1, 0.05), (0.74, 0.26, 1), (0.3, 0.75, 1)
SOOT, ASH, STEAM = (0.27, 0.25, 0.245), (0.72, 0.7, 0.68), (0.98, 0.98, 0.98)
DUST, EARTH, FUMES = (0.98, 0.85, 0.64), (0.62, 0.42, 0.24), (0.7, 0.95, 0.16)

UNDER_UNITS = {"layer": "features", "order": 5000}
SMOKE_ORDER, EARTH_ORDER, BODY_ORDER, PIECE_ORDER, LIGHT_ORDER = range(5)


def frames(name, count):
    return [f"effects/{name}_{i}" for i in range(count)]


PUFFS = frames("puff", 3)
PLATES = [f"plate_{i}" for i in range(4)]
CLODS = [f"clod_{i}" for i in range(3)]


def emit(sprites, at=(0, 0), **settings):
    sprites = [f"effects/{sprites}"] if isinstance(sprites, str) else sprites
    if "rate" not in settings:
        settings.setdefault("burst", 1)
    return [{"position": at, "particles": {"sprites": sprites, **settings}}]


def fading(colour, alpha=1, rise=0, hold=0.5, to=None):
    """Keys for a colour that is at full strength from rise to hold, as shares of the life."""
    return [(0, (*colour, 0))] * (rise > 0) + [(rise, (*colour, alpha)), (hold, (*colour, alpha)),
                                               (1, (*(to or colour), 0))]


def swelling(start, end=1):
    """Keys for a size that grows fast at first."""
    return [(t, start + (end - start) * (1 - (1 - t) ** 3)) for t in (0, 0.15, 0.35, 0.6, 1)]


def about(value, share=0.25):
    return value * (1 - share), value * (1 + share)


def later(seconds, nodes):
    return [
        node | {"particles": node["particles"] | {"delay": node["particles"].get("delay", 0) + seconds}}
        for node in nodes
    ]


def moved(x, y, nodes):
    return [node | {"position": (node["position"][0] + x, node["position"][1] + y)} for node in nodes]


def scattered(hits, nodes):
    """The same layers at each (x, y, delay)."""
    return [node for x, y, delay in hits for node in moved(x, y, later(delay, nodes))]


def show(nodes, height=GROUND):
    """A look that ends with its last particle. The nodes are placed from the ground, the root height above the cell."""
    def ending(settings):
        life = settings["life"]
        return settings.get("delay", 0) + settings.get("duration", 0) + (life[1] if isinstance(life, tuple) else life)

    return {
        "lifetime": max(ending(node["particles"]) for node in nodes) + 0.05,
        "children": moved(0, GROUND - height, nodes)
    }


def shows(effects, height=GROUND):
    return {name: show(nodes, height) for name, nodes in effects.items()}


def track(target, name, keys, smooth=False):
    return {"target": target, "property": name, "keys": keys, "smooth": smooth}


def playing(length, *tracks, loop=False):
    return {"animator": {"start": "play", "states": {"play": {"length": length, "loop": loop, "tracks": tracks}}}}


def glow(size, colour, life, alpha=1, **settings):
    defaults = {"size": size, "life": life, "additive": True, "order": LIGHT_ORDER,
                "colorOverLife": fading(colour, alpha, hold=0.2)}
    return emit("glow", **defaults | settings)


def star(size, kind="star", life=0.13, **settings):
    return emit(frames(kind, 2), size=size, life=life, rotation=(0, 360), order=LIGHT_ORDER,
                sizeOverLife=[(0, 0.7), (0.3, 1), (1, 0.45)], colorOverLife=fading(WHITE, hold=0.6), **settings)


def flash(size, acid=False):
    # The glow lies behind the fire, which it would otherwise bleach.
    halo = glow(size * 1.5, ACID if acid else AMBER, 0.3, 0.8, order=SMOKE_ORDER)
    return halo + star(size, "acid_star" if acid else "star")


def ring(size, colour=HOT, life=0.24):
    return emit("ring", size=size, life=life, additive=True, order=SMOKE_ORDER, sizeOverLife=swelling(0.2),
                colorOverLife=fading(colour, 0.55, hold=0.1))


def ground_ring(size, colour=HOT, life=0.42, **settings):
    return emit("ground_ring", size=size, life=life, sizeOverLife=swelling(0.15),
                colorOverLife=fading(colour, 0.75, hold=0.2), **UNDER_UNITS, **settings)


def sparks(count, speed, size=17, **settings):
    defaults = {"burst": count, "speed": about(speed, 0.5), "life": (0.25, 0.55), "size": about(size), "align": True,
                "drag": 3.2, "gravity": (0, -240), "order": LIGHT_ORDER, "sizeOverLife": [(0, 1.3), (1, 0.3)],
                "colorOverLife": fading(WHITE, hold=0.7, to=EMBER)}
    return emit("spark", **defaults | settings)


def embers(count, reach, colour=AMBER):
    return emit("glow", burst=count, area=(reach, reach * 0.6), speed=(20, 70), direction=UP, drag=1, gravity=(8, 14),
                life=(0.7, 1.4), size=(5, 9), delay=0.15, additive=True, order=LIGHT_ORDER,
                colorOverLife=fading(colour))


def fireball(size, life=0.8, plasma=False, **settings):
    book = frames("plasma", PLASMA_FRAMES) if plasma else frames("fire", FIRE_FRAMES)
    defaults = {"flipbook": True, "size": about(size, 0.1), "life": about(life, 0.1), "rotation": (-50, 50),
                "spin": (-20, 20), "gravity": (0, size * 0.7), "order": BODY_ORDER, "sizeOverLife": swelling(0.5, 1.15),
                "colorOverLife": fading(WHITE, hold=0.7)}
    return emit(book, **defaults | settings)


def flames(rate, size, **settings):
    defaults = {"flipbook": True, "rate": rate, "size": about(size), "life": (0.45, 0.65), "gravity": (0, 50),
                "order": BODY_ORDER, "colorOverLife": fading(WHITE, hold=0.75),
                "sizeOverLife": [(0, 0.3), (0.3, 1), (1, 0.55)]}
    return emit(frames("flame", FLAME_FRAMES), **defaults | settings)


def smoke(size, colour=SOOT, life=1.3, alpha=0.85, **settings):
    """Puffs that drift up with the wind and tear apart."""
    defaults = {"flipbook": True, "size": about(size, 0.2), "life": about(life, 0.2), "rotation": (-35, 35),
                "spin": (-22, 22), "direction": (60, 120), "speed": (18, 42), "drag": 1.2, "gravity": (12, 34),
                "order": SMOKE_ORDER, "sizeOverLife": swelling(0.35, 1.1),
                "colorOverLife": fading(colour, alpha, rise=0.08, hold=0.6)}
    return emit(frames("smoke", SMOKE_FRAMES), **defaults | settings)


def dust(count, speed, size=40, colour=DUST, **settings):
    """A skirt that runs out over the ground."""
    defaults = {"burst": count, "direction": (0, 360), "speed": about(speed, 0.15), "drag": 3.5,
                "squash": GROUND_SQUASH * 0.85, "gravity": (0, 8)}
    return smoke(size, colour, 0.9, 0.7, **defaults | UNDER_UNITS | settings)


def spouts(count, length, colour=EARTH, life=0.6, **settings):
    defaults = {"burst": count, "size": about(length), "life": about(life, 0.15), "direction": (48, 132),
                "speed": (6, 12), "align": True, "order": EARTH_ORDER, "sizeOverLife": swelling(0.2),
                "colorOverLife": fading(colour, hold=0.45)}
    return emit(frames("spout", 2), **defaults | settings)


def scorch(size, life=1.8):
    return emit("scorch", size=size, life=life, colorOverLife=fading(WHITE, 0.6, rise=0.04), **UNDER_UNITS)


def pieces(names, count, size, height, speed=170, life=1.7, tint=WHITE, **settings):
    """Props that are thrown from a height above the ground, tumble, come to rest and fade."""
    defaults = {"burst": count, "size": about(size, 0.25 if count > 2 else 0.05), "life": about(life, 0.12),
                "area": (20, 10), "direction": (58, 122), "speed": about(speed), "gravity": FALL,
                "floor": (-height - 30, -height + 14), "rotation": (0, 360), "spin": (-620, 620), "order": PIECE_ORDER,
                "sizeOverLife": [(0, 0.3), (0.1, 1)], "colorOverLife": fading(tint, hold=0.8)}
    return emit([f"props/{name}" for name in names], (0, height), **defaults | settings)


def splash(liquid, size, life=0.46, **settings):
    defaults = {"flipbook": True, "size": about(size, 0.1), "life": life, "rotation": (-60, 60), "gravity": (0, -110),
                "order": BODY_ORDER, "sizeOverLife": swelling(0.42), "colorOverLife": fading(WHITE, hold=0.85)}
    return emit(frames(liquid, SPLASH_FRAMES), **defaults | settings)


def drops(liquid, count, speed, size=13, /, **settings):
    defaults = {"burst": count, "size": about(size, 0.35), "life": (0.45, 0.8), "direction": (10, 170),
                "speed": about(speed, 0.45), "gravity": FALL, "align": True, "order": PIECE_ORDER,
                "sizeOverLife": [(0, 1), (0.7, 0.9), (1, 0.2)]}
    return emit(f"{liquid}_drop", **defaults | settings)


def bubbles(liquid, size=9, **settings):
    defaults = {"size": about(size, 0.4), "life": (0.5, 0.9), "direction": (70, 110), "speed": (8, 26),
                "order": PIECE_ORDER, "sizeOverLife": [(0, 0.2), (0.85, 1), (1, 1.5)],
                "colorOverLife": fading(WHITE, hold=0.85)}
    return emit(f"{liquid}_bubble", **defaults | settings)


def stain(liquid, size, life=1.6):
    return emit(f"{liquid}_puddle", size=size, life=life, sizeOverLife=[(0, 0.3), (0.12, 0.9), (1, 1)],
                colorOverLife=fading(WHITE, 0.9, hold=0.6), **UNDER_UNITS)
