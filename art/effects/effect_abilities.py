"""The factions' abilities."""
import math

import effect_layers as fx
from effect_layers import later, moved, playing, show, track
from effect_weapons import exhaust, halo, picture

# The pod's flight, as the game moves it.
POD_FALL, POD_SECONDS, POD_REST = 460, 2.5, 17
POD_IMPACT_START = 0.3


def _pod_altitude(time):
    return POD_FALL * (1 - math.sqrt(1 - (1 - time / POD_SECONDS) ** 2))


def _falling():
    children = [picture("props/pod_closed", order=fx.LIGHT_ORDER + 1)]
    for side in (-1, 1):
        burn = [exhaust(80, heading=-90 + 16 * side), halo(70, fx.AMBER) | {"position": (0, -12)}]
        children.append({"position": (32 * side, 28), "lifetime": POD_SECONDS - 0.1, "children": burn})
        children += fx.smoke(40, fx.STEAM, 0.7, 0.45, at=(46 * side, -26), rate=14, duration=1.7, direction=(-110, -70),
                             speed=(60, 110), drag=3)
    return {"name": "Falling", "position": (0, -POD_REST), "children": children}


def _touchdown():
    """It rides on the falling pod, so its inner node climbs as fast to stay on the ground."""
    length = POD_SECONDS - POD_IMPACT_START
    times = [length * (i / 24) ** 1.5 for i in range(25)]
    wash = later(
        0.7,
        fx.dust(0, 230, 52, rate=13, duration=1.2)
        + fx.glow(150, fx.AMBER, 1.4, **fx.UNDER_UNITS, colorOverLife=fx.fading(fx.AMBER, 0.6, 0.6, 0.85)))
    thump = later(
        length - 0.2,
        fx.ground_ring(200, fx.DUST) + fx.dust(10, 280, 58)
        + fx.pieces(fx.CLODS, 6, 8, 0, 150, 0.9, direction=(20, 160)))
    shadow = fx.emit("scorch", size=104, life=3.4, sizeOverLife=[(0, 0.3), (0.5, 1)],
                     colorOverLife=fx.fading(fx.WHITE, 0.6, 0.5, 0.85), **fx.UNDER_UNITS)
    ground = show(shadow + wash + thump)
    keys = [(time, -POD_REST - _pod_altitude(time + POD_IMPACT_START)) for time in times]
    return {
        "name": "Impact", "active": False, "lifetime": ground.pop("lifetime"),
        "children": [ground | playing(length, track("", "y", keys))]
    }


def _landed():
    steam = fx.smoke(46, fx.STEAM, 0.7, 0.55, at=(0, 12), area=(20, 12), burst=7, direction=(0, 360), speed=(210, 260),
                     drag=4, squash=0.6)
    return {
        "name": "Landed", "active": False, "position": (0, -POD_REST), "children": [
            picture("props/pod_open", layer="features", order=5001, color=(0.74, 0.74, 0.74, 1)), *steam,
            *fx.glow(110, fx.ION, 0.4, 0.7, at=(0, 22))
        ]
    }


def _orbital_round():
    fire = fx.fireball(38, 0.34, at=(-22, 0), speed=(0, 60), rate=55, loop=True, gravity=(0, 0),
                       sizeOverLife=[(0, 0.6), (1, 1.2)], order=fx.SMOKE_ORDER)
    parts = [
        picture("props/shell"),
        exhaust(170) | {"position": (30, 0)},
        halo(100, fx.EMBER) | {"position": (12, 0)}, *fire
    ]
    return {"children": [{"rotation": -90, "children": parts}]}


def _tunnel_dirt():
    return (fx.ground_ring(150, fx.DUST) + fx.spouts(3, 74, rate=9, duration=0.6, area=(24, 8), direction=(40, 140))
            + fx.pieces(fx.CLODS, 5, 10, 2, 170, 0.85, rate=18, duration=0.6, area=(26, 10))
            + fx.dust(6, 200, 54, rate=7, duration=0.6)
            + fx.smoke(46, fx.DUST, 0.8, 0.45, rate=7, duration=0.6, area=(30, 8)))


def _swarm_transport():
    def part(name, frame, **sorting):
        return {"name": name, "sprite": {"name": f"bugs/bugSubAPC_A_{frame}", **sorting}}

    feet = {"position": (0, 16)}
    over_the_board = [
        part("Shadow", "shadow", layer="features", order=5001),
        part("Body", "stand", layer="units", order=24999)
    ]
    return {"children": [{"name": "Transport", "use": "Bug_SubAPC.A", "children": over_the_board, **feet},
                         {"name": "Dirt", "use": "TunnelDirt", "active": False, **feet}]}


def _acid_eruption():
    geyser = (
        fx.spouts(3, 140, (0.6, 1, 0.1), 0.5, rate=10, duration=0.35, direction=(76, 104), area=(14, 4))
        + fx.splash("acid", 76, 0.6, rate=12, duration=0.45, speed=(200, 320), direction=(80, 100), gravity=fx.FALL)
        + fx.drops("acid", 8, 270, 16, rate=26, duration=0.4, direction=(62, 118), life=(0.7, 1)))
    return (fx.ground_ring(180, fx.ACID) + fx.stain("acid", 130, 2.2) + fx.spouts(4, 74, direction=(20, 160))
            + fx.pieces(fx.CLODS, 5, 10, 0, life=1) + moved(0, 16, fx.flash(120, acid=True)) + geyser
            + fx.bubbles("acid", 11, rate=10, duration=1, delay=0.4, area=(36, 20))
            + fx.smoke(52, fx.FUMES, 1.1, 0.45, rate=4, duration=0.9, delay=0.3, area=(26, 12)))


def ability_looks():
    return {
        "Dropod": {"children": [_falling(), _touchdown(), _landed()]},
        "OrbitalHighExpRound": _orbital_round(),
        "BugSubAPCAbility": _swarm_transport(),
        "TunnelDirt": show(_tunnel_dirt()),
        "UndergroundEffectAfter": {"sprite": {"name": "props/burrow", **fx.UNDER_UNITS}},
        "AcidEruption": show(_acid_eruption(), 20),
    }
