"""How units end. Every wreck gets one of the general explosions; its own look only adds what flies out of it."""
import effect_layers as fx
from effect_hits import CHEST, blast
from effect_layers import later, moved, pieces, playing, scattered, show, shows, track

ALOFT = 37  # an aircraft, above the ground


def _vehicle():
    fire = (fx.flash(170) + fx.fireball(124, 1.0)
            + fx.fireball(62, 0.7, burst=4, speed=(190, 250), drag=5, direction=(-10, 190))
            + later(0.16, moved(0, 26, fx.fireball(84, 1.05, speed=60, direction=(80, 100), drag=1.5)))
            + fx.sparks(18, 400, size=24) + fx.embers(10, 36)
            + fx.smoke(70, rate=5, duration=1.1, delay=0.3, life=1.5, area=(14, 6)))
    return (fx.ground_ring(230) + fx.scorch(120, 2.6) + fx.dust(8, 210, 52)
            + fx.spouts(5, 120, fx.SOOT, direction=(25, 155))
            + fx.flames(10, 26, duration=1.1, delay=0.5, area=(26, 12)) + moved(0, CHEST, fire))


def _aircraft():
    burning_scraps = fx.fireball(30, 0.8, burst=5, speed=(110, 190), direction=(-20, 200), gravity=(0, -260), drag=1.4)
    return moved(0, ALOFT, blast(112, 0.95) + fx.ring(210, life=0.36) + burning_scraps + fx.embers(8, 40)
                 + scattered([(-30, 8, 0.08), (32, -6, 0.15)], fx.fireball(62, 0.7)))


def _bug():
    burst = (fx.flash(110, acid=True) + fx.splash("plague", 112, 0.5, order=fx.EARTH_ORDER)
             + fx.splash("acid", 138, 0.5) + later(0.1, moved(0, 12, fx.splash("acid", 84)))
             + fx.drops("acid", 14, 210, 16) + fx.smoke(56, fx.FUMES, 1.2, 0.5, burst=3, area=(22, 10), delay=0.15))
    return fx.ground_ring(150, fx.ACID) + pieces(["bug_shell"], 4, 15, CHEST, life=1.2) + moved(0, CHEST, burst)


def _thrown(height, *parts, **settings):
    """Parts are (name, count, size), the heaviest first. They fan out left and right, so that none hides another."""
    singles = [(name, size) for name, count, size in parts for _ in range(count)]
    nodes = []
    for i, (name, size) in enumerate(singles):
        side, lean = (-1) ** i, 6 + 7 * i
        nodes += moved(-side * 4 * i, 0, pieces(
            [name], 1, size, height, life=2.2, speed=235 - 21 * i, area=(4, 6), spin=(170 * side, 380 * side),
            direction=(90 + side * lean - 4, 90 + side * lean + 4), **settings))
    return nodes


def _wreck(height, *parts):
    cooling = [(0, (1, 0.75, 0.5, 1)), (0.4, (0.85, 0.82, 0.8, 1)), (0.85, (0.8, 0.8, 0.8, 1)), (1, (0.8, 0.8, 0.8, 0))]
    plates = pieces(fx.PLATES, 6, 17, height, 210, colorOverLife=cooling)
    ammunition = scattered([(18, 6, 0.3)], fx.star(60) + fx.fireball(46, 0.55))
    return (_thrown(height, *parts, colorOverLife=cooling) + plates
            + moved(0, height, fx.sparks(10, 300, direction=fx.UP) + ammunition))


def _carcass(height, *parts, liquid="acid"):
    return (_thrown(height, *parts) + pieces(["bug_shell"], 4, 17, height, 200)
            + moved(0, height, fx.splash(liquid, 96, delay=0.05) + fx.drops(liquid, 9, 240, direction=fx.UP)))


def _marine_blown_apart():
    kit = _thrown(CHEST + 10, ("helmet", 1, 21), ("rifle", 1, 42), ("pauldron", 2, 17))
    return kit + pieces(fx.PLATES, 4, 11, CHEST) + moved(0, CHEST, fx.splash("blood", 100) + fx.drops("blood", 10, 190))


