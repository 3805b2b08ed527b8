"""The ten Bugs: which model each is, how it attacks and where its portrait looks."""
from dataclasses import dataclass, field

ELEVATION = 40
VIEWS = {"A": 30, "B": -35}  # degrees turned toward the viewer


@dataclass
class Weapon:
    look: str
    tip: tuple  # (x, y) in the model, at the blow
    pitch: float  # degrees above level


@dataclass
class Species:
    key: str
    rig: str
    model: str
    portrait: tuple  # (x, y) of the middle in the model, and the width shown
    attack: list  # (time, frame, lunge); the last entry ends the state
    weapon: Weapon = None
    breath: float = 2.0  # seconds; unequal, so that a crowd does not pulse as one
    steps: int = 6
    trail: str = "DustTrail"
    extra_poses: dict = field(default_factory=dict)  # frame: call


MELEE = [(0, "wound", 0), (0.12, "wound", -5), (0.15, "blow", 7), (0.21, "blow", 17),
         (0.36, "stand", 9), (0.55, "stand", 0)]
MEND = [(0, "blow", 0), (0.2, "blow", 8), (0.4, "blow", 5), (0.6, "stand", 8), (0.8, "stand", 0)]
LOB = [(0, "blow", 0), (0.08, "blow", -5), (0.3, "wound", -3), (0.5, "stand", -1), (0.7, "stand", 0)]
STING = [(0, "blow", 0), (0.1, "blow", 6), (0.4, "wound", -4), (0.55, "stand", -2), (0.8, "stand", 0)]
CHARGE = [(0, "stand", 0), (0.3, "wound", 0), (1.2, "blow", 2), (1.28, "blow", -5),
          (1.5, "stand", -3), (1.8, "stand", 0)]
VOLLEY = [key for shot in range(4) for key in [(shot * 0.15, "blow", 2), (shot * 0.15 + 0.08, "wound", -2)]]
VOLLEY += [(0.62, "stand", -1), (0.75, "stand", 0)]
SPRAY = [(0, "blow", 0), (0.15, "blow", 3), (0.65, "wound", 1), (0.8, "stand", -2), (0.95, "stand", 0)]

SPECIES = [
    Species("bugInfantry", "Bug_Infantry", "Skitter", (20, 40, 74), MELEE, breath=1.2),
    Species("bugRepair", "Bug_Repair", "Mender", (9, 26, 76), MEND, breath=1.8),
    Species("bugSubAPC", "Bug_SubAPC", "Tunneler", (15, 52, 76), MELEE, breath=2.6, steps=4,
            extra_poses={f"sunk{i}": f"TunnelerDiving(0, 0, {depth})"
                         for i, depth in enumerate([0.22, 0.45, 0.72, 1])}),
    Species("bugAntiInfantry", "Bug_AntiInfantry", "Pouncer", (19, 30, 74), MELEE, breath=1.5,
            extra_poses={"crouch": "PouncerLeaping(0, 0, -1)", "leap": "PouncerLeaping(0, 0, 1)"}),
    Species("bugArtillery", "Bug_Artillery", "Lobber", (11, 39, 88), LOB, Weapon("SpitPlasma", (9, 72), 57)),
    Species("bugBigTank", "Bug_BigTank", "Crusher", (20, 31, 80), MELEE, breath=2.9),
    Species("bugFlyier", "Bug_Flyier", "Stinger", (8, 9, 80), STING, Weapon("SpitAcid", (16, -22), -10),
            breath=1.4, steps=0, trail=None),
    Species("bugBoat", "Bug_Boat", "Dredger", (21, 27, 76), CHARGE, Weapon("ChargeGlow", (15, 52), 52),
            breath=3.1, steps=4, trail="Wake"),
    Species("bugSpiker", "Bug_Spiker", "Spiker", (8, 47, 80), VOLLEY, breath=1.7),
    Species("bugInfector", "Bug_Infector", "Blighter", (19, 32, 84), SPRAY, Weapon("SprayPlague", (57, 36), 0),
            breath=2.3),
]
