"""Turns one mark of a drawing into a cell."""
import re

from map_hexes import SIDES
from map_model import LOCATIONS, UNIT_TYPES, Cell, MapError, Spawner, Unit

COMMON_MARKS = {
    ".": "open", "*": "forest", "n": "hill", "&": "hill, forest", "^": "mountain",
    "~": "water", "=": "road", "#": "water, road",
    "C": "city", "N": "nest", "$": "minerals", "H": "hq", "V": "hive",
} | {start: "hq" for start in "12345678"}

_TYPE = "|".join(UNIT_TYPES)
_LOCATION = re.compile(rf"({'|'.join(LOCATIONS)})(?: (\d))?")
_UNIT = re.compile(rf"({_TYPE}) (\d)( holds)?(?: veteran ([1-5]))?( commander)?")
_SPAWNER = re.compile(rf"([1-9]\d*) x ({_TYPE}) (\d) from ([1-9]\d*)(?: every ([1-9]))?")
_WALL = re.compile(rf"wall((?: (?:{'|'.join(SIDES)}))+)")


def make_cell(mark, legend):
    meaning = legend.get(mark, COMMON_MARKS.get(mark))
    if meaning is None:
        raise MapError(f"the mark {mark} is not explained")
    cell = Cell(mark)
    for clause in meaning.split(", "):
        _apply(clause, cell)
    return cell


def _apply(clause, cell):
    if clause in ("forest", "hill", "mountain", "water", "road"):
        cell.terrain.add(clause)
    elif found := _LOCATION.fullmatch(clause):
        cell.location, cell.owner = found[1], int(found[2] or 0)
    elif found := _UNIT.fullmatch(clause):
        kind, owner, holds, veterancy, commander = found.groups()
        cell.unit = Unit(kind, int(owner), bool(holds), 5 if commander else int(veterancy or 0), bool(commander))
    elif found := _SPAWNER.fullmatch(clause):
        limit, kind, owner, first_turn, every = found.groups()
        cell.spawner = Spawner(kind, int(owner), int(first_turn), int(every or 1), int(limit))
    elif found := _WALL.fullmatch(clause):
        cell.walls.update(found[1].split())
    elif clause != "open":
        raise MapError(f"cannot read '{clause}'")
