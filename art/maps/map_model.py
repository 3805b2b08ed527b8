"""What a drawing is read into, and the unit types as the game's own table has them."""
from dataclasses import dataclass, field
from typing import NamedTuple

GROUNDS = ("grass", "desert", "fallout")
LOCATIONS = ("hq", "hive", "city", "nest", "minerals")
HEAVY, LIGHT, INFANTRY, AIRCRAFT, NAVAL = range(5)
HUMAN, CPU = 1, 2


class UnitType(NamedTuple):
    id: int
    target_class: int
    health: int
    defence: int
    moves: int
    sight: int
    reach: tuple
    fuel: int
    ammo: int
    attack: tuple  # against infantry, light armour, heavy armour, aircraft, ships
    radar: int = 0
    seats: int = 0


# In the order of the spawners' unit numbers.
UNIT_TYPES = {
    "marine": UnitType(0, INFANTRY, 10, 0, 2, 2, (0, 1), 0, 12, (5, 2, 1, 2, 1)),
    "at-marine": UnitType(1, INFANTRY, 12, 0, 2, 2, (0, 1), 0, 10, (3, 10, 9, 0, 7)),
    "apc": UnitType(2, LIGHT, 14, 1, 4, 2, (0, 1), 60, 12, (5, 3, 2, 3, 1), seats=3),
    "assault-mech": UnitType(3, LIGHT, 14, 3, 2, 3, (0, 2), 40, 14, (10, 6, 3, 0, 1)),
    "artillery-mech": UnitType(4, LIGHT, 13, 2, 2, 3, (2, 5), 40, 10, (7, 6, 5, 0, 6)),
    "sam-mech": UnitType(5, LIGHT, 14, 2, 2, 3, (0, 3), 40, 15, (3, 4, 3, 9, 5), radar=5),
    "tank": UnitType(6, HEAVY, 18, 4, 4, 2, (0, 1), 55, 15, (4, 13, 9, 0, 7)),
    "gunship": UnitType(7, AIRCRAFT, 12, 1, 6, 4, (0, 1), 60, 15, (6, 7, 5, 4, 5), radar=5),
    "bomber": UnitType(8, AIRCRAFT, 15, 2, 8, 5, (0, 0), 50, 6, (8, 10, 9, 0, 8), radar=6),
    "cruiser": UnitType(9, NAVAL, 20, 6, 3, 3, (0, 3), 110, 30, (6, 8, 7, 4, 7)),
    "skitter": UnitType(20, INFANTRY, 8, 0, 3, 2, (0, 1), 0, 12, (5, 3, 1, 0, 1)),
    "mender": UnitType(21, INFANTRY, 8, 0, 3, 1, (0, 1), 0, 0, (0, 0, 0, 0, 0)),
    "spiker": UnitType(28, INFANTRY, 13, 1, 2, 2, (0, 2), 40, 14, (6, 5, 3, 8, 2)),
    "tunneler": UnitType(22, LIGHT, 12, 2, 5, 2, (0, 1), 60, 12, (3, 5, 5, 0, 3), seats=5),
    "pouncer": UnitType(23, LIGHT, 14, 2, 4, 2, (0, 1), 40, 14, (9, 7, 5, 0, 2)),
    "lobber": UnitType(24, LIGHT, 14, 1, 2, 3, (0, 4), 40, 10, (6, 6, 5, 6, 6)),
    "blighter": UnitType(29, LIGHT, 15, 2, 2, 2, (0, 1), 40, 14, (8, 7, 6, 0, 4)),
    "crusher": UnitType(25, HEAVY, 23, 6, 2, 2, (0, 1), 55, 15, (11, 10, 9, 0, 9)),
    "stinger": UnitType(26, AIRCRAFT, 12, 2, 5, 3, (0, 1), 60, 15, (4, 7, 5, 6, 5), radar=5),
    "dredger": UnitType(27, NAVAL, 24, 7, 3, 3, (0, 3), 110, 30, (8, 7, 6, 5, 7)),
}


class MapError(Exception):
    pass


@dataclass
class Unit:
    kind: str
    owner: int
    holds: bool = False
    veterancy: int = 0
    is_commander: bool = False


@dataclass
class Spawner:
    kind: str
    owner: int
    first_turn: int
    every: int
    limit: int


@dataclass
class Cell:
    mark: str
    ground: str = "grass"
    terrain: set = field(default_factory=set)
    walls: set = field(default_factory=set)
    location: str | None = None
    owner: int = 0
    unit: Unit | None = None
    spawner: Spawner | None = None

    @property
    def is_walkable(self):
        return "mountain" not in self.terrain and ("water" not in self.terrain or "road" in self.terrain)

    @property
    def is_headquarters(self):
        return self.location in ("hq", "hive")

    @property
    def forces(self):
        return [force for force in (self.unit, self.spawner) if force]


@dataclass
class Board:
    name: str
    side: int
    cells: dict  # by point; the rest of the hexagon is holes
    starts: list
    is_meant_to_be_fair: bool
