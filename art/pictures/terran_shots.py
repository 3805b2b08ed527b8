"""The nine missions of the Terran campaign, in order."""
import numpy as np

from pictures.extras import (MARCHING, NESTS, SKITTERS, STINGERS, TOWNS, broadleaves, eggs, grass, hive, lob, pines, rifleman, rocks,
                             salvo, tank, walker)
from pictures.heavens import Moon, Sky
from pictures.landscape import Land, cliff, mound, peaks, rolling
from pictures.lens import Lens
from pictures.patterns import crags, light, ramp, swell
from pictures.pyrotechnics import ACID
from pictures.stagecraft import RED, VENOM, Stage


def silent_mine():
    def road(x, z):
        return ramp(150, 60, abs(x - 0.3 * np.maximum(z - 400, 0)))

    sky = Sky("f0c890 7898a8 284868", (0.68, 0.36), "ffd090", cover=0.42, shade="485868", seed=1)
    land = Land(lambda x, z: rolling(x, z, 7) + 150 * mound(x, z, (750, 2300), 800) + peaks(x, z, 4000, 2300), "3c4824 605c30",
                stains=[(road, "786048")], snow=1300)
    s = Stage(Lens(38, 0.68), sky, land, 9000, (60, 6000), shafts=0.4)
    s.lighting(2.6, light("ffe8d0", 1.15), light("7898c8", 0.55), 50)
    s.put("Marine(Halted, 0)", (0.49, 235), 52)
    s.put("MarineAT(.1, 0)", (0.35, 370), 48)
    s.put("Marine(.6, 0)", (0.62, 430), 30)
    s.put("Marine(.1, 0)", (0.27, 560), 40)
    apc = s.put("TerranAPC(0)", (0.13, 700), 42, 2.2)
    s.glow(apc(46, 22, -14), 14, light("ffe8b0", 3))
    s.put("TerranDeposit()", (0.82, 2200), 15, 6.5, RED)
    s.row("Rampart()", (0.72, 1650), (0.98, 1500), 60, 2.4)
    s.scatter(["Marine(Halted, 1)"], 6, (0.72, 0.92), (1100, 1400), (1, 1), (130, 160), RED, apart=50)
    s.put("MechWalker(Halted)", (0.94, 1350), 145, 2, RED)
    s.smoke((0.9, 2500), 1100, 0.3, "585058", 0.6)
    pines(s, 110, (-0.05, 0.3), (950, 3000), (3, 5.5))
    pines(s, 160, (0.3, 0.7), (2300, 4500))
    grass(s, (0.5, 0.52, 0.22), where=lambda x, y, z: road(x, z) < 0.5, height=11)
    rocks(s, (0.45, 0.4, 0.35))
    return s


def night_at_millbrook():
    sky = Sky("284878 102048 040818", (0.8, 0.17), "90b8ff", 0.4, cover=0.4, shade="0a1020", stars=1, seed=2,
              moons=[Moon((0.8, 0.17), 0.04, "ffffff", (-0.4, 0.2, 0.9))])
    land = Land(lambda x, z: rolling(x, z, 6) + ramp(200, 1500, x) * 130 + peaks(x, z, 4500, 1300), "283428 384030")
    s = Stage(Lens(120, 0.52), sky, land, 7000, (60, 4500))
    s.lighting(1.9, light("7090e0", 0.55), light("4060b0", 0.35), 30)
    for variant, (u, z) in enumerate([(0.07, 1900), (0.27, 2500), (0.42, 3500), (0.15, 3200)]):
        town = s.put(TOWNS[variant % 3], (u, z), -15, 8)
        s.lamp(town(10, 14, -55), 300, light("ffb050", 2.6))
        s.glow(town(0, 10, 0), 520, light("ff9840", 0.3))
    s.row("Rampart()", (0.2, 560), (0.52, 2400), 60, 2.3)
    for place in [(0.1, 620), (0.22, 830), (0.35, 1250)]:
        rifleman(s, place, 5, 600)
    walker(s, (0.23, 1150), 8, 900)
    for place, aim in [((0.36, 0.42, 1700), (0.6, -0.3, 1500)), ((0.46, 0.47, 2300), (0.3, -0.3, 2300))]:
        s.beam(place, aim, 7, light("c0d8ff", 0.5), 16)
    s.scatter(SKITTERS, 110, (0.56, 1.05), (620, 2600), turn=(150, 190), apart=85)
    s.put("PouncerLeaping(0, 1, 1)", (0.76, 0.66, 450), 160, 1.7, pitch=16)
    s.blast((0.6, 1250), 90)
    s.lamp((0.55, 0.6, 400), 200, light("ffa050", 1.4))
    pines(s, 150, (0.55, 1.05), (3000, 4500))
    grass(s, (0.25, 0.33, 0.25), (480, 1300))
    return s


