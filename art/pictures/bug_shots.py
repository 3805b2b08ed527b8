"""The nine missions of the Bug campaign, in order."""
import numpy as np

from pictures.extras import (MARCHING, NESTS, SKITTERS, STINGERS, TOWNS, broadleaves, eggs, grass, hive, lob, pines,
                             rocks, walker)
from pictures.heavens import Moon, Sky
from pictures.landscape import Land, cliff, mound, peaks, rolling
from pictures.lens import Lens
from pictures.patterns import crags, light, ramp, swell
from pictures.pyrotechnics import ACID
from pictures.stagecraft import ORANGE, PURPLE, VENOM, Stage


def last_clutch():
    def shape(x, z):
        rim = ramp(700, 1700, np.hypot(x * 1.5, z)) * (60 + 130 * crags(x / 700, z / 700))
        return rolling(x, z, 5) + rim + peaks(x, z, 5000, 1200)

    sky = Sky("9888a8 484068 141428", (0.52, 0.3), "e0c8ff", 0.7, cover=0.3, shade="201c30", stars=0.6, seed=10,
              moons=[Moon((0.52, 0.33), 0.13, "c8c0d8", (0.5, 0.4, 0.6))])
    s = Stage(Lens(46, 0.59), sky, Land(shape, "302c34 504850", "383238", cracked=True), 5000, (35, 2600))
    s.lighting(2.4, light("e8e0ff", 1.6), light("7068b0", 0.5), -58)
    s.put("Skitter(0, -.7)", (0.49, 280), 58, 1.35, pitch=5)
    s.put("Mender(0, 0)", (0.22, 560), 35, 1.8)
    s.put("Skitter(.3, 0)", (0.72, 560), 115)
    s.put("Skitter(.7, -1)", (0.82, 760), 130)
    for place, count, size in [((0.13, 290), 5, 1), ((0.85, 300), 7, 1.1), ((0.66, 400), 3, 0.8), ((0.36, 640), 6, 1)]:
        eggs(s, place, count, size)
    for place, turn, size in [((0.03, 640), 0, 3.4), ((0.15, 950), 10, 3.8), ((0.97, 700), 180, 3.6),
                              ((0.86, 1100), 170, 3.6)]:
        s.put("BugRib()", place, turn, size)
    s.smoke((0.3, 1500), 600, -0.3, "484050", 0.5)
    s.beam((0.76, 0.5, 1700), (0.66, -0.3, 1500), 4, light("ffe8c0", 0.3), 20)
    rocks(s, (0.27, 0.25, 0.28))
    s.motes(200, (0.6, -0.8), 0.22, light("d0c8d8", 0.5))
    return s


def first_hunger():
    def strips(x, z):
        return ramp(0.1, 0.2, np.sin((x + 0.6 * z) / 210) * np.sin((z - 0.5 * x) / 420)) * (z > 1200)

    sky = Sky("ffd088 98b8b8 3870a8", (0.58, 0.26), "ffc868", 0.7, disc=0.014, cover=0.4, banks=0.15, shade="8090a8",
              seed=11)
    land = Land(
        lambda x, z: rolling(x, z, 30, 1500) * ramp(500, 2000, z) + 200 * ramp(1200, 5000, z) + peaks(x, z, 8000, 1300),
        "a88430 c8a848", stains=[(strips, "507028")])
    s = Stage(Lens(95, 0.52), sky, land, 12000, (60, 6000), shafts=0.12)
    s.lighting(2, light("ffe0c0", 1.2), light("88a8d8", 0.45), -70)
    s.put("Pouncer(.3, -.5)", s.ground(0.75, 420, 8), 152, 1.7, pitch=10)
    s.put("Skitter(.3, -1)", (0.36, 470), 160, 1.25, pitch=8)
    s.scatter(SKITTERS, 14, (0.12, 0.62), (950, 2000), (0.9, 1.1), (180, 220), apart=170)
    hive(s, (0.92, 3300), 5)
    s.put(TOWNS[1], (0.17, 2700), 10, 6)
    s.put(TOWNS[0], (0.36, 3800), 0, 6)
    s.scatter(["Silo(9, 34, Armour)"], 3, (0.03, 0.09), (1900, 2200), (5, 7), apart=110)
    s.smoke((0.27, 2700), 800, 0.5)
    broadleaves(s, 40, (0, 0.85), (2600, 5000), (0.28, 0.42, 0.14), (4, 6))
    grass(s, (0.8, 0.6, 0.26), (270, 1400), 20, 4200)
    s.motes(70, (1, 0.3), 0.2, light("fff0b0", 1.2))
    return s


