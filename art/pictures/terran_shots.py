"""The nine missions of the Terran campaign, in order."""
import numpy as np

from pictures.extras import (MARCHING, SKITTERS, STINGERS, TOWNS, grass, hive, lob, pines, rifleman, rocks, salvo, tank,
                             walker)
from pictures.heavens import Moon, Sky
from pictures.landscape import Land, cliff, mound, peaks, rolling
from pictures.lens import Lens
from pictures.patterns import crags, light, ramp, swell
from pictures.pyrotechnics import ACID
from pictures.stagecraft import RED, VENOM, Stage


def silent_mine():
    def road(x, z):
        return ramp(150, 60, abs(x - 0.3 * np.maximum(z - 400, 0)))

    sky = Sky("ffb868 9098a0 284878", (0.62, 0.3), "ffc070", 1.3, cover=0.42, shade="485868", seed=1)
    land = Land(lambda x, z: rolling(x, z, 7) + 150 * mound(x, z, (750, 2300), 800) + peaks(x, z, 4500, 1900),
                "3c4824 605c30", stains=[(road, "786048")], snow=1300)
    s = Stage(Lens(36, 0.67), sky, land, 9000, (60, 6000), shafts=0.4)
    s.lighting(2.6, light("ffe0c0", 1.5), light("7898c8", 0.5), 62)
    s.put("Marine(Halted, 0)", (0.5, 275), 52)
    s.put("MarineAT(.1, 0)", (0.36, 430), 48)
    s.put("Marine(.6, 0)", (0.64, 520), 30)
    s.put("Marine(.1, 0)", (0.275, 640), 40)
    apc = s.put("TerranAPC(0)", (0.12, 800), 42, 2.2)
    s.glow(apc(46, 22, -14), 14, light("ffe8b0", 3))
    s.put("TerranDeposit()", (0.84, 2500), 15, 6.5, RED)
    s.row("Rampart()", (0.72, 1650), (0.98, 1500), 60, 2.4)
    s.scatter(["Marine(Halted, 1)"], 6, (0.72, 0.92), (1100, 1400), (1, 1), (130, 160), RED, apart=50)
    s.put("MechWalker(Halted)", (0.94, 1350), 145, 2, RED)
    s.smoke((0.9, 2500), 1100, 0.3, "585058", 0.6)
    pines(s, 70, (-0.05, 0.27), (1400, 3200), (3, 5.5))
    pines(s, 160, (0.3, 0.7), (2300, 4500))
    grass(s, (0.5, 0.52, 0.22), where=lambda x, y, z: road(x, z) < 0.5, height=11)
    rocks(s, (0.45, 0.4, 0.35))
    return s


def night_at_millbrook():
    sky = Sky("3058a0 102050 040818", (0.68, 0.2), "90b8ff", 0.5, cover=0.42, shade="0a1020", stars=1, seed=2,
              moons=[Moon((0.68, 0.2), 0.05, "e0e8ff", (-0.4, 0.2, 0.9))])
    land = Land(lambda x, z: rolling(x, z, 5) + ramp(200, 1500, x) * 150 + peaks(x, z, 5500, 1000), "303c30 485038")
    s = Stage(Lens(115, 0.56), sky, land, 7000, (60, 2500))
    s.lighting(2.4, light("88a8ff", 0.9), light("4060b0", 0.45), 50)
    for variant, (u, z) in enumerate([(0.04, 2300), (0.25, 2800), (0.42, 3800), (0.15, 3500)]):
        town = s.put(TOWNS[variant % 3], (u, z), -15, 8)
        s.lamp(town(10, 10, -70), 300, light("ffa040", 1.1))
        s.glow(town(0, 10, 0), 520, light("ff9840", 0.25))
    s.row("Rampart()", (0.33, 520), (0.52, 2400), 60, 2.7)
    for place in [(0.17, 540), (0.31, 760), (0.39, 1100)]:
        rifleman(s, place, 8, 420)
    walker(s, (0.08, 900), 15, 900)
    s.lamp((0.22, 0.5, 430), 220, light("ffc890", 1))
    for place, aim in [((0.36, 0.46, 1700), (0.56, -0.3, 1500)), ((0.46, 0.5, 2300), (0.3, -0.3, 2300))]:
        s.beam(place, aim, 6, light("c0d8ff", 0.35), 16)
    s.scatter(SKITTERS, 60, (0.6, 1.05), (760, 2800), (0.85, 1.05), (150, 180), apart=125)
    s.put("PouncerLeaping(0, 1, 1)", (0.84, 0.64, 520), 155, 1.6, pitch=10)
    s.put("Skitter(0, -1)", (0.68, 590), 165, 1.05)
    s.blast((0.58, 1350), 80)
    s.lamp((0.58, 0.6, 480), 220, light("d0d8ff", 1.1))
    pines(s, 150, (0.55, 1.05), (3300, 4800))
    grass(s, (0.28, 0.36, 0.26), (480, 1300), 9)
    return s


