"""What weapons do where they strike. A hit that can be lifted to an aircraft has nothing that lies on the ground."""
import effect_layers as fx
from effect_layers import moved, scattered, show, shows

CHEST = 20  # of a ground unit, above the ground


def blast(size, life=0.75):
    """Powder going off in the air."""
    return (fx.flash(size * 1.25) + fx.fireball(size, life) + fx.sparks(round(size / 10), size * 3.4, 10 + size / 8)
            + fx.later(life * 0.35, fx.smoke(size, life=life * 1.8, at=(0, size * 0.15))))


def shell_burst(size):
    """A shell that digs in before it goes off."""
    return (fx.ground_ring(size * 1.7) + fx.scorch(size * 0.9) + fx.spouts(3, size * 1.25)
            + fx.dust(3, size * 1.6, size * 0.6) + fx.pieces(fx.CLODS, 3, 8, 4, speed=size * 2.8, life=1)
            + moved(0, size * 0.22, blast(size)))


def acid_burst(size):
    return (fx.flash(size, acid=True) + fx.splash("acid", size * 1.25) + fx.drops("acid", round(size / 11), size * 2.2)
            + fx.later(0.12, fx.smoke(size * 0.7, fx.FUMES, 0.9, 0.55)))


def plasma_burst(size):
    return (fx.flash(size * 1.2, acid=True) + fx.ring(size * 1.6, fx.ACID) + fx.fireball(size, 0.65, plasma=True)
            + fx.splash("acid", size * 1.5, order=fx.EARTH_ORDER) + fx.drops("acid", round(size / 11), size * 2.6))


def _bullets():
    strike = fx.star(50, life=0.11) + fx.sparks(4, 250, 18, life=(0.18, 0.32)) + fx.smoke(28, fx.ASH, 0.5, 0.6)
    kick = fx.spouts(2, 44, life=0.38, direction=(70, 110)) + fx.smoke(28, fx.DUST, 0.55, 0.75)
    hits = [(-16, 12, 0), (14, 32, 0.06), (-4, 44, 0.12), (20, 10, 0.19), (-22, 30, 0.26), (4, 20, 0.33), (-8, 36, 0.4)]
    misses = [(-42, -12, 0.02), (30, -26, 0.13), (46, 0, 0.24), (-14, -32, 0.33)]
    return scattered(hits, strike) + scattered(misses, kick)


def _bite():
    def gash(rotation):
        return fx.emit("claws", size=104, life=0.26, rotation=rotation, speed=50, direction=rotation,
                       order=fx.LIGHT_ORDER, sizeOverLife=[(0, 0.45), (0.2, 1), (1, 1.06)],
                       colorOverLife=fx.fading(fx.WHITE, hold=0.6))

    first = gash(-48) + fx.glow(90, fx.EMBER, 0.25, 0.6) + fx.sparks(9, 240)
    second = gash(-132) + fx.star(54) + fx.sparks(6, 260) + fx.pieces(fx.PLATES, 3, 11, 0, life=0.6, floor=-45)
    return first + fx.later(0.14, second)


def _plague():
    return (fx.glow(120, fx.VIOLET, 0.3, order=fx.SMOKE_ORDER) + fx.splash("plague", 112, 0.55)
            + fx.later(0.16, fx.splash("acid", 54, order=fx.PIECE_ORDER))
            + fx.smoke(60, fx.VIOLET, 1.3, 0.6, burst=5, direction=(0, 360), speed=(70, 100), drag=2.5, gravity=(0, 20))
            + fx.drops("plague", 7, 150) + fx.bubbles("acid", rate=12, duration=0.6, area=(30, 20), delay=0.2))


def _armour_piercing():
    side_fires = fx.fireball(44, 0.55, burst=3, speed=(110, 150), drag=5)
    return blast(96) + fx.ring(140) + side_fires + fx.pieces(fx.PLATES, 4, 12, 0, life=0.7, floor=-60)


def hit_looks():
    strafe = [(-44 + 22 * i, 14 - 7 * i, 0.06 * i) for i in range(5)]
    barrage = [(24, 16, 0), (-30, 6, 0.1), (16, -20, 0.22), (-6, -2, 0.36)]
    afterglow = fx.embers(8, 34, fx.ACID)
    fumes = fx.smoke(70, fx.FUMES, 1.1, 0.5, delay=0.3)
    hits = {
        "MachineGun": _bullets(),
        "AT_Explosion": moved(0, CHEST, _armour_piercing()),
        "RocketExplosions": scattered([(-24, 10, 0), (22, 24, 0.1), (-6, 32, 0.2), (14, 2, 0.3)], blast(58, 0.6)),
        "BomberExplosions": (scattered([(-36, 12, 0), (34, 6, 0.13)], shell_burst(72))
                             + scattered([(0, -10, 0.27)], shell_burst(104))),
        "ChopperExplosions": scattered([(-18, 22, 0), (20, 28, 0.12), (-2, 6, 0.24)], blast(66, 0.6)),
        "A10Explosions": scattered(strafe, fx.spouts(2, 58) + moved(0, 10, blast(38, 0.45))),
        "TerranArtilleryExplosion": scattered(barrage, shell_burst(68)),
        "BugMelee": moved(0, CHEST + 4, _bite()),
        "BugArtilleryExplosions": (scattered([(-24, 22, 0), (26, 18, 0.12)], plasma_burst(60))
                                   + scattered([(0, 10, 0.25)], plasma_burst(86) + afterglow)),
        "BugBoatWeaponExplosion": moved(0, CHEST - 6, plasma_burst(100) + fumes + afterglow),
        "BugFlyExplosions": scattered([(-14, 26, 0), (18, 20, 0.13), (-2, 8, 0.26)], acid_burst(64)),
    }
    return shows(hits, 30) | {"InfectorHit": show(moved(0, CHEST, _plague()), 40)}