def the_hollow():
    def shape(x, z):
        walls = np.minimum(abs(x - 0.05 * z) - 400, z - 1450 + 0.3 * abs(x))
        return rolling(x, z, 6) + cliff(x, z, walls, 720, 200) * ramp(3600, 2400, z)

    sky = Sky("e87838 484858 182030", (0.55, 0.56), "ff8838", 1.2, cover=0.7, shade="181c28", seed=12)
    s = Stage(Lens(70, 0.66), sky, Land(shape, "30383c 484c48", "485058"), 4800, (50, 4000), shafts=0.6)
    s.lighting(2.4, light("90b8e8", 1.3), light("406890", 0.5), 40)
    walker(s, (0.55, 1150), 118, 600, 2.5)
    s.put("MechWalker(.7)", (0.62, 2000), 100, 2.3)
    s.scatter(MARCHING, 6, (0.46, 0.66), (1050, 1500), (1, 1), (90, 120), apart=60)
    s.blast((0.42, 1250), 60)
    s.smoke((0.5, 2400), 1100)
    for place, turn, size in [((0.16, 420), -12, 1.6), ((0.87, 520), 200, 1.6)]:
        s.put("Spiker(0, -.6)", place, turn, size)
    s.put("Mender(0, 0)", (0.73, 640), 200, 1)
    s.scatter(SKITTERS, 3, (0.33, 0.5), (560, 800), (0.8, 0.9), (250, 300), apart=80)
    eggs(s, (0.04, 400), 5)
    rocks(s, (0.3, 0.33, 0.36), (350, 1300))
    s.motes(900, (-3, -13), 0.1, light("a0c0e0", 0.3))
    return s


def under_the_wall():
    def shape(x, z):
        return rolling(x, z, 7) + cliff(x, z, np.minimum(abs(x) - 1500, z - 2000), 900, 330) + peaks(x, z, 6000, 1500)

    sky = Sky("f0c088 90a0b0 3060a0", (0.5, 0.1), "fff0c8", 0.8, cover=0.25, shade="987868", seed=13)
    s = Stage(Lens(45, 0.73, roll=-5), sky, Land(shape, "b88048 d8a868", "a05c38"), 11000, (40, 9000), shafts=0.1)
    s.lighting(2, light("ffe8c8", 1.6), light("90a0d0", 0.5), -50)
    worm = s.put("Tunneler(0, 1)", (0.69, 740), 160, 3.4, pitch=14)
    s.dust((0.56, 0.86), 600, 30, "c89860", 0.7, 16)
    s.dust((0.6, 0.85), 950, 120, "c89860", 0.5, 7)
    s.scatter(["FieldRock(1, <.6, .4, .25>)"], 70, (0.52, 0.9), (560, 850), (0.08, 0.5), heights=(0.4, 0.85))
    s.put("Tunneler(0, -1)", (0.96, 1150), 150, 2.8)
    s.row("Rampart()", (-0.05, 1500), (0.85, 1700), 60, 11)
    marine = s.put("Marine(Halted, 1)", (0.13, 440), -15, pitch=10)
    s.gunfire(marine(63, 60, -11), worm(10, 55, 0), 0.8)
    s.put("MarineAT(.2, 0)", (0.33, 640), 140)
    rocks(s, (0.62, 0.42, 0.28), (280, 1500))
    return s


def drowned_roads():
    bridges = [(-680, 2300, 15), (60, 3200, -20)]

    def pier(x, z, turn, span):
        return np.array([x + span * 240 * np.cos(np.radians(turn)), 0, z - span * 240 * np.sin(np.radians(turn))])

    def shape(x, z):
        islets = np.tanh(swell(x / 800, z / 1100 + 2, 5, 0.45) * 3 - 0.3) * 24
        for bridge in bridges:
            # Each bridge has land at both ends and water under its middle.
            for span, rise in ((-1.8, 75), (0, -60), (1.8, 75)):
                islets = islets + rise * mound(x, z, pier(*bridge, span)[::2], 190)
        return islets + 60 * mound(x, z, (-900, 3300), 450) + peaks(x, z, 14000, 1300)

    sky = Sky("f0b098 9078a8 385890", (0.3, 0.19), "ffc090", 0.7, disc=0.014, cover=0.4, shade="807098", seed=14)
    s = Stage(Lens(620, 0.28, roll=6), sky, Land(shape, "284830 4c6838", water="0c4850", waves=0.06), 24000,
              shafts=0.05)
    s.lighting(1.8, light("ffe0d8", 1.5), light("8098d0", 0.55), -35)
    lead = s.put("Stinger(.25, .7)", (0.74, 0.56, 370), 162, 1.3, pitch=-12, bank=-20)
    s.put("Stinger(.6, 0)", (0.92, 0.25, 900), 170, 1.3, bank=-15)
    s.put("Stinger(.25, 0)", (0.5, 0.2, 1000), 185, 1.3, bank=-15)
    s.scatter(STINGERS, 12, (0.4, 1), (1500, 3000), (1.2, 1.4), (170, 200), heights=(0.08, 0.5), apart=200)
    s.put("TerranHq()", (0.23, 3500), 0, 4)
    for x, z, turn in bridges:
        for span in (-1, 0, 1):
            s.put("TrussSpan()", pier(x, z, turn, span), turn, 2)
    lob(s, lead(16, -22, 0), (0.44, 0.76, 1100), 10, 4)
    s.blast((0.36, 2150), 75, ACID)
    s.missile((0.12, 2500), (0.2, 0.12, 1700), 60, 7)
    broadleaves(s, 300, (-0.05, 1.05), (1600, 8000), (0.2, 0.4, 0.2), (1.5, 2.6))
    return s