def ashwater_crossing():
    def shape(x, z):
        river = abs(x - 230 + 110 * swell(z / 900, 3, 3) * ramp(0, 600, abs(z - 1500)))
        embankment = 44 * ramp(440, 530, river) * ramp(170, 50, abs(z - 1500))
        valley = -30 + 62 * ramp(330, 520, river) + 260 * ramp(800, 2600, river)
        return embankment + valley + rolling(x, z, 7) + peaks(x, z, 7000, 1500)

    sky = Sky("e8e8c8 78a8c8 2858a0", (0.05, 0.05), "fff0c0", 0.9, cover=0.42, banks=0.24, shade="687888", seed=3)
    s = Stage(Lens(175, 0.47), sky, Land(shape, "405c24 6c7830", water="183838", waves=0.16), 18000, shafts=0)
    s.lighting(1.6, light("fff0d8", 1.7), light("88a8d0", 0.5), -50)
    for x in (-130, 230, 590):
        s.put("TrussSpan()", np.array([x, 0, 1500]), 0, 3)
    s.put("MechWalker(.3)", np.array([60, 72, 1500]), 0, 1.7)
    s.put("TerranAPC(0)", np.array([-330, 72, 1500]), 0, 1.6)
    salvo(s, (0.13, 760), -22, [(0.45, 0.14, 1000), (0.56, 0.2, 1200), (0.36, 0.2, 850)], 1.9)
    hive(s, (0.76, 3300), 6)
    lobber = s.put("Lobber(0, 1)", (0.94, 1400), 160, 2)
    lob(s, lobber(9, 72, 0), (0.66, 0.24, 1400), 80, 8)
    s.blast((0.58, 1000), 50, ACID)
    pines(s, 170, (-0.05, 0.42), (2300, 5500), (2, 3.4))
    pines(s, 120, (0.6, 1.05), (3900, 6500))
    grass(s, (0.42, 0.55, 0.2), (450, 1300))
    rocks(s, (0.5, 0.5, 0.46), (450, 1500))
    return s


def saltglass_flats():
    def shape(x, z):
        buttes = swell(x / 2300 + 4, z / 3000, 2) * 900 - 380 - 2000 * ramp(6500, 4500, z)
        return rolling(x, z, 1.5) + cliff(x, z, buttes, 900, 300)

    sky = Sky("f0e8e0 68b8d0 1860b0", (1.0, 0.0), "fff8e8", 0.6, cover=0.15, shade="a0b8d0", seed=4,
              moons=[Moon((0.22, 0.3), 0.1, "b0b0a8", (0.8, 0.5, 0.1), ringed=True)])
    s = Stage(Lens(52, 0.64, roll=4), sky, Land(shape, "d8d0c4 f0ece4", "b06840", cracked=True), 16000, shafts=0)
    s.lighting(1.3, light("fff4e0", 1.2), light("90b8e8", 0.5), 55)
    s.put("TerranAPC(.3)", (0.42, 520), 38, 2.1, pitch=3)
    s.put("TerranAPC(.6)", (0.13, 1100), 30, 2.1)
    s.put("MechSAM(.3)", (0.67, 1300), 25, 2)
    s.dust((0.1, 0.33), 700, 50, "f0e4d0", 0.5)
    s.dust((-0.02, 0.14), 1200, 90, "f0e4d0", 0.5, 6)
    for seed, (place, size) in enumerate([((0.92, 560), 2.8), ((0.76, 400), 0.8), ((0.04, 330), 0.7),
                                          ((0.76, 3200), 4)]):
        druse = s.put(f"Druse(seed({seed}), <0, -2, 0>, 70, 13)", place, 0, size)
        s.glow(druse(0, 20, -20), 40 * size, light("40d0ff", 0.3))
    s.scatter(["Druse(seed(7), <0, -2, 0>, 70, 6)"], 40, (0, 1), (300, 3000), (0.08, 0.3))
    return s


