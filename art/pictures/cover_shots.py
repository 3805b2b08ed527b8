"""The menu's picture and the ends of the two campaigns."""
from pictures.extras import SKITTERS, STINGERS, TOWNS, broadleaves, eggs, grass, hive, rifleman, rocks, walker
from pictures.heavens import Moon, Sky
from pictures.landscape import Land, mound, peaks, rolling
from pictures.lens import Lens
from pictures.patterns import light, ramp
from pictures.stagecraft import VENOM, Stage

WIDE = 16 / 9


def menu():
    sky = Sky("f07838 58305c 0c1028", (0.62, 0.55), "ffb068", 1.1, cover=0.45, banks=0.09, shade="181428", stars=0.6)
    land = Land(lambda x, z: rolling(x, z, 5) + peaks(x, z, 6000, 1100), "302830 4c4040", cracked=True)
    s = Stage(Lens(100, 0.63, 0.85, -3, WIDE), sky, land, 8000, (45, 3000), shafts=0.3)
    s.lighting(3, light("a0c0ff", 1.4), light("5048a0", 0.4), -50)
    worm = s.put("Tunneler(0, .7)", (0.9, 1500), 151, 8.5, pitch=4)
    s.lamp(worm(62, 40, 0), 150, light(VENOM, 1.4))
    s.dust((0.72, 1.02), 1250, 85, "784838", 0.6)
    s.put("Tunneler(0, -.5)", (0.7, 4600), 150, 7)
    s.put("Crusher(0, .7)", (0.88, 570), 146, 1.9)
    s.scatter(SKITTERS, 14, (0.66, 0.82), (760, 1200), (0.75, 0.9), (125, 165), apart=85)
    s.scatter(SKITTERS, 26, (0.55, 0.72), (1500, 2600), (0.8, 1), (110, 150), apart=90)
    s.put("Skitter(0, -1)", (0.72, 590), 155, 1)
    s.scatter(STINGERS, 15, (0.53, 0.75), (2600, 5000), (1.2, 1.6), (130, 170), heights=(0.04, 0.3), apart=300)
    walker(s, (0.455, 800), 12, 520, 2.5)
    rifleman(s, (0.545, 450), 4, 200)
    s.put("MarineAT(Halted, 1)", (0.365, 510), 14)
    gunship = s.put("Gunship(20)", (0.44, 0.2, 1400), 15, 1.9, pitch=-8, bank=-10)
    s.missile(gunship(16, -8, -24), (0.6, 0.28, 1300), 10, 5)
    s.blast((0.68, 1050), 66)
    rocks(s, (0.3, 0.27, 0.3), (350, 1500))
    s.motes(70, (-2, 1.4), 0.16, light("ff9040", 3))
    s.dim_left(0.42)
    return s


def terran_victory():
    sky = Sky("ffc080 80a8c8 3060a0", (0.62, 0.5), "ffc880", 0.8, disc=0.016, cover=0.38, banks=0.07, shade="687898",
              seed=21)
    land = Land(lambda x, z: rolling(x, z, 6) + 200 * ramp(900, 520, z + 0.5 * x) + peaks(x, z, 6500, 1500),
                "405c24 708034", snow=1100)
    s = Stage(Lens(265, 0.58, aspect=WIDE), sky, land, 16000, (60, 14000), shafts=0.2)
    s.lighting(2.6, light("fff0e0", 1), light("80a0d8", 0.55), 55)
    s.put("MechWalker(Halted)", (0.17, 600), 28, 2)
    s.put("Marine(Halted, 0)", (0.35, 380), 35)
    s.put("VictoryFlag()", (0.42, 520), 0, 1.25, pitch=-3)
    s.put("MarineAT(Halted, 0)", (0.54, 470), 25)
    for variant, place in enumerate([(0.72, 3300), (0.86, 3000), (0.8, 4200)]):
        s.put(TOWNS[variant], place, 0, 5)
    for u, v, z in [(0.78, 0.24, 1300), (0.9, 0.2, 1700), (0.88, 0.35, 1600)]:
        bomber = s.put("TerranBomber()", (u, v, z), 10, 1.6, pitch=10, bank=-20)
        s.missile(bomber(-200, -8, 0), bomber(-36, 5, 0), 0, 5, trail="ffffff")
    broadleaves(s, 90, (0.45, 1.05), (1700, 5500), (0.28, 0.44, 0.15), (2.6, 4))
    grass(s, (0.5, 0.6, 0.22), (190, 800), 11, 2400)
    s.motes(50, (1, 0.3), 0.16, light("fff0b0", 1.2))
    return s


def bug_victory():
    sky = Sky("70c0a8 305880 101438", (0.3, 0.62), "c0ffd0", 0.6, cover=0.33, shade="182440", stars=1.2, seed=22,
              moons=[Moon((0.72, 0.29), 0.12, "b0a8d8", (-0.8, -0.1, 0.4), ringed=True)])
    land = Land(lambda x, z: rolling(x, z, 7) + 22 * mound(x, z, (190, 760), 420) + peaks(x, z, 5000, 1300),
                "24402c 405834")
    s = Stage(Lens(95, 0.6, aspect=WIDE), sky, land, 8000, (45, 4000))
    s.lighting(2, light("c0c0ff", 1.1), light("5070b0", 0.5), -60)
    s.put("Crusher(0, .9)", s.ground(0.73, 700, -6), 158, 2.9)
    s.put("Mender(0, 1)", s.ground(0.42, 520, -6), 20, 1.1)
    s.put("TerranTank(0, 0)", s.ground(0.16, 700, -16), 325, 2, (0.25, 0.36, 0.36), pitch=-7, bank=12)
    s.scatter(SKITTERS, 10, (0.25, 0.55), (1100, 2200), (0.8, 1), (200, 250), apart=110)
    for place, count in [((0.9, 480), 7), ((0.27, 520), 4), ((0.56, 490), 3)]:
        eggs(s, place, count, 1)
    hive(s, (0.45, 3800), 5)
    s.missile((0.24, 6000), (0.34, 0.21, 6000), 260, 22, "c0e0ff", "d0e8e8")
    grass(s, (0.26, 0.46, 0.3), (330, 1500), 12, 2600)
    s.motes(130, (0.2, 0.3), 0.35, light(VENOM, 2))
    return s