def iron_herd():
    def off_road(x, z):
        return abs(x + 420 - 0.22 * z)

    def shape(x, z):
        ledge = 300 * ramp(330, 200, np.hypot(x - 290, z - 420) + 35 * swell(x / 120, z / 120))
        walls = cliff(x, z, off_road(x, z) - 560, 360, 200)
        return rolling(x, z, 4) + np.maximum(walls, ledge) + peaks(x, z, 6000, 1500)

    sky = Sky("f0b880 a09098 485878", (0.62, 0.1), "ffc890", cover=0.5, shade="585060", seed=15)
    land = Land(shape, "6c5028 8c6430", "985838", stains=[(lambda x, z: ramp(120, 80, off_road(x, z)), "505054")])
    s = Stage(Lens(400, 0.27), sky, land, 16000, shafts=0.1)
    s.lighting(2.2, light("ffe0c0", 1.5), light("8098d0", 0.9), 8)
    for z in range(1250, 4600, 380):
        s.put("TerranTank(0, 0)", np.array([0.22 * z - 420, 2, z]), 102, 2)
    lobber = s.put("Lobber(0, 1)", (0.87, 450), 175, 1.25)
    lob(s, lobber(9, 72, 0), (0.56, 0.2, 900), 45, 4)
    lob(s, (0.15, 0.25, 2200), (0.42, 0.3, 2000), 130, 9)
    s.put("Pouncer(0, -1)", (0.72, 500), 195, 0.85)
    s.blast(np.array([-150, 20, 1750]), 70, ACID)
    s.blast(np.array([110, 60, 2480]), 85)
    s.smoke(np.array([110, 60, 2520]), 700)
    broadleaves(s, 130, (-0.05, 1.05), (1300, 4500), (0.8, 0.4, 0.1), (3, 4.6),
                lambda x, y, z: y > 320 or (y < 70 and off_road(x, z) > 230))
    pines(s, 160, (-0.05, 1.05), (1600, 5000), (1.6, 2.8), where=lambda x, y, z: y > 320)
    grass(s, (0.62, 0.48, 0.2), (270, 640), 9, 900, lambda x, y, z: y > 280)
    return s


def amber_queen():
    def shape(x, z):
        isthmus = 30 * ramp(170, 90, abs(z - 720)) + 70 * mound(x, z, (0, 2600), 500) + 60 * ramp(3000, 4200, z)
        return -16 + isthmus + rolling(x, z, 6, 200) + peaks(x, z, 5000, 1100)

    sky = Sky("ffb030 a85818 301410", (0.5, 0.24), "ffc048", 0.8, disc=0.04, cover=0.48, shade="381810", seed=16)
    s = Stage(Lens(65, 0.62), sky, Land(shape, "241c18 382820", "281c18", water="040202", waves=0.05), 7000, (30, 5000))
    s.lighting(2.2, light("e8e0ff", 1.2), light("8060a0", 0.45), -35)
    s.put("Crusher(0, 1)", (0.77, 720), 160, 2.9, ORANGE)
    s.put("Pouncer(0, -1)", (0.29, 680), 20, 2.1, pitch=3)
    s.put("Spiker(0, -1)", (0.07, 760), 15, 1.7)
    hive(s, (0.5, 2700), 4, team=(0.5, 0.45, 0.4))
    s.scatter(NESTS, 4, (0.68, 1), (3800, 4500), (6, 9), team=ORANGE, apart=400)
    s.scatter(STINGERS, 7, (0.6, 1), (2400, 4000), (1.3, 1.6), (150, 180), ORANGE, (0.05, 0.3), 200)
    s.scatter(STINGERS, 6, (0, 0.38), (2400, 4000), (1.3, 1.6), (0, 30), PURPLE, (0.05, 0.3), 200)
    rocks(s, (0.2, 0.16, 0.14), (500, 800))
    s.motes(60, (0.5, 2), 0.2, light("ffa030", 3))
    return s