def _marine_dissolved():
    eaten = (0.7, 0.95, 0.4)
    return (fx.stain("acid", 96, 2) + pieces(["helmet"], 1, 21, 44, 70, 2, eaten)
            + pieces(["rifle"], 1, 42, 24, 80, 2, eaten) + pieces(["pauldron"], 2, 16, 34, 90, 2, eaten)
            + moved(0, CHEST, fx.splash("acid", 104, 0.55) + fx.drops("acid", 7, 150))
            + fx.bubbles("acid", rate=16, duration=1.1, area=(26, 14))
            + fx.smoke(54, fx.FUMES, 1.1, 0.6, rate=6, duration=0.9, area=(14, 10)))


def _puddle(liquid, size):
    """The game fades it."""
    spreading = [(0, 0.25 * size), (0.15, 0.7 * size), (0.5, 0.92 * size), (1.4, size)]
    return {"sprite": {"name": f"effects/{liquid}_puddle", "color": (1, 1, 1, 0.9), **fx.UNDER_UNITS},
            **playing(1.4, track("", "scaleX", spreading), track("", "scaleY", spreading))}


def death_looks():
    earth = fx.spouts(4, 90) + pieces(fx.CLODS, 6, 10, 4)
    plasma = moved(0, CHEST + 8, fx.flash(120, acid=True) + fx.fireball(92, plasma=True))
    spores = fx.smoke(70, fx.VIOLET, 1.6, 0.6, burst=4, area=(30, 16))
    wings = pieces(["bug_wing"], 4, 38, ALOFT, 190, 2.2, gravity=(0, -130), drag=2.6, spin=(-170, 170),
                   direction=(10, 170))
    grounded = {
        "MarineBloodExplosion": _marine_blown_apart(),
        "MarineCorrosiveExplosion": _marine_dissolved(),
        "MechExplosion": _wreck(30, ("mech_gun", 1, 34), ("mech_foot", 2, 28), ("mech_limb", 2, 30)),
        "TankExplosion": _wreck(CHEST, ("tank_turret", 1, 70), ("track", 3, 28)),
        "APCExplosion": _wreck(CHEST, ("apc_turret", 1, 40), ("wheel", 4, 21)),
        "CommonBugsExplosion": _carcass(CHEST, ("bug_head", 1, 30), ("bug_scythe", 1, 36), ("bug_leg", 3, 26)),
        "SubAPCExplosion": _carcass(CHEST, ("bug_maw", 1, 32), ("bug_ring", 3, 30)) + earth,
        "BugArtilleryExplosion": _carcass(CHEST, ("bug_maw", 1, 22), ("bug_sac", 2, 24), ("bug_leg", 3, 30)) + plasma,
        "BugTankExplosion": _carcass(CHEST, ("bug_horn", 1, 38), ("bug_hood", 3, 34), ("bug_leg", 3, 32)),
        "BugInfectorExplosion": _carcass(CHEST, ("bug_boils", 4, 23), ("bug_leg", 3, 28), liquid="plague") + spores,
    }
    flying = {
        "BomberExplosion": _wreck(ALOFT, ("wing", 1, 44), ("wing", 1, 38), ("engine", 2, 34)),
        "HelicopterExplosion": _wreck(ALOFT, ("tail", 1, 38), ("blade", 3, 42)),
        "BugFlyierExplosion": _carcass(ALOFT, ("bug_head", 1, 28), ("bug_ring", 1, 22), ("bug_leg", 2, 22)) + wings,
    }
    return shows(grounded, 60) | shows(flying, 80) | {
        "VehicleExplosion": show(_vehicle(), 30),
        "AircraftExplosion": show(_aircraft(), 60),
        "BugVehicleExplosion": show(_bug(), 30),
        "BloodPuddle": _puddle("blood", 0.72),
        "BugBlood": _puddle("acid", 0.95),
        "BloodSpat": {"children": fx.splash("blood", 78, 0.45) + fx.drops("blood", 8, 130, 11)},
    }