def ashwater_crossing():
    def shape(x, z):
        river = abs(x - 150 - 0.05 * z + 130 * swell(z / 900, 3, 3))
        return -30 + 62 * ramp(330, 520, river) + rolling(x, z, 7) + 260 * ramp(800, 2600, river) + peaks(x, z, 5500, 1700)

    sky = Sky("d0dcd0 80a8b8 3868a0", (0.2, -0.1), "fff4d8", 0.7, cover=0.36, banks=0.16, shade="687888", seed=3)
    s = Stage(Lens(150, 0.5), sky, Land(shape, "405c24 6c7830", water="183838", waves=0.16), 11000, (40, 9000), shafts=0.1)
    s.lighting(1.6, light("fff0d8", 1.3), light("88a8d0", 0.5), -50)
    for x in (-130, 230, 590):
        s.put("TrussSpan()", np.array([x, 0, 1500]), 0, 3)
    s.put("MechWalker(.3)", np.array([-60, 72, 1500]), 0, 1.7)
    s.put("TerranAPC(0)", np.array([-260, 72, 1500]), 0, 1.6)
    salvo(s, (0.13, 620), -22, [(0.45, 0.14, 1000), (0.56, 0.2, 1200), (0.36, 0.2, 850)], 1.9)
    hive(s, (0.86, 3000), 7)
    lobber = s.put("Lobber(0, 1)", (0.93, 1450), 160, 2.6)
    lob(s, lobber(9, 72, 0), (0.66, 0.24, 1400), 80, 8)
    s.blast((0.63, 1250), 85, ACID)
    s.smoke((0.76, 2300), 700)
    s.blast((0.76, 2280), 90)
    pines(s, 170, (-0.05, 0.42), (1900, 5000))
    pines(s, 120, (0.6, 1.05), (3300, 6000))
    grass(s, (0.42, 0.55, 0.2), (450, 1300))
    rocks(s, (0.5, 0.5, 0.46), (450, 1500))
    return s


def saltglass_flats():
    def shape(x, z):
        buttes = swell(x / 2300 + 4, z / 3000, 2) * 900 - 380 - 2000 * ramp(6500, 4500, z)
        return rolling(x, z, 1.5) + cliff(x, z, buttes, 900, 300)

    sky = Sky("f0e8e0 68b8d0 1860b0", (1.0, 0.0), "fff8e8", 0.6, cover=0.15, shade="a0b8d0", seed=4,
              moons=[Moon((0.3, 0.3), 0.12, "b0b0a8", (0.8, 0.5, 0.1), ringed=True)])
    s = Stage(Lens(52, 0.64, roll=4), sky, Land(shape, "d8d0c4 f0ece4", "b06840", cracked=True), 16000, shafts=0)
    s.lighting(1.3, light("fff4e0", 1.2), light("90b8e8", 0.5), 55)
    s.put("TerranAPC(.3)", (0.43, 470), 38, 2.1, pitch=3)
    s.put("TerranAPC(.6)", (0.2, 1000), 30, 2.1)
    s.put("MechSAM(.3)", (0.62, 1250), 25, 2)
    s.dust((0.05, 0.33), 640, 65, "f0e4d0", 0.5)
    s.dust((-0.02, 0.14), 1200, 90, "f0e4d0", 0.5, 6)
    for seed, (place, size) in enumerate([((0.88, 520), 2.9), ((0.76, 400), 0.8), ((0.04, 330), 0.7), ((0.72, 2200), 4)]):
        druse = s.put(f"Druse(seed({seed}), <0, -2, 0>, 70, 13)", place, 0, size)
        s.glow(druse(0, 20, -20), 40 * size, light("40d0ff", 0.3))
    s.scatter(["Druse(seed(7), <0, -2, 0>, 70, 6)"], 40, (0, 1), (300, 3000), (0.08, 0.3))
    hive(s, (0.55, 5500), 6)
    return s


