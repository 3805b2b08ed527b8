"""The menu's picture and the ends of the two campaigns."""
from pictures.extras import SKITTERS, STINGERS, TOWNS, broadleaves, eggs, grass, hive, pines, rifleman, rocks, walker
from pictures.heavens import Moon, Sky
from pictures.landscape import Land, mound, peaks, rolling
from pictures.lens import Lens
from pictures.patterns import light, ramp
from pictures.stagecraft import VENOM, Stage

WIDE = 16 / 9


def menu():
    sky = Sky("e06838 50305c 0c1028", (0.7, 0.5), "ffa860", cover=0.46, banks=0.1, shade="181428", stars=0.6,
              moons=[Moon((0.52, 0.2), 0.07, "9c90c0", (0.8, -0.3, 0.4), ringed=True)])
    land = Land(lambda x, z: rolling(x, z, 6) + 45 * mound(x, z, (420, 950), 380) + peaks(x, z, 5000, 1500), "3c3038 584840")
    s = Stage(Lens(75, 0.64, 0.85, -2, WIDE), sky, land, 6500, (40, 4000))
    s.lighting(2.8, light("a8c0ff", 1.1), light("6058a0", 0.5), -35)
    s.put("Crusher(.3, .5)", (0.85, 900), 143, 5.6, pitch=-3)
    s.put("Tunneler(0, 1)", (0.63, 2200), 130, 8)
    s.scatter(SKITTERS, 34, (0.64, 1.05), (520, 1300), turn=(130, 170), apart=75)
    s.put("PouncerLeaping(0, 1, 0)", (0.88, 380), 160, 1.3)
    s.scatter(STINGERS, 12, (0.6, 1), (1500, 3500), (1.2, 1.6), (130, 170), heights=(0.06, 0.3), apart=200)
    walker(s, (0.44, 680), -8, 500, 2.3)
    rifleman(s, (0.5, 350), -5, 400)
    rifleman(s, (0.39, 450), -5, 500)
    s.blast((0.67, 1000), 70)
    rocks(s, (0.3, 0.27, 0.3))
    s.motes(60, (-2, 1.4), 0.16, light("ff9040", 3))
    return s


def terran_victory():
    sky = Sky("ffd8a0 90b0c8 3060a0", (0.62, 0.5), "ffd898", disc=0.016, cover=0.38, banks=0.07, shade="687898", seed=21)
    land = Land(lambda x, z: rolling(x, z, 6) + 200 * ramp(900, 520, z + 0.5 * x) + peaks(x, z, 6500, 1500), "405c24 708034", snow=1100)
    s = Stage(Lens(265, 0.58, aspect=WIDE), sky, land, 12000, (60, 9000), shafts=0.4)
    s.lighting(2.6, light("fff0e0", 1), light("80a0d8", 0.55), 55)
    s.put("MechWalker(Halted)", (0.17, 560), 20, 2.1)
    s.put("Marine(Halted, 0)", (0.37, 330), 15)
    s.put("MarineAT(Halted, 0)", (0.49, 450), -20)
    for variant, place in enumerate([(0.72, 3300), (0.86, 3000), (0.8, 4200)]):
        s.put(TOWNS[variant], place, 0, 5)
    for u, v, z in [(0.72, 0.16, 1300), (0.6, 0.13, 1600), (0.8, 0.27, 1600)]:
        bomber = s.put("TerranBomber()", (u, v, z), 30, 1.6, pitch=10, bank=-20)
        s.missile(bomber(-1500, -60, 0), bomber(-36, 5, 0), 0, 5, trail="ffffff")
    broadleaves(s, 90, (0.45, 1.05), (1700, 5500), (0.28, 0.44, 0.15), (2.6, 4))
    grass(s, (0.5, 0.6, 0.22), (190, 800), 11, 2400)
    s.motes(50, (1, 0.3), 0.16, light("fff0b0", 1.2))
    return s


def bug_victory():
    sky = Sky("70c0a8 305880 101438", (0.3, 0.62), "c0ffd0", 0.6, cover=0.33, shade="182440", stars=1.2, seed=22,
              moons=[Moon((0.72, 0.27), 0.13, "b0a8d8", (-0.8, -0.1, 0.4), ringed=True)])
    land = Land(lambda x, z: rolling(x, z, 7) + 40 * mound(x, z, (170, 620), 260) + peaks(x, z, 5000, 1300), "24402c 405834")
    s = Stage(Lens(85, 0.68, aspect=WIDE), sky, land, 8000, (45, 4000))
    s.lighting(2, light("c0c0ff", 0.95), light("5070b0", 0.5), -35)
    s.put("Crusher(0, .6)", (0.73, 620), 165, 2.9, pitch=10)
    s.put("Mender(0, 1)", s.ground(0.4, 470, -8), 20, 1.1)
    s.put("TerranTank(0, 0)", s.ground(0.14, 640, -14), 40, 2, (0.25, 0.36, 0.36), pitch=-7, bank=12)
    s.scatter(SKITTERS, 16, (0.25, 0.6), (800, 1800), (0.8, 1), (200, 250), apart=110)
    for place, count in [((0.9, 420), 7), ((0.24, 470), 4), ((0.57, 430), 3)]:
        eggs(s, place, count, 0.8)
    hive(s, (0.45, 3300), 5)
    s.missile((0.17, 6000), (0.3, 0.12, 6000), 500, 22, "c0e0ff", "d0e8e8")
    grass(s, (0.26, 0.46, 0.3), (300, 1200), 13, 2400)
    s.motes(130, (0.2, 0.3), 0.35, light(VENOM, 2))
    return s
