"""Muzzle flashes and what flies. All of them point along +x."""
import effect_layers as fx
from effect_layers import later, moved, playing, show, shows, track


def _flame(size, life=0.08):
    return (fx.emit(fx.frames("muzzle", 3), size=fx.about(size, 0.12), life=life, local=True, order=fx.LIGHT_ORDER,
                    sizeOverLife=[(0, 0.75), (0.35, 1), (1, 0.85)], colorOverLife=fx.fading(fx.WHITE, hold=0.7))
            + fx.glow(size * 1.3, fx.AMBER, life * 1.4, 0.65, at=(size * 0.2, 0), order=fx.EARTH_ORDER))


def _ahead(speed, spread=10):
    return {"direction": (-spread, spread), "speed": fx.about(speed, 0.45)}


def _repeated(times, nodes):
    return fx.scattered([(0, 0, time) for time in times], nodes)


def _tracer(size):
    return fx.emit("spark", (size / 2, 0), size=size, life=0.1, speed=760, direction=(-2, 2), align=True,
                   order=fx.LIGHT_ORDER, colorOverLife=fx.fading(fx.WHITE))


def _burst(size, shots):
    casing = fx.pieces(["casing"], 1, size / 6, 0, 90, 0.4, direction=(100, 130), area=(0, 0), floor=-40)
    shot = _flame(size, 0.075) + _tracer(size * 0.8) + moved(-16, 0, casing)
    haze = fx.smoke(size * 0.55, fx.ASH, 0.4, 0.5, rate=12, duration=shots[-1], **_ahead(40))
    return _repeated(shots, shot) + haze


def _cannon():
    vents = [
        node for side in (-1, 1) for node in fx.smoke(30, fx.ASH, 0.6, 0.6, direction=80 * side, speed=110, drag=5)
    ]
    return (_flame(92, 0.16) + _tracer(56) + fx.sparks(7, 360, direction=(-22, 22)) + vents
            + fx.smoke(44, fx.ASH, 0.8, 0.65, burst=4, drag=4.5, direction=(-12, 12), speed=(50, 290)))


def _rocket_away(size, life):
    return (fx.emit(["props/missile"], size=size, life=life, speed=520, direction=0, align=True, order=fx.PIECE_ORDER,
                    colorOverLife=fx.fading(fx.WHITE, hold=0.8))
            + fx.emit("spark", (-size * 0.95, 0), size=size * 1.3, life=life, speed=520, direction=0, align=True,
                      order=fx.BODY_ORDER, colorOverLife=fx.fading(fx.WHITE, hold=0.8)))


def _rocket():
    back_blast = fx.smoke(32, fx.STEAM, 0.55, 0.4, burst=2, drag=4, direction=(168, 192), speed=(70, 170))
    return (_flame(50, 0.14) + _tracer(44) + fx.sparks(3, 300, 14, direction=(-16, 16)) + moved(-46, 0, back_blast)
            + fx.smoke(28, fx.STEAM, 0.6, 0.55, burst=4, drag=4, direction=(-4, 4), speed=(60, 340)))


def _salvo():
    """The rack lies nearly level on the screen, so the rockets are turned up from it."""
    trail = fx.smoke(26, fx.STEAM, 0.55, 0.6, burst=4, direction=(-2, 2), speed=(30, 480), drag=4.5)
    launches = [later(i * 0.125, _flame(44) + _rocket_away(28, 0.3) + trail) for i in range(6)]
    tubes = [{"position": ((-8, 6, -1)[i % 3], (7, -5)[i % 2]), "rotation": 30 + 4 * (i % 3), "children": launch}
             for i, launch in enumerate(launches)]
    return show(launches[-1]) | {"children": tubes}


def _launch():
    return (_flame(84, 0.26) + fx.flash(76) + fx.sparks(8, 260, direction=(-50, 50))
            + fx.smoke(46, fx.STEAM, 1.2, 0.6, burst=6, direction=(0, 360), speed=(100, 150), drag=3.5)
            + fx.smoke(36, fx.STEAM, 1, 0.7, rate=14, duration=0.3, drag=3, **_ahead(170)))


def _spit_acid():
    return (
        fx.glow(54, fx.ACID, 0.3, 0.8) + fx.splash("acid", 36, 0.25)
        + fx.drops("acid", 1, 400, 21, rate=26, duration=0.3, life=(0.16, 0.24), gravity=(0, -200), **_ahead(400, 7)))


def _spit_plasma():
    flight = {"speed": 430, "direction": 24, "life": 0.4, "gravity": (0, 0)}
    glob = fx.drops("acid", 1, 0, 36, **flight) + fx.glow(64, fx.ACID, alpha=0.7, order=fx.SMOKE_ORDER, **flight)
    spatter = fx.splash("acid", 46, 0.3) + fx.drops("acid", 3, 230, 10, direction=(10, 40), life=(0.25, 0.4))
    fumes = fx.smoke(32, fx.FUMES, 0.7, 0.55, rate=8, duration=0.5)
    return _repeated((0, 0.16, 0.32), fx.star(52, "acid_star") + glob + spatter) + fumes