def kestrel_pass():
    def shape(x, z):
        sides = ramp(250, 2300, abs(x - 0.12 * z)) + ramp(3500, 8000, z)
        return rolling(x, z, 9) + np.minimum(sides, 1.2) * 1500 * crags(x / 2600, z / 2600 + 5, 7) ** 1.3

    sky = Sky("d0dcec 7890b8 304878", (0.6, 0.2), "f0f4ff", 0.7, cover=0.55, shade="506080", seed=5)
    s = Stage(Lens(55, 0.72, roll=-3), sky, Land(shape, "c0cce0 e0e8f0", "444858", snow=-100), 7500, (90, 6000))
    s.lighting(1.5, light("fff0e0", 1.3), light("7898d8", 0.5), -40)
    sam = s.put("MechSAM(Halted)", (0.22, 570), 22, 1.8)
    s.flash(sam(28, 84, -27), 20)
    s.missile(sam(26, 83, -27), (0.55, 0.2, 900), -20, 5)
    s.missile(sam(26, 83, 27), (0.46, 0.1, 1000), -30, 5)
    s.put("Stinger(.25, 1)", (0.8, 0.46, 470), 155, 1.5, pitch=-14, bank=-14)
    s.scatter(STINGERS, 13, (0.5, 1), (1200, 3500), (1.3, 1.6), (140, 180), heights=(0.05, 0.5), apart=200)
    s.blast((0.61, 0.24, 1400), 60)
    for place in [(0.44, 900), (0.5, 1150), (0.38, 720)]:
        s.put(MARCHING[0], place, -30)
    s.put("TerranAPC(0)", (0.59, 1600), -50, 2)
    pines(s, 90, (-0.05, 1.05), (1000, 3200), (1.6, 3), (0.2, 0.28, 0.28), lambda x, y, z: 25 < y < 300)
    rocks(s, (0.3, 0.31, 0.36), (330, 1600))
    s.motes(500, (-1.6, -0.9), 0.28, light("ffffff", 0.7))
    return s


def lantern_bay():
    def shape(x, z):
        return -40 + (300 * mound(x, z, (-1900, 3600), 900)
                      + 1100 * mound(x, z, (-5200, 8000), 2800)) * (0.5 + crags(x / 900, z / 900))

    sky = Sky("ff9840 c85868 383870", (0.39, 0.55), "ffb050", disc=0.022, cover=0.46, banks=0.05, shade="483050",
              seed=6)
    s = Stage(Lens(70, 0.62, roll=2), sky, Land(shape, "384028 504830", "504040", water="102030", waves=0.3, surge=12),
              14000)
    s.lighting(2.2, light("ffc0a0", 0.8), light("8070c0", 0.55), -65)
    for place, size in [((0.79, 1050), 4.6), ((0.51, 3600), 4.6)]:
        ship = s.put("TerranCruiser()", place, 158, size)
        s.gunfire(ship(62, 28, 0), ship(220, 80, 0), 3.6, rounds=1)
    s.missile((0.93, 0.55, 1150), (0.62, 0.06, 1400), 90, 7)
    s.put("Dredger(.3, 1)", (0.17, 640), 15, 2)
    s.dust((0.06, 0.3), 570, 11, "e0b0b0", 0.45, 40)
    s.put("Dredger(.6, 0)", (0.33, 1700), 20, 2.6)
    s.blast((0.28, 1500), 60)
    tower = s.put("Lighthouse()", (0.07, 3500), 0, 4)
    s.beam(tower(0, 100, -8), (0.45, 0.22, 3000), 9, light("ffe0a0", 0.5))
    for place in [(0.33, 0.17, 1700), (0.42, 0.11, 2000), (0.44, 0.25, 2300)]:
        s.put("TerranBomber()", place, 165, 1.7, bank=-25)
    return s


def walls_of_meridian():
    sky = Sky("f0a050 785858 202838", (0.36, 0.24), "ffd080", 0.9, disc=0.015, cover=0.58, shade="302820", seed=7)
    land = Land(lambda x, z: rolling(x, z, 8) + 230 * ramp(1500, 2700, z) + 170 * mound(x, z, (650, 4000), 800),
                "302824 54443c", cracked=True)
    s = Stage(Lens(130, 0.66), sky, land, 13000, (50, 12000), shafts=0.15)
    s.lighting(2.2, light("ffe0b0", 1.4), light("7088b0", 0.45), -68)
    s.put("TerranHq()", (0.64, 4000), 10, 8, (0.3, 0.3, 0.4))
    s.row("Rampart()", (0.14, 3500), (0.55, 2750), 60, 8)
    s.row("Rampart()", (0.78, 2750), (1.1, 3100), 60, 8)
    hive(s, (0.84, 4000), 8)
    for u, turn, size in [(0.53, 0, 7), (0.49, 20, 5), (0.74, 180, 7)]:
        s.put("BugRib()", (u, 3500), turn, size)
    s.blast((0.665, 2650), 170)
    s.smoke((0.16, 3700), 1300, -0.5)
    s.scatter(SKITTERS, 36, (0.5, 0.9), (1700, 2500), turn=(100, 140), apart=110)
    tank(s, (0.21, 800), -18, 800, 2.6)
    tank(s, (0.53, 1550), -60, 900)
    salvo(s, (0.1, 1900), -30, [(0.44, 0.1, 2400), (0.48, 0.22, 2600), (0.25, 0.16, 2200)])
    s.put("TerranTank(0, 0)", (0.88, 950), 215, 2.2)
    s.smoke((0.9, 960), 330, 0.6)
    s.scatter(MARCHING, 3, (0.52, 0.72), (820, 920), (1, 1), (280, 310), apart=70)
    rocks(s, (0.45, 0.38, 0.3), (600, 1800))
    s.motes(50, (-2, 1), 0.2, light("ff9040", 3))
    return s