def kestrel_pass():
    def shape(x, z):
        sides = ramp(250, 2300, abs(x - 0.12 * z)) + ramp(3500, 8000, z)
        return rolling(x, z, 9) + np.minimum(sides, 1.2) * 1900 * crags(x / 2600, z / 2600 + 5, 7) ** 1.3

    sky = Sky("d0dcec 7890b8 304878", (0.6, 0.2), "f0f4ff", 0.7, cover=0.55, shade="506080", seed=5)
    s = Stage(Lens(55, 0.72, roll=-3), sky, Land(shape, "c0cce0 e0e8f0", "444858", snow=-100), 7500, (90, 6000))
    s.lighting(1.5, light("fff0e0", 0.9), light("7898d8", 0.5), -40)
    sam = s.put("MechSAM(Halted)", (0.24, 520), 12, 1.8)
    s.flash(sam(28, 84, -27), 20)
    s.missile(sam(26, 83, -27), (0.55, 0.2, 900), -20, 5)
    s.missile(sam(26, 83, 27), (0.46, 0.1, 1000), -30, 5)
    s.put("Stinger(.25, 1)", (0.79, 0.36, 400), 150, 1.6, pitch=-14, bank=-14)
    s.scatter(STINGERS, 13, (0.5, 1), (1200, 3500), (1.3, 1.6), (140, 180), heights=(0.05, 0.5), apart=200)
    s.blast((0.6, 0.17, 1400), 60)
    for place in [(0.44, 900), (0.5, 1150), (0.38, 720)]:
        s.put(MARCHING[place[1] % 20 > 0], place, -30)
    s.put("TerranAPC(0)", (0.59, 1600), -50, 2)
    pines(s, 90, (-0.05, 1.05), (1000, 3200), (1.6, 3), (0.2, 0.28, 0.28), lambda x, y, z: 25 < y < 300)
    rocks(s, (0.3, 0.31, 0.36), (330, 1600))
    s.motes(700, (-2.5, -1.2), 0.3, light("ffffff", 0.7))
    return s


def lantern_bay():
    def shape(x, z):
        return -40 + (300 * mound(x, z, (-1900, 3600), 900) + 1100 * mound(x, z, (-5200, 8000), 2800)) * (0.5 + crags(x / 900, z / 900))

    sky = Sky("ff9840 c85868 383870", (0.42, 0.54), "ffb050", disc=0.022, cover=0.46, banks=0.05, shade="483050", seed=6)
    s = Stage(Lens(70, 0.62, roll=2), sky, Land(shape, "384028 504830", "504040", water="102030", waves=0.42), 14000)
    s.lighting(2.2, light("ffc0a0", 0.8), light("8070c0", 0.55), -65)
    for place, size in [((0.75, 950), 4.6), ((0.54, 3000), 4.6)]:
        ship = s.put("TerranCruiser()", place, 158, size)
        s.put("CruiserFoam()", place, 158, size)
        s.gunfire(ship(62, 28, 0), ship(220, 80, 0), 5, rounds=1)
    s.missile((0.87, 0.5, 1050), (0.62, 0.06, 1400), 90, 7)
    s.put("Dredger(.3, 1)", (0.17, 620), 15, 2.2)
    s.dust((0.06, 0.3), 560, 16, "ffe0d0", 0.6, 22)
    s.put("Dredger(.6, 0)", (0.33, 1700), 20, 2.6)
    s.blast((0.29, 1300), 75)
    tower = s.put("Lighthouse()", (0.1, 3400), 0, 3.6)
    s.beam(tower(0, 100, -8), (0.45, 0.22, 3000), 9, light("ffe0a0", 0.5))
    for place in [(0.33, 0.17, 1700), (0.42, 0.11, 2000), (0.44, 0.25, 2300)]:
        s.put("TerranBomber()", place, 165, 1.7, bank=-25)
    return s


def walls_of_meridian():
    sky = Sky("d8a860 887050 383430", (0.3, 0.25), "ffd080", 0.9, disc=0.015, cover=0.62, shade="383028", seed=7)
    land = Land(lambda x, z: rolling(x, z, 8) + 170 * ramp(1200, 2300, z) + 130 * mound(x, z, (600, 3100), 700), "584830 786040")
    s = Stage(Lens(75, 0.7), sky, land, 6000, (50, 4000))
    s.lighting(2, light("ffe0b0", 0.95), light("8090a8", 0.45), -60)
    s.put("TerranHq()", (0.66, 3100), 10, 8.5, (0.3, 0.3, 0.4))
    s.row("Rampart()", (0.25, 2700), (0.6, 2150), 60, 7)
    s.row("Rampart()", (0.76, 2150), (1.1, 2500), 60, 7)
    hive(s, (0.84, 3000), 8)
    for u, turn, size in [(0.52, 0, 8), (0.56, 20, 6), (0.77, 180, 8), (0.45, -20, 5)]:
        s.put("BugRib()", (u, 2750), turn, size)
    s.put(NESTS[0], (0.42, 3100), 0, 7)
    s.blast((0.66, 2000), 170)
    s.smoke((0.36, 2500), 1200, -0.5)
    s.scatter(SKITTERS, 45, (0.5, 0.95), (1300, 1950), turn=(100, 140), apart=70)
    salvo(s, (0.14, 640), -30, [(0.42, 0.1, 1200), (0.52, 0.2, 1500), (0.33, 0.16, 950)])
    tank(s, (0.42, 800), -35, 900)
    tank(s, (0.88, 620), 215, 900)
    s.scatter(MARCHING, 5, (0.55, 0.72), (700, 1000), (1, 1), (280, 310), apart=70)
    rocks(s, (0.45, 0.38, 0.3), (400, 1600))
    s.motes(50, (-2, 1), 0.2, light("ff9040", 3))
    return s


