"""What stays on a unit or a cell. Many can be on screen at once, so each keeps only a handful of particles."""
import effect_layers as fx
from effect_layers import playing, track
from effect_weapons import exhaust, picture


SCREEN_SMOKE = (0.78, 0.8, 0.83)


def _cloud(size, colour, alpha, life, rate, **settings):
    """Slow smoke, which would stutter as a flipbook."""
    defaults = {"rate": rate, "loop": True, "size": fx.about(size, 0.15), "life": fx.about(life, 0.15),
                "rotation": (-30, 30), "spin": (-14, 14), "sizeOverLife": [(0, 0.3), (1, 1.1)],
                "colorOverLife": fx.fading(colour, alpha, 0.12, 0.4)}
    return fx.emit(fx.PUFFS, **defaults | settings)


def _swing(length, rest, peak):
    return [(0, rest), (length / 2, peak), (length, rest)]


def _selection():
    ring = picture("markers/selection", color=(1, 0.76, 0, 1), **fx.UNDER_UNITS) | {"name": "Ring"}
    pulse = [track("Ring", name, _swing(1.1, *values), smooth=True)
             for name, values in (("scaleX", (1, 1.08)), ("scaleY", (1, 1.08)), ("alpha", (1, 0.85)))]
    return {"children": [ring], **playing(1.1, *pulse, loop=True)}


def _capturing():
    flag = picture("badges/capturing", 0.85, 0, layer="badges", color=(1, 0.85, 0.3, 1))
    flag |= {"name": "Flag", "position": (40, 62)}
    return {"children": [flag], **playing(1.2, track("Flag", "y", _swing(1.2, 62, 69), smooth=True),
                                          track("Flag", "rotation", _swing(1.2, -4, 4), smooth=True), loop=True)}


def _smokescreen():
    def bank(at, alpha, size=88, **sorting):
        return _cloud(size, SCREEN_SMOKE, alpha, 3.8, 0.7, at=at, area=(10, 7), burst=1, speed=(1, 4),
                      sizeOverLife=[(0, 0.7), (0.2, 0.95), (1, 1.12)],
                      colorOverLife=fx.fading(SCREEN_SMOKE, alpha, 0.12, 0.72), **sorting)

    # A grey bank that hides the whole cell, thick behind the unit and only a veil in front of it, so that it shows on
    # pale sand as well as on grass.
    behind = [node for at in ((-40, 8), (40, 8), (-18, 36), (18, 36), (0, 12))
              for node in bank(at, 1, **fx.UNDER_UNITS)]
    return behind + bank((-30, -24), 0.66, 76) + bank((30, -24), 0.66, 76) + bank((0, -36), 0.5, 70)


def _burning():
    light = fx.glow(70, fx.EMBER, 0.6, rate=2.5, loop=True, order=fx.EARTH_ORDER,
                    colorOverLife=fx.fading(fx.EMBER, 0.55, 0.4))
    cinders = fx.sparks(0, 80, 9, rate=3, loop=True, direction=(60, 120), gravity=(10, 90))
    return fx.moved(-6, 14, fx.flames(8, 25, loop=True, area=(14, 5), burst=1) + light + cinders)


def _bleeding():
    spurt = fx.drops("acid", 1, 135, 16, rate=7, loop=True, area=(10, 6), direction=(50, 130), life=(0.5, 0.65))
    drips = fx.emit("acid_puddle", (0, -36), rate=1, loop=True, burst=1, area=(30, 8), size=(36, 50), life=2,
                    sizeOverLife=fx.swelling(0.3), colorOverLife=fx.fading(fx.WHITE, 0.9), **fx.UNDER_UNITS)
    return drips + fx.moved(0, 6, spurt + fx.splash("acid", 42, rate=1.8, loop=True, burst=1, area=(16, 8)))


def _plagued():
    miasma = [node for x in (-26, 26) for node in _cloud(64, fx.VIOLET, 0.7, 1.9, 1.2, at=(x, -8), area=(10, 10),
                                                         burst=1, direction=(75, 105), speed=(12, 20))]
    boiling = {"rate": 2.2, "loop": True, "burst": 1, "at": (0, 14), "area": (42, 24), "life": (0.8, 1.2)}
    return miasma + fx.bubbles("plague", 13, **boiling) + fx.bubbles("acid", 10, **boiling)


def loop_looks():
    rising = {"direction": (75, 100), "speed": (24, 36), "gravity": (10, 4)}
    emitters = {
        "DustTrail": _cloud(48, fx.DUST, 0.7, 0.6, 15, area=(10, 9), direction=(100, 200), speed=(8, 24),
                            **fx.UNDER_UNITS),
        "Wake": fx.emit(fx.frames("foam", 2), rate=14, loop=True, size=(60, 74), life=(0.6, 0.75), area=(6, 5),
                        sizeOverLife=fx.swelling(0.4), colorOverLife=fx.fading(fx.WHITE, 0.8, hold=0.2),
                        **fx.UNDER_UNITS),
        "DamagedEffect": _cloud(54, fx.SOOT, 0.9, 1.7, 3.6, at=(-6, 10), area=(4, 2), burst=1, **rising),
        "HeavyDamageEffect": _burning(),
        "BugUnitDamageEffect": _bleeding(),
        "plaguedEffect": _plagued(),
        "Smokescreen": _smokescreen(),
    }
    return {name: {"children": nodes} for name, nodes in emitters.items()} | {
        "JetExhaust": {"children": [exhaust(32, fx.ION, heading=0)]},
        "UnitSelectionEffect": _selection(),
        "CapturingEffect": _capturing(),
    }
