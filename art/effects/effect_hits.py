"""What weapons do where they strike. A hit that can be lifted to an aircraft has nothing that lies on the ground."""
import effect_layers as fx
from effect_layers import moved, scattered, show

CHEST = 20  # of a ground unit, above the ground


def blast(size, life=0.75):
    """Powder going off in the air."""
    return (fx.flash(size * 1.25) + fx.fireball(size, life) + fx.sparks(round(size / 7), size * 3.4, size=10 + size / 8)
            + fx.later(life * 0.3, fx.smoke(size * 0.7, life=life * 1.3, alpha=0.7)))


def shell_burst(size):
    """A shell that digs in before it goes off."""
    return (fx.ground_ring(size * 1.7) + fx.scorch(size * 0.9) + fx.spouts(4, size * 1.2) + fx.dust(3, size * 1.6, size * 0.6)
            + fx.pieces(fx.CLODS, 4, 8, 4, speed=size * 2.8, life=1) + moved(0, size * 0.22, blast(size)))


def acid_burst(size):
    return (fx.flash(size, fx.ACID) + fx.splash("acid", size * 1.25) + fx.drops("acid", round(size / 11), size * 2.2)
            + fx.later(0.12, fx.smoke(size * 0.7, fx.FUMES, 0.9, 0.55)))


def plasma_burst(size):
    return (fx.flash(size * 1.2, fx.ACID) + fx.ring(size * 1.6, fx.ACID) + fx.fireball(size, 0.65, plasma=True)
            + fx.splash("acid", size * 1.5, order=fx.EARTH_ORDER) + fx.drops("acid", round(size / 11), size * 2.6))


def _bullets():
    strike = (fx.star(34, life=0.09) + fx.sparks(3, 190, size=14, life=(0.15, 0.3))
              + fx.smoke(24, fx.ASH, 0.45, 0.7))
    hits = [(-14, 14, 0), (12, 34, 0.06), (-4, 46, 0.12), (20, 12, 0.19), (-20, 32, 0.26), (4, 22, 0.33)]
    misses = [(-36, -12, 0.03), (30, -20, 0.15), (42, 2, 0.24), (-12, -28, 0.3)]
    return scattered(hits, strike) + scattered(misses, fx.spouts(2, 30, fx.DUST, 0.35, direction=(72, 108)))


def _bite():
    def gash(rotation):
        return fx.emit("claws", size=92, life=0.3, rotation=rotation, order=fx.LIGHT_ORDER, speed=50, direction=rotation,
                       sizeOverLife=[(0, 0.45), (0.2, 1), (1, 1.06)], colorOverLife=fx.fading(fx.WHITE, hold=0.6))

    return (gash(-48) + fx.later(0.11, gash(-132)) + fx.glow(90, fx.EMBER, 0.25, 0.6) + fx.sparks(9, 240)
            + fx.later(0.1, fx.pieces(fx.PLATES, 3, 8, 0, life=0.6, floor=-45)))


def _plague():
    return (fx.flash(70, fx.VIOLET) + fx.splash("plague", 105, 0.5) + fx.later(0.07, fx.splash("acid", 62, order=fx.PIECE_ORDER))
            + fx.smoke(56, fx.VIOLET, 1.2, 0.6, burst=4, direction=(0, 360), speed=(40, 70), drag=2.5, gravity=(0, 20))
            + fx.drops("plague", 7, 150) + fx.bubbles("acid", rate=12, duration=0.6, area=(30, 20), delay=0.2))


def hit_looks():
    return {
        "MachineGun": show(_bullets(), 30),
        "AT_Explosion": show(moved(0, CHEST, blast(88) + fx.ring(140) + fx.fireball(44, 0.55, burst=3, speed=(110, 150), drag=5)
                                   + fx.pieces(fx.PLATES, 4, 9, 0, life=0.7, floor=-60)), 30),
        "RocketExplosions": show(scattered([(-24, 10, 0), (22, 24, 0.1), (-6, 32, 0.2), (14, 2, 0.3)], blast(58, 0.6)), 30),
        "BomberExplosions": show(scattered([(-36, 12, 0), (34, 6, 0.13)], shell_burst(72))
                                 + scattered([(0, -10, 0.27)], shell_burst(104)), 30),
        "ChopperExplosions": show(scattered([(-18, 22, 0), (20, 28, 0.12), (-2, 6, 0.24)], blast(60, 0.6)), 30),
        "A10Explosions": show(scattered([(-44 + 22 * i, 14 - 7 * i, 0.06 * i) for i in range(5)],
                                        fx.spouts(2, 58) + moved(0, 10, blast(38, 0.45))), 30),
        "TerranArtilleryExplosion": show(scattered([(24, 16, 0), (-30, 6, 0.1), (16, -20, 0.22), (-6, -2, 0.36)], shell_burst(68)), 30),
        "BugMelee": show(moved(0, CHEST + 4, _bite()), 30),
        "BugArtilleryExplosions": show(scattered([(-24, 22, 0), (26, 18, 0.12)], plasma_burst(60))
                                       + scattered([(0, 10, 0.25)], plasma_burst(86) + fx.embers(8, 34, fx.ACID)), 30),
        "BugBoatWeaponExplosion": show(moved(0, CHEST - 6, plasma_burst(100) + fx.sparks(12, 300, fx.HOT, fx.ACID)
                                             + fx.embers(8, 34, fx.ACID)), 30),
        "BugFlyExplosions": show(scattered([(-14, 26, 0), (18, 20, 0.13), (-2, 8, 0.26)], acid_burst(58)), 30),
        "InfectorHit": show(moved(0, CHEST, _plague()), 40),
    }