def into_the_rift():
    def shape(x, z):
        return rolling(x, z, 7) - 900 + cliff(x, z, abs(x - 330 - 0.02 * z) - 90, 900, 190) + peaks(x, z, 4200, 1700)

    sky = Sky("286058 102c38 040c14", (0.56, 0.42), "70ffb0", 0.35, cover=0.5, shade="061418", stars=0.8, seed=8,
              moons=[Moon((0.2, 0.2), 0.06, "90c0c0")])
    s = Stage(Lens(210, 0.42), sky, Land(shape, "34383c 484848", "4c5050", cracked=True), 6000)
    s.lighting(1.2, light("80a8d0", 0.7), light("306880", 0.45), -40)
    for z in (900, 1300, 1800, 2500, 3400):
        deep = np.array([330 + 0.02 * z, -260, z])
        s.lamp(deep, 330, light(VENOM, 3))
        s.glow(deep + (0, 110, 0), 420, light("60ff40", 0.5))
    s.smoke(np.array([400, -300, 2300]), 1100, 0.1, "50b050", 0.3)
    for model, place, size in [("TerranTank(0, 0)", (0.2, 900), 2.1), ("MechWalker(.3)", (0.36, 1250), 1.9), ("TerranAPC(0)", (0.3, 1750), 2)]:
        unit = s.put(model, place, -25, size)
        s.beam(unit(45, 30, 0), unit(330, 5, 0), 3, light("d0e8ff", 0.6), 18)
        s.lamp(unit(120, 30, 0), 110, light("d0e8ff", 2))
    s.put("Marine(Halted, 0)", (0.42, 860), 0)
    s.put("Blighter(0, 0)", (0.92, 1750), 145, 4.2)
    hive(s, (0.8, 3300), 6.5)
    hive(s, (0.42, 4200), 6)
    rocks(s, (0.3, 0.32, 0.33), (650, 2200))
    s.motes(120, (0, 1), 0.3, light(VENOM, 1.5))
    return s


def the_cradle():
    def shape(x, z):
        return 14 + rolling(x, z, 6) - 50 * ramp(420, 300, abs(z - 1350)) + 160 * mound(x, z, (200, 3600), 1300) + peaks(x, z, 6000, 1800)

    sky = Sky("e04020 701428 180818", (0.56, 0.3), "ff6030", cover=0.6, shade="200810", seed=9)
    s = Stage(Lens(120, 0.66), sky, Land(shape, "302024 483030", "382428", water="080404", waves=0.1), 7500, (70, 7000))
    s.lighting(2.2, light("a0b0ff", 0.8), light("a04050", 0.4), -45)
    hive(s, (0.56, 3700), 11)
    hive(s, (0.27, 3900), 5.5, -20)
    hive(s, (0.86, 3500), 5.5, 20)
    s.put("Crusher(0, 1)", (0.6, 2200), 115, 4)
    s.scatter(SKITTERS, 90, (0.25, 1), (1780, 2600), turn=(70, 120), apart=70)
    for u, z in [(0.37, 2700), (0.76, 2500)]:
        s.beam((u, z), (u - 0.12, -2.5, z), 13, light("70b8ff", 5), 1.01)
        s.blast((u, z - 40), 140)
    tank(s, (0.24, 680), -38, 1100, 2.5)
    walker(s, (0.86, 790), 225, 900, 1.9)
    for place in [(0.47, 800), (0.56, 880), (0.66, 780)]:
        rifleman(s, place, 290, 700)
    s.put("Gunship(20)", (0.13, 0.2, 1100), -25, 1.8, pitch=-10)
    rocks(s, (0.28, 0.2, 0.2), (550, 1000))
    s.motes(80, (2, 2), 0.2, light("ff7030", 4))
    return s


MISSIONS = [silent_mine, night_at_millbrook, ashwater_crossing, saltglass_flats, kestrel_pass, lantern_bay, walls_of_meridian,
            into_the_rift, the_cradle]
