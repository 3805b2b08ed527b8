"""Crowds, ground cover and bits of action that many pictures share."""
from pictures.lens import vector
from pictures.patterns import light
from pictures.stagecraft import VENOM

SKITTERS = ["Skitter(.2, 0)", "Skitter(.7, -1)", "Skitter(.45, .6)"]
STINGERS = ["Stinger(.25, 0)", "Stinger(.6, -.5)"]
MARCHING = ["Marine(.1, 0)", "Marine(.6, 0)"]
TOWNS = [f"TerranCity({variant}, 0, false)" for variant in range(3)]
NESTS = [f"BugCity({variant})" for variant in range(3)]
WHOLE_WIDTH = (-0.05, 1.05)


def rocks(stage, colour, away=(180, 1600), where=None):
    kinds = [f"FieldRock({variant}, {vector(colour)})" for variant in range(3)]
    stage.scatter(kinds, 700, WHOLE_WIDTH, away, (0.06, 0.3))
    stage.scatter(kinds, 70, WHOLE_WIDTH, (away[0] * 1.5, away[1] * 1.5), (0.4, 1.2), where=where)


def grass(stage, colour, away=(170, 1100), height=13, count=1300, where=None):
    kinds = [f"GrassClump({height}, {vector(colour)} * {tone})" for tone in (0.75, 1)]
    stage.scatter(kinds, count, WHOLE_WIDTH, away, (0.6, 1.3), where=where)


def pines(stage, count, across, away, size=(2.4, 4.2), colour=(0.16, 0.3, 0.2), where=None):
    stage.scatter([f"TallPine({variant}, {vector(colour)})" for variant in range(2)], count, across, away, size,
                  where=where)


def broadleaves(stage, count, across, away, colour, size=(5, 8), where=None):
    kinds = [f"Broadleaf(seed({variant}), {vector(colour)} * {1 - variant * 0.15}, {variant})" for variant in range(2)]
    stage.scatter(kinds, count, across, away, size, where=where)


def rifleman(stage, place, turn, target, team=None):
    marine = stage.put("Marine(Halted, 1)", place, turn, team=team)
    stage.gunfire(marine(63, 60, -11), marine(target, 60, -11), 0.8)


def walker(stage, place, turn, target, size=2.0):
    mech = stage.put("MechWalker(.2)", place, turn, size)
    for side in (-25, 25):
        stage.gunfire(mech(49, 63.5, side), mech(target / size, 63.5, side), size * 0.6)


def tank(stage, place, turn, target, size=2.2):
    hull = stage.put("TerranTank(0, 1)", place, turn, size)
    stage.gunfire(hull(66, 46, 0), hull(target / size, 46 + 0.12 * target / size, 0), size * 0.9, rounds=1)


def salvo(stage, place, turn, ends, size=2.0):
    """An artillery mech, and its rockets as far as they have flown."""
    mech = stage.put("MechArtillery(Halted)", place, turn, size)
    stage.flash(mech(26, 74, 0), 8 * size)
    for end in ends:
        stage.missile(mech(26, 74, 0), end, 30, 3 * size)


def lob(stage, start, end, arc, radius):
    stage.missile(start, end, arc, radius, VENOM, "88b840")


def hive(stage, place, size, turn=0, team=None):
    nest = stage.put("BugHq()", place, turn, size, team)
    stage.glow(nest(0, 76, -12), 26 * size, light(VENOM, 0.7))
    stage.lamp(nest(0, 22, -60), 30 * size, light(VENOM, 1.2))


def eggs(stage, place, count, size=1.0):
    clutch = stage.put(f"BugEggs({count})", place, 0, size)
    stage.lamp(clutch(0, 30, -18), 38 * size, light(VENOM, 1.1))
    stage.glow(clutch(0, 12, -20), 34 * size, light(VENOM, 0.3))