def into_the_rift():
    def middle(z):
        return 40 + 0.02 * z + 70 * np.sin(z / 330 - 1)

    def shape(x, z):
        return rolling(x, z, 5) - 600 + cliff(x, z, abs(x - middle(z)) - 150, 600, 80) + peaks(x, z, 6500, 1200)

    sky = Sky("387888 142c50 040818", (0.53, 0.38), "80ffc0", 0.45, cover=0.42, shade="061418", stars=0.8, seed=8,
              moons=[Moon((0.3, 0.15), 0.045, "b0d8d8")])
    s = Stage(Lens(185, 0.43), sky, Land(shape, "384048 50545c", "50504c", cracked=True), 8000, shafts=0.1)
    s.lighting(1.2, light("98b8ff", 1.2), light("304880", 0.4), -40)
    for z in (650, 900, 1200, 1600, 2200, 3000):
        deep = np.array([middle(z), -210, z])
        s.lamp(deep, 130, light(VENOM, 9))
        s.glow(deep, 240, light("80ff30", 0.5))
    s.smoke(np.array([middle(2300), -150, 2300]), 800, 0.1, "50b050", 0.22)
    for model, place, size in [("MechWalker(Halted)", (0.12, 860), 2.1), ("TerranTank(0, 0)", (0.33, 1900), 2)]:
        unit = s.put(model, place, 14, size)
        s.beam(unit(36, 28 * size, 0), unit(200, 0, 0), 2.5, light("d0e8ff", 0.3), 20)
    s.put("Marine(Halted, 0)", (0.26, 800), 10)
    blighter = s.put("Blighter(0, 0)", (0.88, 1150), 152, 3.3)
    s.lamp(blighter(70, 15, 0), 130, light(VENOM, 1.2))
    hive(s, (0.69, 4200), 5.5)
    hive(s, (0.41, 5200), 5)
    rocks(s, (0.3, 0.32, 0.33), (560, 2200))
    s.motes(90, (0, 0.6), 0.25, light(VENOM, 1.5))
    return s


def the_cradle():
    def shape(x, z):
        moat = 50 * ramp(420, 300, abs(z - 1350))
        return 14 + rolling(x, z, 6) - moat + 160 * mound(x, z, (200, 3600), 1300) + peaks(x, z, 6000, 1800)

    sky = Sky("e04020 701428 180818", (0.56, 0.3), "ff6030", cover=0.6, shade="200810", seed=9)
    s = Stage(Lens(135, 0.62), sky, Land(shape, "382c30 584444", "382428", water="080404", waves=0.1, cracked=True),
              11000)
    s.lighting(2.2, light("a0c0ff", 1.1), light("a04050", 0.4), -65)
    hive(s, (0.55, 3900), 11)
    hive(s, (0.27, 3900), 5.5, -20)
    hive(s, (0.86, 3500), 5.5, 20)
    s.put("Crusher(0, 1)", (0.6, 2200), 115, 4)
    s.scatter(SKITTERS, 90, (0.25, 1), (1780, 2600), turn=(70, 120), apart=70)
    for u, z in [(0.37, 2700), (0.76, 2500)]:
        s.beam((u, z), (u - 0.12, -2.5, z), 13, light("70b8ff", 5), 1.01)
        s.blast((u, z - 40), 140)
    tank(s, (0.17, 800), -25, 1100, 2.5)
    walker(s, (0.89, 830), 225, 900, 1.9)
    for place in [(0.47, 800), (0.56, 880), (0.66, 780)]:
        rifleman(s, place, 290, 700)
    s.lamp((0.3, 0.5, 560), 260, light("ffc0a0", 1.3))
    s.put("Gunship(20)", (0.15, 0.24, 1200), -25, 1.8, pitch=-10)
    rocks(s, (0.28, 0.2, 0.2), (550, 1000))
    s.motes(80, (2, 2), 0.2, light("ff7030", 4))
    return s


MISSIONS = [
    silent_mine, night_at_millbrook, ashwater_crossing, saltglass_flats, kestrel_pass, lantern_bay, walls_of_meridian,
    into_the_rift, the_cradle
]
