"""What each Terran type is made of. Models are calls of the macros in this folder; points are in model space."""
from dataclasses import dataclass, field


@dataclass
class Emitter:
    """A look of the effects set, placed at one or more points and aimed pitch degrees above the model's nose."""
    look: str
    points: list
    pitch: float = 0


@dataclass
class Spinner:
    """A rotor or radar. Its model takes an angle, and looks the same again after sweep degrees."""
    macro: str
    mount: tuple
    sweep: int
    frames: int
    period: float
    density: float = 2.0
    edge: float = 0.5


@dataclass
class Kind:
    """A type. Its upper part is a sprite of its own, so that it can sway and recoil over planted feet or wheels."""
    key: str
    look: str
    include: str
    carriage: str  # "legs", "wheels", "air" or "sea"
    whole: str
    portrait: tuple  # the point in the middle of the portrait, and the units across it
    body: dict  # models by pose
    gait: str = None  # the body's model while moving, with {} for the phase
    top: dict = field(default_factory=dict)  # models by pose
    waist: tuple = (0, 0, 0)  # what the top turns about
    spinner: Spinner = None
    emitters: dict = field(default_factory=dict)  # by the name of the child that the game switches on
    jets: Emitter = None
    blows: tuple = (0,)  # when each shot of an attack kicks
    kick: float = 3
    elevation: int = 38
    size: float = 1


ROSTER = [
    Kind("marine", "Terran_Infantry", "marines", "legs", "Marine(Halted, 0)", ((14, 63, -5), 74),
         body={"stand": "MarineLegs(Halted, 0)", "crouch": "MarineLegs(Halted, .7)"}, gait="MarineLegs({}, 0)",
         top={"stand": "MarineTop(0)", "aim": "MarineTop(1)"}, waist=(0, 40, 0),
         emitters={"Muzzle": Emitter("FlashRifle", [(61, 60, -11)])}, blows=(0.12, 0.22, 0.32), kick=2, elevation=35,
         size=0.95),
    Kind("marineAT", "Terran_InfantryAT", "marines", "legs", "MarineAT(Halted, 0)", ((13, 66, 0), 82),
         body={"stand": "MarineATLegs(Halted, 0)", "crouch": "MarineATLegs(Halted, 1)"}, gait="MarineATLegs({}, 0)",
         top={"stand": "MarineATTop(0)", "aim": "MarineATTop(1)", "mine": "MarineATTop(-1)"}, waist=(0, 40, 0),
         emitters={"Muzzle": Emitter("FlashRocket", [(42, 75, 14)])}, blows=(0.15,), kick=4, elevation=35, size=0.95),
    Kind("terranAPC", "Terran_APC", "vehicles", "wheels", "TerranAPC(0)", ((4, 25, 0), 104),
         body={"stand": "APCHull(0)"}, gait="APCHull({})", top={"stand": "APCTurret()"}, waist=(2, 42, 0),
         emitters={"Muzzle": Emitter("FlashAutocannon", [(32, 52, 0)], 14),
                   "Dust": Emitter("DustTrail", [(-34, 0, 0)])},
         blows=(0, 0.12, 0.24, 0.36), kick=1.5),
    Kind("mechWalker", "Terran_MechWalker", "mechs", "legs", "MechWalker(Halted)", ((12, 60, 0), 100),
         body={"stand": "MechWalkerLegs(Halted)"}, gait="MechWalkerLegs({})", top={"stand": "MechWalkerTop()"},
         waist=(0, 54, 0),
         emitters={"Muzzle": Emitter("FlashAutocannon", [(45, 63.5, -25), (45, 63.5, 25)]),
                   "Dust": Emitter("DustTrail", [(-8, 0, 0)])},
         blows=(0, 0.12, 0.24, 0.36), kick=2.2),
    Kind("mechArtillery", "Terran_MechArtillery", "mechs", "legs", "MechArtillery(Halted)", ((0, 44, 0), 106),
         body={"stand": "QuadLegs(Halted)"}, gait="QuadLegs({})", top={"stand": "MechArtilleryTop()"}, waist=(0, 34, 0),
         emitters={"Muzzle": Emitter("FlashSalvo", [(22, 72, 0)], 27), "Dust": Emitter("DustTrail", [(-16, 0, 0)])},
         blows=(0, 0.16, 0.32, 0.48)),
    Kind("mechSAM", "Terran_MechSAM", "mechs", "legs", "MechSAM(Halted)", ((2, 66, 0), 98),
         body={"stand": "MechSAMLegs(Halted)"}, gait="MechSAMLegs({})", top={"stand": "MechSAMTop()"}, waist=(0, 45, 0),
         spinner=Spinner("RadarDish", (-12, 81, 0), 360, 24, 3),
         emitters={"Muzzle": Emitter("FlashRocket", [(26, 83, -27), (26, 83, 27)], 30),
                   "Dust": Emitter("DustTrail", [(-8, 0, 0)])},
         blows=(0, 0.14)),
    Kind("tank", "Terran_Tank", "vehicles", "wheels", "TerranTank(0, 0)", ((11, 26, 0), 118),
         body={"stand": "TankHull(0)"}, gait="TankHull({})", top={"stand": "TankTurret(0)", "fire": "TankTurret(1)"},
         waist=(-6, 32, 0),
         emitters={"Muzzle": Emitter("FlashCannon", [(61, 45.5, 0)], 9), "Dust": Emitter("DustTrail", [(-38, 0, 0)])},
         size=0.95),
    Kind("chopper", "Terran_Chopper", "aircraft", "air", "Gunship(25)", ((-2, 8, 0), 108),
         body={"stand": "GunshipBody()"},
         spinner=Spinner("GunshipRotor", (2, 25, 0), 90, 5, 1 / 6, density=1.5, edge=0),
         emitters={"Muzzle": Emitter("FlashRocket", [(16, -8, -24), (16, -8, 24)], -6)}, blows=(0, 0.15)),
    Kind("bomber", "Terran_Bomber", "aircraft", "air", "TerranBomber()", ((-12, 2, -6), 134),
         body={"stand": "TerranBomber()"}, jets=Emitter("JetExhaust", [(-31, 5, -21), (-31, 5, 21)], 180),
         elevation=42, size=0.92),
    Kind("cruiser", "Terran_Cruiser", "cruiser", "sea", "TerranCruiser()", ((12, 24, 0), 108),
         body={"stand": "CruiserHull()"}, spinner=Spinner("SearchRadar", (-17, 52, 0), 180, 12, 1.5),
         emitters={"Muzzle": Emitter("FlashCannon", [(58, 26, 0)], 24),
                   "Muzzle2": Emitter("FlashCannon", [(37, 35, 0)], 24),
                   "Launch": Emitter("FlashLaunch", [(-44, 16, 0)], 90), "Dust": Emitter("Wake", [(-50, 0, 0)])},
         blows=(0, 0.5), kick=2, size=0.98),
    Kind("guidedMissile", "Terran_CruiseMissile", "aircraft", "air", "GuidedMissile()", ((4, 0, 0), 82),
         body={"stand": "GuidedMissile()"}, jets=Emitter("JetExhaust", [(-47, 0, 0)], 180), size=0.92),
]
