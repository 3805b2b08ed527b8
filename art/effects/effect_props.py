"""The solid things that effects throw about, rendered from models."""
from dataclasses import replace

from scipy import ndimage

from bake import in_parallel, pov

POD_ELEVATION = 35
_WRECKAGE, _CARRION, _POD = ["effects/wreckage.inc"], ["effects/carrion.inc"], ["effects/drop_pod.inc"]

# Pieces that tumble about their middle: name, includes, model, density and, if not the usual, the outline's width.
_PIECES = [
    *((f"plate_{i}", _WRECKAGE, f"TornPlate({i}, {paint})", 2.2)
      for i, paint in enumerate(("Alloy", "BluedSteel", "Livery", "Alloy"))),
    ("track", _WRECKAGE, "TornTrack rotate y * 30", 2),
    ("wheel", _WRECKAGE, "TruckWheel(0) rotate y * 160", 2.2),
    ("tank_turret", _WRECKAGE, "TankTurret(0) rotate y * 20", 1.9),
    ("apc_turret", _WRECKAGE, "APCTurret() rotate y * 20", 2),
    ("mech_foot", _WRECKAGE, "MechFoot rotate y * 30", 2.2),
    ("mech_gun", _WRECKAGE, "RotaryGun(30, 4.5) rotate y * 20", 2.2),
    ("mech_limb", _WRECKAGE, "union { LimbArmour(-x * 12, x * 14, 7, 5, Alloy) HingeHub(-x * 13, 6, 6) }", 2.2),
    ("wing", _WRECKAGE, "TornWing", 2.2),
    ("engine", _WRECKAGE, "BomberEngine() rotate y * 20", 2),
    ("blade", _WRECKAGE, "TornBlade", 2.2),
    ("tail", _WRECKAGE, "TornTail", 2.2),
    ("helmet", _WRECKAGE, "MarineHelmet rotate y * 50", 2.2),
    ("pauldron", _WRECKAGE, "MarinePauldron rotate y * 140", 2),
    ("rifle", _WRECKAGE, "MarineRifle", 1.8),
    ("casing", _WRECKAGE, "Tubing(-x * 4, x * 4, 1.6, <1, .75, .25>)", 2.2),
    ("missile", _WRECKAGE, "Ordnance(36, 2.8, RedLight)", 2.5),
    ("cruise_missile", _WRECKAGE, "GuidedMissile()", 1.7),
    ("shell", _POD, "OrbitalShell rotate x * 45", 2.5),
    ("bug_leg", _CARRION, "SeveredLeg rotate x * 30", 2.2),
    ("bug_scythe", _CARRION, "SeveredScythe rotate x * 30", 2),
    ("bug_shell", _CARRION, "union { BugShield(x * 13, -x * 13, 6, 9, y) }", 2.2),
    ("bug_hood", _CARRION, "union { BugHood(x * 14, -x * 14, 11, 14, y) }", 2.2),
    ("bug_head", _CARRION, "BugHead(12, 1) rotate y * 25", 2.2),
    ("bug_horn", _CARRION, "union { BugHorn(<-16, -6, 0>, <6, -8, 0>, <16, 12, 0>, 5) rotate x * 30 }", 2.2),
    ("bug_ring", _CARRION, "SeveredRing", 2.2),
    ("bug_maw", _CARRION, "BugThroat(8, .2) scale 11 rotate y * 55", 2.2),
    ("bug_sac", _CARRION, "BurstSac", 2.2),
    ("bug_boils", _CARRION, "BurstBoils", 2.2),
    ("bug_wing", _CARRION, "StingerWing(44, 8.5) translate -z * 22 rotate y * 90", 2.2, 0),
    ("quill", _CARRION, "Quill rotate x * 45", 2.5),
    *((f"clod_{i}", _CARRION, f"Clod({i + 1}, 7)", 2.2) for i in range(3)),
]


def _piece(includes, model, density, edge=0.6):
    sprite = pov.piece(includes, model, (-70, -50, 70, 80), density, edge=edge)
    row, column = ndimage.center_of_mass(sprite.image[..., 3])
    return replace(sprite, pivot=(column, row))


def _pod(opened):
    return pov.piece(_POD, f"DropPod({opened})", (-72, -50, 72, 84), elevation=POD_ELEVATION, team=True, edge=0.7)


def prop_sprites():
    jobs = {name: (_piece, *model) for name, *model in _PIECES}
    jobs |= {"pod_closed": (_pod, 0), "pod_open": (_pod, 1),
             "burrow": (pov.piece, _CARRION, "Burrow()", (-60, -46, 60, 46), 2)}
    return dict(zip(jobs, in_parallel(lambda job: job[0](*job[1:]), jobs.values())))
