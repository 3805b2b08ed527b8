"""What stays on a unit or a cell. Many can be on screen at once, so each keeps only a handful of particles."""
import effect_layers as fx
from effect_layers import playing, track
from effect_weapons import exhaust, picture


def _cloud(size, colour, alpha, life, rate, **settings):
    """Slow smoke, which would stutter as a flipbook."""
    return fx.emit(fx.PUFFS, **{"rate": rate, "loop": True, "size": fx.about(size, 0.15), "life": fx.about(life, 0.15), "rotation": (-30, 30),
                                "spin": (-14, 14), "sizeOverLife": [(0, 0.3), (1, 1.1)],
                                "colorOverLife": fx.fading(colour, alpha, 0.12, 0.4)} | settings)


def _swing(length, rest, peak):
    return [(0, rest), (length / 2, peak), (length, rest)]


def _selection():
    ring = picture("markers/selection", color=(1, 0.72, 0.08, 1), **fx.UNDER_UNITS) | {"name": "Ring"}
    pulse = [track("Ring", name, _swing(1.1, *values), smooth=True)
             for name, values in (("scaleX", (1, 1.08)), ("scaleY", (1, 1.08)), ("alpha", (1, 0.75)))]
    return {"children": [ring], **playing(1.1, *pulse, loop=True)}


def _capturing():
    flag = picture("badges/capturing", 0.85, 0, layer="badges", color=(1, 0.85, 0.3, 1)) | {"name": "Flag", "position": (40, 62)}
    return {"children": [flag], **playing(1.2, track("Flag", "y", _swing(1.2, 62, 69), smooth=True),
                                          track("Flag", "rotation", _swing(1.2, -4, 4), smooth=True), loop=True)}


def _smokescreen():
    def bank(at, area, alpha, count, **sorting):
        return _cloud(66, (0.9, 0.92, 0.94), alpha, 3.6, count / 3.6, at=at, area=area, burst=count, speed=(2, 6),
                      sizeOverLife=[(0, 0.6), (0.2, 0.9), (1, 1.15)], colorOverLife=fx.fading((0.9, 0.92, 0.94), alpha, 0.14, 0.7), **sorting)

    # Thick behind the unit and round its feet, and only a veil in front of it.
    behind = [node for at in ((-30, 8), (30, 8), (0, 34)) for node in bank(at, (12, 14), 0.85, 2, **fx.UNDER_UNITS)]
    return behind + bank((-20, -30), (14, 6), 0.55, 2) + bank((20, -30), (14, 6), 0.55, 2)


def loop_looks():
    rising = {"direction": (75, 100), "speed": (24, 36), "gravity": (10, 4)}
    emitters = {
        "DustTrail": _cloud(40, fx.DUST, 0.65, 0.6, 16, area=(10, 9), direction=(100, 200), speed=(8, 24), **fx.UNDER_UNITS),
        "Wake": (fx.ground_ring(84, fx.STEAM, 0.8, rate=7, loop=True)
                 + _cloud(26, fx.WHITE, 0.75, 0.5, 16, area=(8, 8), speed=(10, 30), squash=0.6, **fx.UNDER_UNITS)),
        "DamagedEffect": _cloud(46, (0.2, 0.19, 0.19), 0.8, 1.7, 3.6, at=(-6, 10), area=(4, 2), burst=1, **rising),
        "HeavyDamageEffect": (fx.flames(8, 22, loop=True, at=(-4, 14), area=(13, 5), burst=1)
                              + fx.glow(62, fx.EMBER, 0.6, rate=2.5, loop=True, at=(-4, 10), colorOverLife=fx.fading(fx.EMBER, 0.5, 0.4))
                              + fx.sparks(0, 70, size=8, rate=3, loop=True, direction=(60, 120), gravity=(10, 60), at=(0, 16))),
        "BugUnitDamageEffect": (fx.drops("acid", 1, 80, 11, rate=6, loop=True, area=(14, 8), direction=(30, 150), life=(0.4, 0.55))
                                + fx.splash("acid", 38, rate=1.2, loop=True, area=(16, 8))),
        "plaguedEffect": (_cloud(46, fx.VIOLET, 0.55, 1.8, 2.4, at=(0, 18), area=(28, 12), burst=1, direction=(70, 110), speed=(8, 16))
                          + fx.bubbles("plague", 10, rate=4, loop=True, at=(0, 28), area=(32, 20), life=(0.8, 1.2))),
        "Smokescreen": _smokescreen(),
    }
    return {name: {"children": nodes} for name, nodes in emitters.items()} | {
        "JetExhaust": {"children": [exhaust(24, fx.ION, heading=0)]},
        "UnitSelectionEffect": _selection(),
        "CapturingEffect": _capturing(),
    }