def _spray_plague():
    mist = fx.smoke(56, fx.VIOLET, 0.6, 0.85, rate=26, duration=0.5, drag=2.2, sizeOverLife=[(0, 0.2), (1, 1.25)],
                    **_ahead(240, 13))
    spittle = fx.drops("acid", 0, 0, 11, rate=24, duration=0.5, life=(0.25, 0.4), gravity=(0, -140), **_ahead(240, 14))
    return mist + spittle + fx.glow(44, fx.VIOLET, 0.6)


def _charge():
    """Motes fall into a swelling core; the game brings up the whole look's opacity."""
    def mote(angle):
        node, = fx.emit("streak", (38, 0), rate=3.5, burst=1, duration=0.85, delay=angle % 7 / 28, size=18, life=0.28,
                        speed=125, direction=180, align=True, order=fx.LIGHT_ORDER,
                        colorOverLife=fx.fading((0.85, 1, 0.3), rise=0.3, hold=0.9))
        return {"rotation": angle, "children": [node]}

    growing = {
        "life": 1.2, "local": True, "sizeOverLife": [(0, 0.3), (1, 1)], "colorOverLife": fx.fading(fx.WHITE, hold=0.97)
    }
    core = (fx.emit("acid_bubble", size=28, order=fx.BODY_ORDER, **growing)
            + fx.glow(100, fx.ACID, order=fx.EARTH_ORDER, **growing | {"colorOverLife": fx.fading(fx.ACID, hold=0.97)})
            + fx.star(56, "acid_star", 0.1, rate=14, duration=0.5, delay=0.6))
    return {"lifetime": 1.25, "children": core + [mote(angle) for angle in range(10, 360, 60)]}


def exhaust(length, colour=(1, 0.5, 0.02), heading=180):
    """A flickering plume, which lies behind a projectile's body."""
    def plume(tint, scale, order):
        return {"scale": (scale, scale), "sprite": {"name": "effects/jet", "color": (*tint, 1), "order": order}}

    flicker = [(i * 0.04, length / 96 * factor) for i, factor in enumerate((1, 0.8, 1.08, 0.88, 1.14, 0.84, 1))]
    layers = [plume(colour, 1, fx.BODY_ORDER), plume(fx.WHITE, 0.55, fx.BODY_ORDER + 1)]
    return {"rotation": heading, "scale": (length / 96, length / 96), "children": layers,
            **playing(0.24, track("", "scaleX", flicker), loop=True)}


def _trail(at, size, colour, rate=90):
    """Short-lived, since it vanishes with the projectile."""
    return fx.emit(fx.PUFFS, at, rate=rate, loop=True, size=fx.about(size, 0.2), life=(0.26, 0.36), rotation=(0, 360),
                   speed=(0, 16), sizeOverLife=fx.swelling(0.5, 1.1), colorOverLife=fx.fading(colour, 0.8, hold=0.25))


def picture(name, scale=1, order=fx.LIGHT_ORDER, **paint):
    return {"scale": (scale, scale), "sprite": {"name": name, "order": order, **paint}}


def halo(size, colour):
    return picture("effects/glow", size / 64, fx.EARTH_ORDER, color=(*colour, 0.8), additive=True)


def _missile(prop, scale, tail, plume):
    at_tail = {"position": (-tail, 0)}
    return {
        "children": [
            picture(f"props/{prop}", scale),
            exhaust(plume * 1.4) | at_tail,
            halo(plume * 1.2, fx.AMBER) | at_tail, *_trail((-tail - 8, 0), plume * 0.5, fx.STEAM, 120)
        ]
    }


def _spike():
    impact = fx.star(44, "acid_star") + fx.splash("acid", 40, 0.28) + fx.sparks(4, 170, 12, life=(0.15, 0.3))
    streak = picture("effects/streak", 0.9, fx.BODY_ORDER, color=(*fx.ACID, 0.7)) | {"position": (-30, 0)}
    return {"children": [picture("props/quill") | {"name": "Body", "children": [streak]},
                         show(impact) | {"name": "Impact", "active": False}]}


def weapon_looks():
    glob = [picture("effects/acid_drop", 1.05), halo(90, fx.ACID), *_trail((-10, 0), 26, fx.FUMES, 70),
            *fx.drops("acid", 0, 50, 10, rate=24, loop=True, life=(0.2, 0.35), direction=(0, 360))]
    flashes = {"FlashRifle": _burst(44, (0, 0.11, 0.21)), "FlashAutocannon": _burst(50, (0, 0.09, 0.18, 0.27, 0.36)),
               "FlashCannon": _cannon(), "FlashRocket": _rocket(), "FlashLaunch": _launch(),
               "SpitAcid": _spit_acid(), "SpitPlasma": _spit_plasma(), "SprayPlague": _spray_plague()}
    return shows(flashes) | {
        "FlashSalvo": _salvo(),
        "ChargeGlow": _charge(),
        "Missile_AA": _missile("missile", 0.9, 14, 32),
        "Missile_Fighter": _missile("missile", 1.1, 18, 38),
        "CruiseMissile": _missile("cruise_missile", 0.75, 29, 54),
        "BugBoatWeapon": {"children": glob},
        "SpikeProjectile": _spike(),
    }