def deep_water():
    def shape(x, z):
        return -40 + cliff(x, z, np.minimum(abs(x) - 1750, z - 2400), 520, 260)

    sky = Sky("68a0a8 285060 0c1824", (0.45, 0.2), "c0f0ff", 0.9, cover=0.78, banks=0.1, shade="0c1c28", seed=17)
    s = Stage(Lens(70, 0.58, roll=-4), sky, Land(shape, "283830 384838", "404850", water="082830", waves=0.4, surge=42),
              7500, (40, 7000))
    s.lighting(1.8, light("c0e8ff", 1.3), light("407890", 0.5), -40)
    for x in range(-1800, 1801, 720):
        s.put("TrussSpan()", np.array([x, 80, 3300]), 0, 6)
    for x in (-1350, -450, 350):
        s.put("Crusher(.3, 0)", np.array([x, 224, 3300]), 0, 3.4)
    dredger = s.put("Dredger(.3, 1)", s.ground(0.24, 480, -2), 25, 1.9, pitch=8)
    s.glow(dredger(15, 54, 0), 26, light(VENOM, 2))
    lob(s, dredger(15, 52, 0), (0.62, 0.2, 900), 30, 4)
    s.lightning((0.44, -0.05, 5500), (0.52, 5500))
    ship = s.put("TerranCruiser()", (0.78, 1250), 155, 4.4, pitch=9, bank=14)
    s.blast(ship(-25, 22, 14), 65)
    s.smoke(ship(-30, 30, 0), 600, 0.5)
    s.dust((0.64, 0.92), 1100, 20, "90b8c0", 0.5, 24)
    s.motes(900, (5, -12), 0.1, light("a0d0e0", 0.3))
    return s


def landfall():
    sky = Sky("ff8870 504090 101840", (0.2, 0.52), "ff9890", cover=0.42, banks=0.07, shade="281c48", stars=0.7, seed=18)
    land = Land(
        lambda x, z: rolling(x, z, 6) + 80 * ramp(330, 170, np.hypot(x - 290, z - 790)) + 70 * ramp(1800, 3200, z) +
        peaks(x, z, 7000, 1300), "383040 504450")
    s = Stage(Lens(190, 0.56), sky, land, 9000, (50, 6000))
    s.lighting(2.4, light("d0c8ff", 1.3), light("6060b0", 0.45), -55)
    s.put("Crusher(0, .9)", s.ground(0.8, 800, -6), 188, 3)
    s.scatter(SKITTERS + ["Spiker(.3, 0)", "Pouncer(.6, 0)"], 48, (0.03, 0.66), (900, 2000), (0.7, 0.85), (200, 240),
              apart=135)
    s.put("Tunneler(0, 1)", (0.52, 2100), 190, 2.6)
    s.row("Rampart()", (-0.05, 2100), (0.65, 2900), 60, 4.5)
    for place, size in [((0.13, 3700), 4.8), ((0.3, 4600), 4.8), ((0.55, 6000), 4.8)]:
        ship = s.put("ColonyShip()", place, 20, size)
        s.lamp(ship(20, 30, -70), 420, light("c0e0ff", 2.4))
        s.beam(ship(55, 0, -20), ship(-60, 400, 0), 9, light("c0e0ff", 0.3), 14)
    s.put("TerranHq()", (0.41, 3700), 0, 4)
    for u in (0.08, 0.22, 0.36):
        s.gunfire(s.ground(u, 2200, 110), (u + 0.25, 900), 2.6)
    s.blast((0.27, 1500), 80)
    s.blast((0.43, 2500), 110, ACID)
    s.scatter(STINGERS, 14, (0.45, 1), (2200, 4000), (1.2, 1.5), (180, 210), heights=(0.04, 0.3), apart=200)
    s.lamp((0.6, 0.6, 700), 260, light("ffc0a0", 0.5))
    rocks(s, (0.3, 0.27, 0.32), (650, 1600))
    return s


MISSIONS = [
    last_clutch, first_hunger, the_hollow, under_the_wall, drowned_roads, iron_herd, amber_queen, deep_water, landfall
]
